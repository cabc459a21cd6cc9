#include "ui/theme/ThemeFonts.h"
#include "ui/theme/ZaveloTheme.h"

namespace zavelo::ui
{

namespace
{

// The backing of code pictures: the same cream in every theme.
QColor qrTileColour()
{
    static const QColor colour = QColor::fromRgb(246, 242, 234);
    return colour;
}

} // namespace

QColor ZaveloTheme::roleColor(ColorRole role) const
{
    switch (role) {
#define ZAVELO_ROLE(name)                                                                                              \
    case ColorRole::name:                                                                                              \
        return name;
        ZAVELO_ROLE(canvas)
        ZAVELO_ROLE(surface)
        ZAVELO_ROLE(panel)
        ZAVELO_ROLE(selection)
        ZAVELO_ROLE(field)
        ZAVELO_ROLE(fieldEdge)
        ZAVELO_ROLE(accentTint)
        ZAVELO_ROLE(control)
        ZAVELO_ROLE(outline)
        ZAVELO_ROLE(contentPrimary)
        ZAVELO_ROLE(contentSecondary)
        ZAVELO_ROLE(contentBody)
        ZAVELO_ROLE(contentDisabled)
        ZAVELO_ROLE(contentOnMedia)
        ZAVELO_ROLE(contentOnMediaSecondary)
        ZAVELO_ROLE(accent)
        ZAVELO_ROLE(contentOnAccent)
        ZAVELO_ROLE(destructive)
        ZAVELO_ROLE(progressTrack)
        ZAVELO_ROLE(progressFill)
        ZAVELO_ROLE(badgeFill)
        ZAVELO_ROLE(playButtonFill)
        ZAVELO_ROLE(playButtonRing)
        ZAVELO_ROLE(watched)
        ZAVELO_ROLE(placeholder)
        ZAVELO_ROLE(tileOnSurface)
        ZAVELO_ROLE(restDim)
        ZAVELO_ROLE(pressDim)
        ZAVELO_ROLE(markSet)
        ZAVELO_ROLE(markScreen)
        ZAVELO_ROLE(markPlay)
        ZAVELO_ROLE(markFirstDot)
        ZAVELO_ROLE(markSecondDot)
        ZAVELO_ROLE(markShadow)
        ZAVELO_ROLE(markQuiet)
        ZAVELO_ROLE(foundChip)
        ZAVELO_ROLE(foundChipFill)
        ZAVELO_ROLE(playerBacking)
        ZAVELO_ROLE(swipeAction)
        ZAVELO_ROLE(swipeDelete)
        ZAVELO_ROLE(macSidebarSelection)
#undef ZAVELO_ROLE
    case ColorRole::qrTile:
        return qrTileColour();
    case ColorRole::tabBarTint:
        return accent;
    }
    return {};
}

ZaveloFont ZaveloTheme::fontToken(FontRole role) const
{
    switch (role) {
    case FontRole::display:
        return display;
    case FontRole::title:
        return title;
    case FontRole::headline:
        return headline;
    case FontRole::body:
        return body;
    case FontRole::metadata:
        return metadata;
    case FontRole::rowMetadata:
        return rowMetadata;
    case FontRole::rowSummary:
        return rowSummary;
    case FontRole::caption:
        return caption;
    }
    return body;
}

QFont ZaveloTheme::font(FontRole role, TextSize textSize) const
{
    return resolveFont(fontToken(role), textSize);
}

} // namespace zavelo::ui
