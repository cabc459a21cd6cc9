#include "ui/components/ButtonStyle.h"

#include "ui/theme/ThemeFonts.h"
#include "ui/views/PrimitiveStyle.h"

#include <QCoreApplication>

namespace zavelo::ui
{

ButtonLabelContent buttonLabelContent(bool iconOnly, bool hasSymbol, bool busy, bool titleShowsWhileBusy)
{
    if (iconOnly && hasSymbol)
        return ButtonLabelContent::SymbolAlone;
    if (busy && titleShowsWhileBusy)
        return ButtonLabelContent::ActivityAndTitle;
    return hasSymbol ? ButtonLabelContent::SymbolAndTitle : ButtonLabelContent::TitleAlone;
}

bool buttonContentCovered(ButtonLabelContent content, bool busy)
{
    return busy && (content == ButtonLabelContent::SymbolAndTitle || content == ButtonLabelContent::TitleAlone);
}

InteractionState buttonLabelState(InteractionState control, bool selected, bool enabled)
{
    control.selected = control.selected || selected;
    control.disabled = drawnDisabled(control, enabled);
    return control;
}

ControlChrome
buttonChrome(const ZaveloTheme &theme, Emphasis emphasis, bool holdsAccent, bool destructive, InteractionState state)
{
    ControlChrome chrome = theme.controlChrome(emphasis, holdsAccent, state);
    const bool focusHoldsAccent = state.focused && theme.focusHoldsAccent;
    if (!destructive || holdsAccent || state.disabled || focusHoldsAccent)
        return chrome;
    chrome.foreground = theme.destructive;
    if (chrome.outline) {
        QColor outline = theme.destructive;
        outline.setAlphaF(outline.alphaF() * 0.6f);
        chrome.outline = outline;
    }
    return chrome;
}

QColor outlineColor(const ControlChrome &chrome)
{
    return chrome.outline.value_or(QColor(Qt::transparent));
}

double iconOnlySide(const ZaveloTheme &theme, TextSize textSize)
{
    return resolveFont(theme.headline, textSize).pixelSize() + 2 * theme.controlInsets.top;
}

QString busyDescription(bool busy)
{
    return busy ? QCoreApplication::translate("ZaveloButton", "In progress") : QString();
}

double pressedOpacity(InteractionState state)
{
    return state.pressed ? 0.4 : 1;
}

QColor closeButtonBacking()
{
    QColor grey(0x8E, 0x8E, 0x93);
    grey.setAlphaF(0.35f);
    return grey;
}

QColor iconButtonForeground(const ZaveloTheme &theme, InteractionState state, bool enabled)
{
    return drawnDisabled(state, enabled) ? theme.contentDisabled : theme.contentPrimary;
}

double actionGlyphScale(const ZaveloTheme &theme, ZaveloSymbol symbol)
{
    return symbol == ZaveloSymbol::TvShows ? theme.actionShowGlyphScale : 1;
}

int iconButtonCaptionLines(TextSize textSize)
{
    return isAccessibilitySize(textSize) ? 0 : 2;
}

ActionGlyphMetrics ActionGlyphMetrics::make(double base, TextSize textSize)
{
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

ButtonLabelContent
ButtonStyle::content(bool iconOnly, const QVariant &symbol, bool busy, bool titleShowsWhileBusy) const
{
    return buttonLabelContent(iconOnly, symbol.isValid() && !symbol.isNull(), busy, titleShowsWhileBusy);
}

bool ButtonStyle::contentCovered(ButtonLabelContent content, bool busy) const
{
    return buttonContentCovered(content, busy);
}

InteractionState ButtonStyle::labelState(InteractionState control, bool selected, bool enabled) const
{
    return buttonLabelState(control, selected, enabled);
}

ControlChrome ButtonStyle::chrome(const ZaveloTheme &theme,
                                  Emphasis emphasis,
                                  bool holdsAccent,
                                  bool destructive,
                                  InteractionState state) const
{
    return buttonChrome(theme, emphasis, holdsAccent, destructive, state);
}

QColor ButtonStyle::outlineColor(const ControlChrome &chrome) const
{
    return zavelo::ui::outlineColor(chrome);
}

double ButtonStyle::iconOnlySide(const ZaveloTheme &theme, TextSize textSize) const
{
    return zavelo::ui::iconOnlySide(theme, textSize);
}

QString ButtonStyle::busyDescription(bool busy) const
{
    return zavelo::ui::busyDescription(busy);
}

double ButtonStyle::pressedOpacity(InteractionState state) const
{
    return zavelo::ui::pressedOpacity(state);
}

QColor ButtonStyle::closeButtonBacking() const
{
    return zavelo::ui::closeButtonBacking();
}

QColor ButtonStyle::iconButtonForeground(const ZaveloTheme &theme, InteractionState state, bool enabled) const
{
    return zavelo::ui::iconButtonForeground(theme, state, enabled);
}

double ButtonStyle::actionGlyphScale(const ZaveloTheme &theme, ZaveloSymbol symbol) const
{
    return zavelo::ui::actionGlyphScale(theme, symbol);
}

int ButtonStyle::iconButtonCaptionLines(TextSize textSize) const
{
    return zavelo::ui::iconButtonCaptionLines(textSize);
}

ActionGlyphMetrics ButtonStyle::actionGlyphMetrics(double base, TextSize textSize) const
{
    return ActionGlyphMetrics::make(base, textSize);
}

} // namespace zavelo::ui
