#pragma once

#include "ui/theme/ZaveloTheme.h"

#include <QObject>
#include <QQmlEngine>

// The theme a preview shows its component in.

namespace zavelo::ui
{

/// The preview themes, for QML previews.
class PreviewStyle : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// `theme` when it holds a theme, else the desktop preset.
    Q_INVOKABLE static zavelo::ui::ZaveloTheme theme(const QVariant &theme);
    /// The television preset, which a preview asks for by name: QML cannot call the theme's own factory.
    Q_INVOKABLE static zavelo::ui::ZaveloTheme tv();
};

} // namespace zavelo::ui
