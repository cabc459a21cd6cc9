/*
 * Works out the card's width and its spoken texts from the theme and the values passed in, keeping
 * no state.
 */
#include "ui/components/NextEpisodeRules.h"
#include "ui/components/OptionalText.h"

#include <algorithm>

namespace zavelo::ui
{

double NextEpisodeRules::cardWidth(const ZaveloTheme &theme, double actionsWidth)
{
    return theme.panelInsets.leading + theme.panelInsets.trailing + theme.thumbnailWidth + theme.actionGap
        + std::max(theme.cardTextWidth, actionsWidth);
}

QString NextEpisodeRules::label(const QVariant &showTitle, const QString &metadata)
{
    // Only an undefined or null title falls back to the metadata; an empty string counts as a
    // title and leaves nothing after "of".
    return QStringLiteral("Next episode of %1").arg(optionalText(showTitle).value_or(metadata));
}

QString NextEpisodeRules::primaryHint(const ZaveloTheme &theme, const QVariant &hint)
{
    return theme.platform == ZaveloPlatform::Desktop ? optionalText(hint).value_or(QString()) : QString();
}

} // namespace zavelo::ui
