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

/// The first form whose text height fits `availableHeight`; only the vertical extent is tested. The name cut to two
/// lines is the last resort and is not tested.
LogoTileForm logoTileForm(double wholeNameHeight, bool hasNumber, double numberHeight, double availableHeight);

/// The colour role of the tile's background.
ColorRole logoTileBackground(bool isPlaceholder, bool onSurface);

/// The font role of the name fallback on the theme's platform.
FontRole logoTileFont(const ZaveloTheme &theme);

/// The logo tile rules for QML.
class LogoTileRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE zavelo::ui::LogoTileFormNamespace::LogoTileForm
    form(double wholeNameHeight, bool hasNumber, double numberHeight, double availableHeight) const;
    Q_INVOKABLE zavelo::ui::ColorRoleNamespace::ColorRole background(bool isPlaceholder, bool onSurface) const;
    Q_INVOKABLE zavelo::ui::FontRoleNamespace::FontRole font(const zavelo::ui::ZaveloTheme &theme) const;
};

} // namespace zavelo::ui
