/*
 * Derives the account panel's sizes from the theme and text size, and prepares its texts for line
 * breaking and for screen readers.
 */
#include "ui/components/AccountRules.h"

#include <algorithm>

namespace zavelo::ui
{

AccountMetrics AccountRules::metrics(const ZaveloTheme &theme, TextSize textSize)
{
    const double typeScale = textStyleFactor(ZaveloTextStyle::headline, textSize);
    // With a cap of 1.5 and a type scale of 2, the picture lengths grow by 1.5 while the sign-out
    // cap grows by 2.
    const double pictureScale = std::min(typeScale, theme.accountPictureMaxScale);
    return {.accessible = isAccessibilitySize(textSize),
            .typeScale = typeScale,
            .pictureScale = pictureScale,
            .pictureColumn = theme.accountPictureColumn * pictureScale,
            .avatarSize = theme.avatarSize * pictureScale,
            .serverTileSize = theme.serverTileSize * pictureScale,
            .signOutCap = theme.accountButtonMaxWidth * typeScale};
}

QString AccountRules::serverDetail(const QString &detail, bool accessible)
{
    if (!accessible)
        return detail;
    // Splitting first keeps the separators' ordinary spaces out of the replacement below, so they
    // remain places to break. "a b · c:1" may break around the dot and after the colon, but not
    // between a and b.
    const QString separator = QStringLiteral(" \u00B7 ");
    QStringList parts = detail.split(separator);
    for (QString &part : parts) {
        part.replace(u' ', QChar(0x00A0));
        part.replace(QStringLiteral(":"), QStringLiteral(":\u200B"));
    }
    return parts.join(separator);
}

QString AccountRules::rowName(const QStringList &texts)
{
    QStringList spoken;
    // Dropping empty texts avoids doubled commas: "A", "", "B" gives "A, B".
    std::copy_if(texts.begin(), texts.end(), std::back_inserter(spoken), [](const QString &text) {
        return !text.isEmpty();
    });
    return spoken.join(QStringLiteral(", "));
}

} // namespace zavelo::ui
