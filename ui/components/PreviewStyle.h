#pragma once

#include "ui/theme/ZaveloTheme.h"

#include <QObject>
#include <QQmlEngine>

// The theme a preview shows its component in.

namespace zavelo::ui
{

/// `theme` when it holds a theme, else the phone preset.
ZaveloTheme previewTheme(const QVariant &theme);

/// The rule above and the two presets, for QML previews.
class PreviewStyle : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE zavelo::ui::ZaveloTheme theme(const QVariant &theme) const;
    Q_INVOKABLE zavelo::ui::ZaveloTheme phone() const;
    Q_INVOKABLE zavelo::ui::ZaveloTheme tv() const;
};

} // namespace zavelo::ui
