/*
 * Answers the role lookups of the theme. A colour role leads straight to a colour, nearly always a
 * field of this theme object, so a changed copy answers with its changed colours. A font role
 * takes two steps: fontToken picks the token, then font passes it to resolveFont with the user's
 * text size. Both switches end in a fallback for values that match no case.
 */
#include "ui/theme/ThemeFonts.h"
#include "ui/theme/ZaveloTheme.h"

namespace zavelo::ui
{

namespace
{

// The backing of code pictures: the same cream in every theme.
QColor qrTileColour()
{
    // Built on the first call and then reused; callers receive a copy.
    static const QColor colour = QColor::fromRgb(246, 242, 234);
    return colour;
}

} // namespace

QColor ZaveloTheme::roleColor(ColorRole role) const
{
    switch (role) {
// Pairs a role with its field: ZAVELO_ROLE(Canvas, canvas) expands to the case ColorRole::Canvas
// returning canvas. It is undefined after the list to keep it out of the rest of the file.
#define ZAVELO_ROLE(role, name)                                                                                        \
    case ColorRole::role:                                                                                              \
        return name;
        // A new role needs an entry here or a case of its own below; otherwise it ends in the
        // invalid colour after the switch.
        ZAVELO_ROLE(Canvas, canvas)
        ZAVELO_ROLE(Surface, surface)
        ZAVELO_ROLE(Panel, panel)
        ZAVELO_ROLE(Selection, selection)
        ZAVELO_ROLE(Field, field)
        ZAVELO_ROLE(FieldEdge, fieldEdge)
        ZAVELO_ROLE(AccentTint, accentTint)
        ZAVELO_ROLE(Control, control)
        ZAVELO_ROLE(Outline, outline)
        ZAVELO_ROLE(ContentPrimary, contentPrimary)
        ZAVELO_ROLE(ContentSecondary, contentSecondary)
        ZAVELO_ROLE(ContentBody, contentBody)
        ZAVELO_ROLE(ContentDisabled, contentDisabled)
        ZAVELO_ROLE(ContentOnMedia, contentOnMedia)
        ZAVELO_ROLE(ContentOnMediaSecondary, contentOnMediaSecondary)
        ZAVELO_ROLE(Accent, accent)
        ZAVELO_ROLE(ContentOnAccent, contentOnAccent)
        ZAVELO_ROLE(Destructive, destructive)
        ZAVELO_ROLE(ProgressTrack, progressTrack)
        ZAVELO_ROLE(ProgressFill, progressFill)
        ZAVELO_ROLE(BadgeFill, badgeFill)
        ZAVELO_ROLE(PlayButtonFill, playButtonFill)
        ZAVELO_ROLE(PlayButtonRing, playButtonRing)
        ZAVELO_ROLE(Watched, watched)
        ZAVELO_ROLE(Placeholder, placeholder)
        ZAVELO_ROLE(TileOnSurface, tileOnSurface)
        ZAVELO_ROLE(RestDim, restDim)
        ZAVELO_ROLE(PressDim, pressDim)
        ZAVELO_ROLE(MarkSet, markSet)
        ZAVELO_ROLE(MarkScreen, markScreen)
        ZAVELO_ROLE(MarkPlay, markPlay)
        ZAVELO_ROLE(MarkFirstDot, markFirstDot)
        ZAVELO_ROLE(MarkSecondDot, markSecondDot)
        ZAVELO_ROLE(MarkShadow, markShadow)
        ZAVELO_ROLE(MarkQuiet, markQuiet)
        ZAVELO_ROLE(FoundChip, foundChip)
        ZAVELO_ROLE(FoundChipFill, foundChipFill)
        ZAVELO_ROLE(PlayerBacking, playerBacking)
        ZAVELO_ROLE(SwipeAction, swipeAction)
        ZAVELO_ROLE(SwipeDelete, swipeDelete)
        ZAVELO_ROLE(MacSidebarSelection, macSidebarSelection)
#undef ZAVELO_ROLE
    case ColorRole::QrTile:
        return qrTileColour();
    case ColorRole::TabBarTint:
        // There is no field for this role, so it follows whatever accent the theme holds.
        return accent;
    }
    // A default QColor is invalid, so isValid() tells this result from a real colour.
    return {};
}

ZaveloFont ZaveloTheme::fontToken(FontRole role) const
{
    switch (role) {
    case FontRole::Display:
        return display;
    case FontRole::Title:
        return title;
    case FontRole::Headline:
        return headline;
    case FontRole::Body:
        return body;
    case FontRole::Metadata:
        return metadata;
    case FontRole::RowMetadata:
        return rowMetadata;
    case FontRole::RowSummary:
        return rowSummary;
    case FontRole::Caption:
        return caption;
    }
    // An unmatched font role still gets a usable token, unlike an unmatched colour role.
    return body;
}

QFont ZaveloTheme::font(FontRole role, TextSize textSize) const
{
    return resolveFont(fontToken(role), textSize);
}

} // namespace zavelo::ui
