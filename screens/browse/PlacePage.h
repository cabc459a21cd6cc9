#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace zavelo
{

// A namespace of its own: its keys repeat destination names, which QML would read as a clash.
namespace PlacePageNamespace
{
Q_NAMESPACE
QML_NAMED_ELEMENT(PlacePage)
/// The page at the bottom of a place's stack; `none` for a place whose page cannot be made.
enum class PlacePage { Home, Library, LiveTV, Downloads, None };
Q_ENUM_NS(PlacePage)
} // namespace PlacePageNamespace
using PlacePageNamespace::PlacePage;

} // namespace zavelo
