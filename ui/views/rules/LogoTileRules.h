#pragma once

#include "ui/theme/ZaveloTheme.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

// A live TV channel's tile without a logo falls back to text: the whole name when it fits the tile's height, else
// the channel number, else the name cut to two lines.

namespace zavelo::ui
{

namespace LogoTileFormNamespace
{
Q_NAMESPACE
QML_NAMED_ELEMENT(LogoTileForm)
enum class LogoTileForm { WholeName, Number, TwoLines };
Q_ENUM_NS(LogoTileForm)
} // namespace LogoTileFormNamespace
using LogoTileFormNamespace::LogoTileForm;

/// The logo tile rules, for QML and C++.
class LogoTileRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The first form whose text height fits `availableHeight`; only the vertical extent is tested. The name cut to
    /// two lines is the last resort and is not tested.
    Q_INVOKABLE static zavelo::ui::LogoTileFormNamespace::LogoTileForm
    form(double wholeNameHeight, bool hasNumber, double numberHeight, double availableHeight);
    /// The colour role of the tile's background.
    Q_INVOKABLE static zavelo::ui::ColorRoleNamespace::ColorRole background(bool isPlaceholder, bool onSurface);
    /// The font role of the name fallback on the theme's platform.
    Q_INVOKABLE static zavelo::ui::FontRoleNamespace::FontRole font(const zavelo::ui::ZaveloTheme &theme);
};

} // namespace zavelo::ui
