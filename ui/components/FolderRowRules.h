#pragma once

#include "ui/theme/InteractionState.h"
#include "ui/theme/ZaveloTheme.h"

#include <QColor>
#include <QObject>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

// The compact row of one library entry: what its placeholder tile shows, the room its thumbnail grows into when
// focused, and the fill behind it.

namespace zavelo::ui
{

/// The folder row's rules, for QML and C++.
class FolderRowRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The glyph on the placeholder tile: none while a badge sits on the tile, else the caller's symbol
    /// (undefined for none).
    Q_INVOKABLE static QVariant tileSymbol(const QVariant &badge, const QVariant &symbol);
    /// The gap between thumbnail and texts, with the room a focused thumbnail grows into.
    Q_INVOKABLE static double spacing(const zavelo::ui::ZaveloTheme &theme);
    /// Behind the row: the panel colour when focused, the surface colour when selected, else nothing.
    Q_INVOKABLE static QColor background(const zavelo::ui::ZaveloTheme &theme, zavelo::ui::InteractionState state);
};

} // namespace zavelo::ui
