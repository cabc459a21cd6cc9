#include "ui/components/NextEpisodeRules.h"

#include <algorithm>

namespace zavelo::ui
{

double nextEpisodeCardWidth(const ZaveloTheme &theme, double actionsWidth)
{
    return theme.panelInsets.leading + theme.panelInsets.trailing + theme.thumbnailWidth + theme.actionGap
        + std::max(theme.cardTextWidth, actionsWidth);
}

QString nextEpisodeLabel(const std::optional<QString> &showTitle, const QString &metadata)
{
    return QStringLiteral("Next episode of %1").arg(showTitle.value_or(metadata));
}

double NextEpisodeRules::cardWidth(const ZaveloTheme &theme, double actionsWidth) const
{
    return nextEpisodeCardWidth(theme, actionsWidth);
}

QString NextEpisodeRules::label(const QVariant &showTitle, const QString &metadata) const
{
    return nextEpisodeLabel(showTitle.isValid() && !showTitle.isNull() ? std::optional(showTitle.toString())
                                                                       : std::nullopt,
                            metadata);
}

} // namespace zavelo::ui
