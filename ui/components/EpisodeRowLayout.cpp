#include "ui/components/EpisodeRowLayout.h"

namespace zavelo::ui
{

int episodeTitleLines(const ZaveloTheme &theme,
                      const ZaveloLayout &layout,
                      bool accessible,
                      std::optional<int> titleLines)
{
    const bool phone = theme.platform == ZaveloPlatform::Phone;
    if (phone && accessible)
        return 3;
    if (titleLines)
        return *titleLines;
    return phone && layout.widthClass == ZaveloLayout::WidthClass::wide ? 2 : 1;
}

EpisodeRowLayout episodeRowLayout(const ZaveloTheme &theme,
                                  const ZaveloLayout &layout,
                                  bool accessible,
                                  std::optional<int> titleLines,
                                  bool hasSummary,
                                  bool hasPlay)
{
    const bool phone = theme.platform == ZaveloPlatform::Phone;
    const bool stacked = phone && accessible;
    EpisodeRowLayout row;
    row.thumbnailWidth = layout.rowThumbnailWidth(theme);
    row.thumbnailHeight = row.thumbnailWidth / theme.backdropAspect;
    row.stacked = stacked;
    row.spacing =
        stacked ? theme.cardGap : layout.rowThumbnailGap(theme) + row.thumbnailWidth * (theme.focusedCardScale - 1);
    row.titleLines = episodeTitleLines(theme, layout, accessible, titleLines);
    row.metadataLines = stacked ? 0 : theme.rowMetadataLines;
    row.centred = phone && (!hasSummary || layout.usesWideRowThumbnails(theme));
    row.textMinimumHeight = row.centred && !stacked ? row.thumbnailHeight : 0;
    row.showsPlayButton = phone && hasPlay;
    row.showsPlaceholderSymbol = !row.showsPlayButton;
    row.fillsGridLine = phone && layout.rowColumns(theme) > 1;
    return row;
}

EpisodeRowLayout EpisodeRowRules::layout(const ZaveloTheme &theme,
                                         const ZaveloLayout &layout,
                                         bool accessible,
                                         const QVariant &titleLines,
                                         bool hasSummary,
                                         bool hasPlay) const
{
    const std::optional<int> lines =
        titleLines.isValid() && !titleLines.isNull() ? std::optional(titleLines.toInt()) : std::nullopt;
    return episodeRowLayout(theme, layout, accessible, lines, hasSummary, hasPlay);
}

ZaveloInsets EpisodeRowRules::padding(const ZaveloTheme &theme, bool inset) const
{
    return inset ? theme.rowInsets : ZaveloInsets{};
}

QString EpisodeRowRules::placeholderLines(int count) const
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines.append(QStringLiteral("0"));
    return lines.join(u'\n');
}

} // namespace zavelo::ui
