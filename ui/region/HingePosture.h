#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zavelo::ui
{

namespace HingePostureNamespace
{
Q_NAMESPACE
QML_NAMED_ELEMENT(HingePosture)
/// How a foldable display's hinge stands: `None` on a display without one, `Flat` when it is opened out,
/// `HalfOpen` when it is bent part way, like a laptop.
enum class HingePosture { None, Flat, HalfOpen };
Q_ENUM_NS(HingePosture)
} // namespace HingePostureNamespace
using HingePostureNamespace::HingePosture;

} // namespace zavelo::ui
