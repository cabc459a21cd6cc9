/*
 * Works out how buttons look, as static functions that keep no state of their own. For a label,
 * `content` picks what is shown and its result goes into `contentCovered`, while `labelState`
 * merges the label's own flags into the control's state, the kind of state `chrome` takes to pick
 * colours. Symbols arrive as variants, and the helpers below tell an absent symbol, a named one
 * and an enumerator apart.
 */
#include "ui/components/ButtonStyle.h"

#include "ui/theme/ThemeFonts.h"
#include "ui/views/PrimitiveStyle.h"

#include <QCoreApplication>

namespace zavelo::ui
{

namespace
{

bool hasSymbol(const QVariant &symbol)
{
    // QML's undefined arrives as an invalid variant and its null as a null one; both mean no
    // symbol. The number 0 is neither, so an enumerator with that value still counts.
    return symbol.isValid() && !symbol.isNull();
}

// A symbol beyond the set comes by its name; one of the set by its enumerator's number.
bool isNamed(const QVariant &symbol)
{
    return symbol.typeId() == QMetaType::QString;
}

} // namespace

ButtonLabelContent ButtonStyle::content(bool iconOnly, const QVariant &symbol, bool busy, bool titleShowsWhileBusy)
{
    // Tested before busy, so an icon-only label keeps its symbol while work runs. Without a symbol
    // it falls through to the title rules.
    if (iconOnly && hasSymbol(symbol))
        return ButtonLabelContent::SymbolAlone;
    if (busy && titleShowsWhileBusy)
        return ButtonLabelContent::ActivityAndTitle;
    return hasSymbol(symbol) ? ButtonLabelContent::SymbolAndTitle : ButtonLabelContent::TitleAlone;
}

QUrl ButtonStyle::symbolSource(const QVariant &symbol)
{
    if (!hasSymbol(symbol))
        return {};
    if (isNamed(symbol))
        return ZaveloSymbols::source(symbol.toString());
    return ZaveloSymbols::symbolSource(ZaveloSymbol(symbol.toInt()));
}

double ButtonStyle::symbolSide(const ZaveloTheme &theme, const QVariant &symbol, TextSize textSize)
{
    if (!hasSymbol(symbol))
        return 0;
    if (isNamed(symbol))
        return resolveFont(theme.headline, textSize).pixelSize();
    return PrimitiveStyle::symbolSide(theme, ZaveloSymbol(symbol.toInt()), textSize);
}

bool ButtonStyle::contentCovered(ButtonLabelContent content, bool busy)
{
    // ActivityAndTitle already has its own indicator, so covering it would show two.
    return busy && (content == ButtonLabelContent::SymbolAndTitle || content == ButtonLabelContent::TitleAlone);
}

InteractionState ButtonStyle::labelState(InteractionState control, bool selected, bool enabled)
{
    // `control` is a copy, so the caller's state is unchanged. Selection is only ever added: a
    // selected control stays selected even if the label is not.
    control.selected = control.selected || selected;
    control.disabled = drawnDisabled(control, enabled);
    return control;
}

ControlChrome ButtonStyle::chrome(const ZaveloTheme &theme,
                                  Emphasis emphasis,
                                  bool holdsAccent,
                                  bool destructive,
                                  InteractionState state)
{
    ControlChrome chrome = theme.controlChrome(emphasis, holdsAccent, state);
    // Focus alone does not block the destructive colour; the theme must also give focus the
    // accent.
    const bool focusHoldsAccent = state.focused && theme.focusHoldsAccent;
    if (!destructive || holdsAccent || state.disabled || focusHoldsAccent)
        return chrome;
    chrome.foreground = theme.destructive;
    if (chrome.outline) {
        QColor outline = theme.destructive;
        // Scales the colour's own alpha instead of replacing it: a destructive colour at 0.5 gives
        // an outline at 0.3.
        outline.setAlphaF(outline.alphaF() * 0.6f);
        chrome.outline = outline;
    }
    return chrome;
}

QColor ButtonStyle::outlineColor(const ControlChrome &chrome)
{
    return chrome.outline.value_or(QColor(Qt::transparent));
}

double ButtonStyle::iconOnlySide(const ZaveloTheme &theme, TextSize textSize)
{
    // The top inset counts twice to keep the glyph box square: a 17 pixel headline with an inset
    // of 8 gives 33.
    return resolveFont(theme.headline, textSize).pixelSize() + 2 * theme.controlInsets.top;
}

QString ButtonStyle::busyDescription(bool busy)
{
    return busy ? QCoreApplication::translate("ZaveloButton", "In progress") : QString();
}

double ButtonStyle::pressedOpacity(InteractionState state)
{
    return state.pressed ? 0.4 : 1;
}

QColor ButtonStyle::closeButtonBacking()
{
    QColor grey(0x8E, 0x8E, 0x93);
    grey.setAlphaF(0.35f);
    return grey;
}

QColor ButtonStyle::iconButtonForeground(const ZaveloTheme &theme, InteractionState state, bool enabled)
{
    return drawnDisabled(state, enabled) ? theme.contentDisabled : theme.contentPrimary;
}

double ButtonStyle::actionGlyphScale(const ZaveloTheme &theme, ZaveloSymbol symbol)
{
    return symbol == ZaveloSymbol::TvShows ? theme.actionShowGlyphScale : 1;
}

int ButtonStyle::iconButtonCaptionLines(TextSize textSize)
{
    return isAccessibilitySize(textSize) ? 0 : 2;
}

ActionGlyphMetrics ButtonStyle::actionGlyphMetrics(double base, TextSize textSize)
{
    // The base multiplies the text growth: a base of 1.5 at a title2 factor of 1.2 gives 1.8, and
    // `box` and `columnWidth` then scale by the same amount.
    return {base * textStyleFactor(ZaveloTextStyle::title2, textSize)};
}

double ActionGlyphMetrics::box(const ZaveloTheme &theme) const
{
    return theme.actionGlyphBox * scale;
}

double ActionGlyphMetrics::columnWidth(const ZaveloTheme &theme) const
{
    return theme.actionColumnWidth * scale;
}

} // namespace zavelo::ui
