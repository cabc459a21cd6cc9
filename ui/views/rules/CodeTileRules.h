#pragma once

#include "ui/theme/ZaveloTheme.h"

#include <QObject>
#include <QSizeF>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

// The tiles of a sign-in code: one character per tile, laid out in one row, or in two when one row does not fit.

namespace zavelo::ui
{

/// The code tile rules, for QML and C++.
class CodeTileRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The tile characters: every character of the code that is not white space, in order.
    Q_INVOKABLE static QStringList characters(const QString &code);
    /// The screen reader's label: the tile characters joined by single spaces, so the code is spelled out.
    Q_INVOKABLE static QString label(const QString &code);
    /// How many tiles the upper row holds: all of them when one row of `count` tiles fits `offeredWidth`, else the
    /// first half rounded up (the two rows are used when neither fits).
    Q_INVOKABLE static int upperRow(int count, double tileWidth, double gap, double offeredWidth);
    /// The colour role of a tile's underline: the four brand colours in turn.
    Q_INVOKABLE static zavelo::ui::ColorRoleNamespace::ColorRole underline(int index);
    /// The size of one tile: the theme's tile size, grown with the user's text size when the display font follows
    /// it.
    Q_INVOKABLE static QSizeF tileSize(const zavelo::ui::ZaveloTheme &theme,
                                       zavelo::ui::TextSizeNamespace::TextSize textSize);
};

} // namespace zavelo::ui
