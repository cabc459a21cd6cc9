/*
 * Turns an interaction state into the colours, edge and scale that a control is drawn with, and
 * picks the parameters of the theme's animations. Each chrome function is a ladder of early
 * returns, so the order of its checks is the precedence between states that hold together. Results
 * come from the theme's own fields apart from a few fixed numbers and colours, and nothing here
 * changes the theme. An absent shadow or outline is an empty optional, which the value getters
 * hand on as an invalid variant.
 */
#include "ui/theme/ZaveloTheme.h"

namespace zavelo::ui
{

namespace
{

QColor fadedBy(QColor colour, double opacity)
{
    // Multiplies the alpha the colour already has instead of replacing it: alpha 0.5 faded by 0.4
    // becomes 0.2.
    colour.setAlphaF(float(colour.alphaF() * opacity));
    return colour;
}

QColor transparent()
{
    return QColor(Qt::transparent);
}

} // namespace

QVariant CardChrome::shadowValue() const
{
    return shadow ? QVariant::fromValue(*shadow) : QVariant();
}

QVariant ControlChrome::outlineValue() const
{
    return outline ? QVariant(*outline) : QVariant();
}

CardChrome ZaveloTheme::cardChrome(InteractionState state) const
{
    const bool isTv = platform == ZaveloPlatform::Television;
    if (state.disabled)
        return {1, std::nullopt, 0, contentDisabled, contentDisabled, disabledOpacity};
    // On television a press does not alter a card, on the desktop focus does not, and selection is
    // not read at all.
    if (isTv && state.focused)
        return {focusedCardScale, liftShadow, 0, contentPrimary, contentSecondary, 1};
    if (!isTv && state.pressed)
        return {pressedScale, std::nullopt, 0.2, contentPrimary, contentSecondary, 1};
    if (!isTv)
        return {1, std::nullopt, 0, contentPrimary, contentSecondary, 1};
    return {1, std::nullopt, 0.12, contentSecondary, contentSecondary, 1};
}

ControlChrome ZaveloTheme::controlChrome(Emphasis emphasis, bool holdsAccent, InteractionState state) const
{
    const bool isTv = platform == ZaveloPlatform::Television;
    const bool primary = emphasis == Emphasis::Primary;
    const double pressScale = state.pressed ? pressedScale : 1;
    if (state.disabled && primary)
        return {control, contentDisabled, std::nullopt, 0, 1};
    if (state.disabled)
        return {transparent(), contentDisabled, fadedBy(outline, disabledOpacity), outlineWidth, 1};
    // Tested before selection and emphasis, so a selected control that also holds the accent is
    // drawn in the accent colour.
    if (holdsAccent || (state.focused && focusHoldsAccent)) {
        // A press replaces the television focus scale; the two are not multiplied.
        const double scale = state.pressed ? pressedScale : isTv ? focusedControlScale : 1;
        return {accent, contentOnAccent, std::nullopt, 0, scale};
    }
    if (state.selected)
        return {selection, contentPrimary, std::nullopt, 0, pressScale};
    if (!isTv && state.pressed && primary)
        return {control, fadedBy(contentPrimary, 0.7), std::nullopt, 0, pressedScale};
    if (!isTv && state.pressed)
        return {transparent(), contentSecondary, contentSecondary, outlineWidth, pressedScale};
    // A pressed television control without accent or selection also gets this far and keeps scale
    // 1.
    if (primary)
        return {control, contentPrimary, std::nullopt, 0, 1};
    if (isTv) {
        QColor edge(Qt::white);
        edge.setAlphaF(0.7f);
        QColor backing(Qt::black);
        backing.setAlphaF(0.55f);
        return {backing, contentPrimary, edge, outlineWidth, 1};
    }
    return {transparent(), contentPrimary, outline, outlineWidth, 1};
}

RowChrome ZaveloTheme::rowChrome(InteractionState state) const
{
    if (state.disabled)
        return {transparent(), contentDisabled, contentDisabled, contentDisabled, 1};
    // Unlike in controlChrome, the focus scale applies on both platforms; a press replaces it.
    if (state.focused)
        return {accent,
                contentOnAccent,
                contentOnAccent,
                contentOnAccent,
                state.pressed ? pressedScale : focusedControlScale};
    return {transparent(), contentPrimary, contentSecondary, accentTint, state.pressed ? pressedScale : 1};
}

SidebarChrome ZaveloTheme::sidebarChrome(InteractionState state) const
{
    // Focus beats selection; pressed and disabled are not read here.
    if (state.focused)
        return {accent, contentOnAccent, contentOnAccent, focusedControlScale};
    if (state.selected)
        return {selection, contentPrimary, accentTint, 1};
    return {transparent(), contentSecondary, contentSecondary, 1};
}

QColor ZaveloTheme::interactionFill(InteractionState state) const
{
    if (state.focused)
        return panel;
    if (state.selected)
        return surface;
    return transparent();
}

ThemeAnimation ZaveloTheme::sidebarAnimation(bool reduceMotion) const
{
    // Reduced motion gives a default ThemeAnimation here, while the two functions below switch to
    // an ease-in-out lasting reducedMotionFade.
    if (reduceMotion)
        return {};
    return {.curve = ThemeAnimation::Curve::easeOut, .duration = sidebarDuration};
}

ThemeAnimation ZaveloTheme::seasonPushAnimation(bool reduceMotion) const
{
    if (reduceMotion)
        return {.curve = ThemeAnimation::Curve::easeInOut, .duration = reducedMotionFade};
    // A damping fraction of 1 is critical damping, so the push settles without overshooting.
    return {.curve = ThemeAnimation::Curve::spring, .response = seasonPushDuration, .dampingFraction = 1};
}

ThemeAnimation ZaveloTheme::popAnimation(bool reduceMotion) const
{
    if (reduceMotion)
        return {.curve = ThemeAnimation::Curve::easeInOut, .duration = reducedMotionFade};
    return {.curve = ThemeAnimation::Curve::spring, .response = popResponse, .dampingFraction = popDamping};
}

} // namespace zavelo::ui
