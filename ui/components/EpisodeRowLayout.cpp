#include "ui/components/EpisodeRowLayout.h"

namespace zavelo::ui
{

namespace
{

int titleLineLimit(const ZaveloTheme &theme, const ZaveloLayout &layout, bool accessible, const QVariant &titleLines)
{
    const bool desktop = theme.platform == ZaveloPlatform::Desktop;
    if (desktop && accessible)
        return 3;
    if (titleLines.isValid() && !titleLines.isNull())
        return titleLines.toInt();
    return desktop && layout.widthClass == ZaveloLayout::WidthClass::wide ? 2 : 1;
}

} // namespace

EpisodeRowLayout EpisodeRowRules::layout(const ZaveloTheme &theme,
                                         const ZaveloLayout &layout,
                                         bool accessible,
                                         const QVariant &titleLines,
                                         bool hasSummary,
                                         bool hasPlay)
{
    const bool desktop = theme.platform == ZaveloPlatform::Desktop;
    const bool stacked = desktop && accessible;
    EpisodeRowLayout row;
    row.thumbnailWidth = layout.rowThumbnailWidth(theme);
    row.thumbnailHeight = row.thumbnailWidth / theme.backdropAspect;
    row.stacked = stacked;
    row.spacing =
        stacked ? theme.cardGap : layout.rowThumbnailGap(theme) + row.thumbnailWidth * (theme.focusedCardScale - 1);
    row.titleLines = titleLineLimit(theme, layout, accessible, titleLines);
    row.metadataLines = stacked ? 0 : theme.rowMetadataLines;
    row.centred = desktop && (!hasSummary || layout.usesWideRowThumbnails(theme));
    row.textMinimumHeight = row.centred && !stacked ? row.thumbnailHeight : 0;
    row.showsPlayButton = desktop && hasPlay;
    row.showsPlaceholderSymbol = !row.showsPlayButton;
    row.fillsGridLine = desktop && layout.rowColumns(theme) > 1;
    return row;
}

ZaveloInsets EpisodeRowRules::padding(const ZaveloTheme &theme, bool inset)
{
    return inset ? theme.rowInsets : ZaveloInsets{};
}

} // namespace zavelo::ui
