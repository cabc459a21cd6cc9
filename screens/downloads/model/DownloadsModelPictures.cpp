#include "screens/downloads/model/DownloadsModel.h"

namespace zavelo
{

namespace
{

QList<ArtworkKind> preferredKinds(const Item &item)
{
    if (item.kind == ItemKind::episode)
        return {ArtworkKind::primary, ArtworkKind::thumb};
    return {ArtworkKind::thumb, ArtworkKind::backdrop, ArtworkKind::primary};
}

QString groupKey(const QString &seriesID, const std::optional<DownloadGrouping::Season> &season)
{
    return seriesID + QLatin1Char('|') + (season ? season->id() : QString());
}

} // namespace

std::optional<ArtworkKind> DownloadsModel::storedKind(const Item &item)
{
    QList<ArtworkKind> candidates;
    for (const ArtworkKind kind : preferredKinds(item)) {
        const bool referenced = std::any_of(item.artwork.begin(), item.artwork.end(), [kind](const ArtworkRef &ref) {
            return ref.kind == kind;
        });
        if (referenced)
            candidates.append(kind);
    }

    const auto held = m_storedKinds.constFind(item.id);
    if (held != m_storedKinds.constEnd()) {
        const auto [kind, version] = *held;
        if (version == m_recordsVersion)
            return kind;
        if (candidates.isEmpty()) {
            m_storedKinds.remove(item.id);
            return std::nullopt;
        }
        // A best kind cannot be improved on: no need to look at the disk again.
        if (kind == candidates.first()) {
            m_storedKinds.insert(item.id, {kind, m_recordsVersion});
            return kind;
        }
    }

    for (const ArtworkKind kind : candidates) {
        if (m_service.pictureURL(item.id, kind)) {
            m_storedKinds.insert(item.id, {kind, m_recordsVersion});
            return kind;
        }
    }
    m_storedKinds.remove(item.id);
    return std::nullopt;
}

QList<ArtworkKind> DownloadsModel::artworkKinds(const Item &item)
{
    if (const auto kind = storedKind(item))
        return {*kind};
    return preferredKinds(item);
}

std::optional<DownloadStill> DownloadsModel::still(const QString &seriesID,
                                                   const std::optional<DownloadGrouping::Season> &season)
{
    const QString key = groupKey(seriesID, season);
    const auto cached = m_stillCache.constFind(key);
    if (cached != m_stillCache.constEnd() && cached->second == m_recordsVersion)
        return cached->first;

    QList<DownloadRecord> episodes;
    if (season) {
        episodes = season->episodes;
    } else {
        for (const DownloadRecord &record : m_records) {
            if (record.item.kind == ItemKind::episode && DownloadGrouping::seriesKey(record.item) == seriesID)
                episodes.append(record);
        }
    }
    episodes = DownloadGrouping::inEpisodeOrder(episodes);
    if (episodes.isEmpty())
        return std::nullopt;

    const auto pictured = std::find_if(episodes.begin(), episodes.end(), [this](const DownloadRecord &record) {
        return storedKind(record.item).has_value();
    });
    const Item &chosen = pictured != episodes.end() ? pictured->item : episodes.first().item;
    const DownloadStill still{chosen, artworkKinds(chosen)};
    // Until a picture arrives the choice is made again each time.
    if (pictured != episodes.end())
        m_stillCache.insert(key, {still, m_recordsVersion});
    return still;
}

void DownloadsModel::refreshStillSignature()
{
    QHash<QString, StillSignature> signature;
    for (const DownloadRecord &record : m_records) {
        if (signature.contains(record.id()))
            continue;
        QList<ArtworkKind> kinds;
        for (const ArtworkRef &ref : record.item.artwork)
            kinds.append(ref.kind);
        signature.insert(record.id(), {record.state.kind == DownloadState::Kind::downloaded, kinds});
    }
    if (signature == m_stillSignature)
        return;
    m_stillSignature = std::move(signature);
    m_storedKinds.clear();
    m_stillCache.clear();
}

} // namespace zavelo
