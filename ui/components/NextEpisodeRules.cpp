#include "ui/components/NextEpisodeRules.h"
#include "ui/components/OptionalText.h"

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

QString nextEpisodePrimaryHint(const ZaveloTheme &theme, const std::optional<QString> &hint)
{
    return theme.platform == ZaveloPlatform::Phone ? hint.value_or(QString()) : QString();
}

double NextEpisodeRules::cardWidth(const ZaveloTheme &theme, double actionsWidth) const
{
    return nextEpisodeCardWidth(theme, actionsWidth);
}

QString NextEpisodeRules::label(const QVariant &showTitle, const QString &metadata) const
{
    return nextEpisodeLabel(optionalText(showTitle), metadata);
}

QString NextEpisodeRules::primaryHint(const ZaveloTheme &theme, const QVariant &hint) const
{
    return nextEpisodePrimaryHint(theme, optionalText(hint));
}

} // namespace zavelo::ui
