#pragma once

#include "ui/symbols/ZaveloSymbol.h"
#include "ui/theme/ZaveloTheme.h"

#include <QObject>
#include <QQmlEngine>

// How the smallest themed views (label, surface, activity indicator, symbol, wordmark) derive their look from
// the theme and the state of the control they sit in. The views only bind to these answers.

namespace zavelo::ui
{

/// Whether content is drawn disabled: its control's state says so, or the item is not enabled (which an item
/// inherits from every item around it).
bool drawnDisabled(InteractionState state, bool enabled);

/// The brand's word set in Inter Display semibold, sized so that its inked glyphs are `height` tall: the word,
/// its font, the frame's width, and where the baseline sits below the frame's top.
struct WordmarkMetrics {
    Q_GADGET
    QML_VALUE_TYPE(wordmarkMetrics)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QFont font MEMBER font)
    Q_PROPERTY(double width MEMBER width)
    Q_PROPERTY(double left MEMBER left)
    Q_PROPERTY(double baseline MEMBER baseline)
public:
    QString text;
    QFont font;
    double width = 0;
    /// How far the first glyph's ink starts right of the text's origin.
    double left = 0;
    double baseline = 0;
};

/// The rules of the smallest views, for QML and C++.
class PrimitiveStyle : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// Colour of a label's text: `contentDisabled` when drawn disabled, whatever its role.
    Q_INVOKABLE static QColor labelColor(const zavelo::ui::ZaveloTheme &theme,
                                         zavelo::ui::ColorRoleNamespace::ColorRole role,
                                         zavelo::ui::InteractionState state,
                                         bool enabled);
    /// What a label of `lineLimit` lines (0 or less: no limit) lays out of `text`: all of it, or, past what any
    /// window can show in those lines, its start up to a whole character, with "…" after it.
    Q_INVOKABLE static QString labelText(const QString &text, int lineLimit);
    /// Line budget of a label for Text.maximumLineCount: a limit of 0 or less means no limit.
    Q_INVOKABLE static int labelMaximumLineCount(int lineLimit);
    /// Height of a label whose laid-out text is `textHeight` tall: with a line limit that reserves its space, at
    /// least the height of that many lines of `font`, however few lines the text has.
    Q_INVOKABLE static double labelHeight(const QFont &font, int lineLimit, bool reservesSpace, double textHeight);
    /// Corner radius of a surface: `radius`, or the theme's `panelRadius` when `radius` is negative.
    Q_INVOKABLE static double surfaceRadius(const zavelo::ui::ZaveloTheme &theme, double radius);
    /// Tint of the activity indicator: `tint` when it holds a colour, else the theme's `contentSecondary`.
    Q_INVOKABLE static QColor activityTint(const zavelo::ui::ZaveloTheme &theme, const QVariant &tint);
    /// Colour of a symbol: `contentDisabled` when drawn disabled, else `contentOnAccent` when focused,
    /// `accentTint` when selected, else `contentSecondary`.
    Q_INVOKABLE static QColor
    symbolColor(const zavelo::ui::ZaveloTheme &theme, zavelo::ui::InteractionState state, bool enabled);
    /// Side of the square a symbol is drawn in. The home glyph is `homeGlyphSize`, grown with the user's text size
    /// like the headline style when the theme's headline token scales; every other symbol is drawn at the size of
    /// the theme's headline font.
    Q_INVOKABLE static double symbolSide(const zavelo::ui::ZaveloTheme &theme,
                                         zavelo::ui::ZaveloSymbolNamespace::ZaveloSymbol symbol,
                                         zavelo::ui::TextSizeNamespace::TextSize textSize);
    Q_INVOKABLE static zavelo::ui::WordmarkMetrics wordmarkMetrics(double height);
};

} // namespace zavelo::ui
