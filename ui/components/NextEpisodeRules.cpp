#include "ui/components/NextEpisodeRules.h"

namespace zavelo::ui
{

double nextEpisodeCardWidth(const ZaveloTheme &theme)
{
    return theme.panelInsets.leading + theme.panelInsets.trailing + theme.thumbnailWidth + theme.actionGap
        + theme.cardTextWidth;
}

QString nextEpisodeLabel(const std::optional<QString> &showTitle, const QString &metadata)
{
    return QStringLiteral("Next episode of %1").arg(showTitle.value_or(metadata));
}

double NextEpisodeRules::cardWidth(const ZaveloTheme &theme) const
{
    return nextEpisodeCardWidth(theme);
}

QString NextEpisodeRules::label(const QVariant &showTitle, const QString &metadata) const
{
    return nextEpisodeLabel(showTitle.isValid() && !showTitle.isNull() ? std::optional(showTitle.toString())
                                                                       : std::nullopt,
                            metadata);
}

} // namespace zavelo::ui
