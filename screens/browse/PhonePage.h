#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace zavelo
{

// A namespace of its own: its keys repeat destination names, which QML would read as a clash.
namespace PhonePageNamespace
{
Q_NAMESPACE
QML_NAMED_ELEMENT(PhonePage)
/// The page at the bottom of a place's stack; `none` for a place whose page cannot be made.
enum class PhonePage { Home, Library, LiveTV, Downloads, None };
Q_ENUM_NS(PhonePage)
} // namespace PhonePageNamespace
using PhonePageNamespace::PhonePage;

} // namespace zavelo
