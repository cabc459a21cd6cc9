#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zavelo::ui
{

namespace ZavePoseNamespace
{
Q_NAMESPACE
QML_NAMED_ELEMENT(ZavePose)
/// The face on the brand mark's screen: a play symbol, static lines when offline, sleeping z's, or a cross when a
/// title cannot be played. QML looks an enumerator up by its bare name only when it starts with a capital, so
/// views name the poses in full: ZavePose.Offline.
enum class ZavePose { Play, Offline, Sleepy, CannotPlay };
Q_ENUM_NS(ZavePose)
} // namespace ZavePoseNamespace
using ZavePoseNamespace::ZavePose;

} // namespace zavelo::ui
