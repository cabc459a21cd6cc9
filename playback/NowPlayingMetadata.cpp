/*
 * Builds the lines shown for a playing title, using an episode's series, season and number as its
 * subtitle.
 */
#include "playback/NowPlayingMetadata.h"

#include <QStringList>

namespace zavelo
{

NowPlayingMetadata nowPlayingMetadata(const QString &title, const std::optional<QString> &subtitle)
{
    NowPlayingMetadata metadata{{NowPlayingItem::Identifier::title, title}};
    // Only an absent subtitle is dropped; an empty string would still add a line.
    if (subtitle)
        metadata.append({NowPlayingItem::Identifier::subtitle, *subtitle});
    return metadata;
}

NowPlayingMetadata nowPlayingMetadata(const Item &item)
{
    return nowPlayingMetadata(item.name, episodeLine(item));
}

std::optional<QString> episodeLine(const Item &item)
{
    if (item.kind != ItemKind::episode)
        return std::nullopt;
    QStringList parts;
    if (item.seriesName)
        parts.append(*item.seriesName);
    if (item.seasonNumber)
        parts.append(QStringLiteral("Season %1").arg(*item.seasonNumber));
    if (item.episodeNumber)
        parts.append(QStringLiteral("Episode %1").arg(*item.episodeNumber));
    // Joining no parts would give an empty string, and so a blank subtitle line.
    if (parts.isEmpty())
        return std::nullopt;
    return parts.join(u" \u00B7 ");
}

} // namespace zavelo
