/*
 * Turns the episodes of a season and the download records into the status, fraction and texts of a
 * season's download control. seasonDownloadSummary merges records and pending starts into maps
 * keyed by item id, and the members then work from that snapshot: label, caption and
 * episodesToDownload branch on status(), which itself relies on downloadedCount(). Results are
 * computed afresh on each call, so a changed record needs a new summary. An episode without an
 * entry in the state map counts as not downloaded. The two free functions at the end take a bare
 * state map and need no summary.
 */
#include "screens/detail/SeasonDownloadSummary.h"

#include <algorithm>
#include <cmath>

namespace zavelo
{

namespace
{

using K = DownloadState::Kind;

// False for an empty list, so a season without known states falls through the checks in status().
bool anyOf(const QList<DownloadState> &states, std::initializer_list<K> kinds)
{
    return std::any_of(states.begin(), states.end(), [&](const DownloadState &state) {
        return std::find(kinds.begin(), kinds.end(), state.kind) != kinds.end();
    });
}

// Keeps one episode from adding less than nothing, or more than its own share, to the season's
// sum.
double clampedFraction(double value)
{
    return std::clamp(value, 0.0, 1.0);
}

} // namespace

SeasonDownloadSummary seasonDownloadSummary(const QList<Item> &episodes,
                                            const QList<DownloadRecord> &records,
                                            const QSet<QString> &pendingStarts,
                                            const QString &waitingLabel)
{
    SeasonDownloadSummary summary;
    summary.episodes = episodes;
    summary.waitingLabel = waitingLabel;
    // Records of other titles may land in the map too; they do no harm, because the members look
    // states up by the ids in `episodes`.
    for (const auto &record : records)
        summary.states.insert(record.item.id, record.state);
    // Must follow the loop over the records, since the recorded state decides: a pending retry
    // replaces a failed state with queued, while a downloading, waiting or downloaded state stays
    // as recorded.
    for (const auto &id : pendingStarts) {
        const auto found = summary.states.constFind(id);
        if (found == summary.states.cend() || found->kind == K::failed)
            summary.states.insert(id, DownloadState::queued());
    }
    for (const auto &record : records) {
        if (record.retainedProgress)
            summary.retainedProgress.insert(record.item.id, *record.retainedProgress);
    }
    return summary;
}

SeasonDownloadStatus SeasonDownloadSummary::status() const
{
    QList<DownloadState> known;
    for (const auto &episode : episodes) {
        const auto found = states.constFind(episode.id);
        if (found != states.cend())
            known.append(*found);
    }
    // The order of these checks is the precedence. One failed episode beside one still downloading
    // gives downloading; the failure shows once nothing is downloading, queued or waiting.
    if (anyOf(known, {K::downloading, K::queued}))
        return SeasonDownloadStatus::downloading;
    if (anyOf(known, {K::waitingForWiFi}))
        return SeasonDownloadStatus::waiting;
    if (anyOf(known, {K::failed}))
        return SeasonDownloadStatus::failed;
    // Without the emptiness check a season with no episodes would count as downloaded, as 0 equals
    // 0. Three downloaded episodes of five, the others without a state, end up as notDownloaded.
    if (!episodes.isEmpty() && downloadedCount() == episodes.size())
        return SeasonDownloadStatus::downloaded;
    return SeasonDownloadStatus::notDownloaded;
}

qint64 SeasonDownloadSummary::downloadedCount() const
{
    return std::count_if(episodes.begin(), episodes.end(), [this](const Item &episode) {
        const auto found = states.constFind(episode.id);
        return found != states.cend() && found->kind == K::downloaded;
    });
}

double SeasonDownloadSummary::progress() const
{
    // Avoids dividing by zero below.
    if (episodes.isEmpty())
        return 0;
    double sum = 0;
    for (const auto &episode : episodes) {
        const auto found = states.constFind(episode.id);
        if (found == states.cend())
            continue;
        switch (found->kind) {
        case K::downloading:
            sum += clampedFraction(found->progress);
            break;
        case K::downloaded:
            sum += 1;
            break;
        // A waiting episode keeps the share it had reached, so the season's progress does not drop
        // while it waits; without a retained fraction it adds 0.
        case K::waitingForWiFi:
            sum += clampedFraction(retainedProgress.value(episode.id, 0));
            break;
        case K::queued:
        case K::failed:
            break;
        }
    }
    // The divisor counts episodes without a state as well. With four episodes, one downloaded, one
    // at 0.5 and two without a state, this is 1.5 / 4 = 0.375, which label() shows as 38%.
    return sum / double(episodes.size());
}

QString SeasonDownloadSummary::label() const
{
    switch (status()) {
    case SeasonDownloadStatus::notDownloaded:
        return QStringLiteral("Download Season");
    case SeasonDownloadStatus::downloading:
        // std::round takes halves away from zero, as the control's percentage does.
        return QStringLiteral("Downloading %1%").arg(qint64(std::round(progress() * 100)));
    case SeasonDownloadStatus::waiting:
        return waitingLabel;
    case SeasonDownloadStatus::failed:
        return QStringLiteral("Retry Download");
    case SeasonDownloadStatus::downloaded:
        return QStringLiteral("Downloaded");
    }
    Q_UNREACHABLE();
}

QString SeasonDownloadSummary::caption() const
{
    const qint64 count = episodes.size();
    const qint64 downloaded = downloadedCount();
    // Counts the episode under way as well: with 3 of 10 downloaded the text is "Downloading 4 of
    // 10". The minimum keeps the number from passing the count.
    if (status() == SeasonDownloadStatus::downloading)
        return QStringLiteral("Downloading %1 of %2").arg(std::min(downloaded + 1, count)).arg(count);
    return QStringLiteral("%1 of %2 downloaded").arg(downloaded).arg(count);
}

QList<Item> SeasonDownloadSummary::episodesToDownload() const
{
    // In the failed status, when the label offers a retry, episodes without a state are left out.
    // In other statuses they are chosen together with failed ones. Queued, downloading, waiting
    // and downloaded episodes are not chosen in either case.
    const bool onlyFailed = status() == SeasonDownloadStatus::failed;
    QList<Item> chosen;
    for (const auto &episode : episodes) {
        const auto found = states.constFind(episode.id);
        const bool failed = found != states.cend() && found->kind == K::failed;
        const bool absent = found == states.cend();
        if (failed || (absent && !onlyFailed))
            chosen.append(episode);
    }
    return chosen;
}

// A failed download counts as unfinished; an episode without a state is left out, as it has no
// download.
QList<QString> unfinishedDownloadIDs(const QList<Item> &episodes, const QHash<QString, DownloadState> &states)
{
    QList<QString> ids;
    for (const auto &episode : episodes) {
        const auto found = states.constFind(episode.id);
        if (found != states.cend() && found->kind != K::downloaded)
            ids.append(episode.id);
    }
    return ids;
}

QList<QString> episodesWithDownloads(const QList<Item> &episodes, const QHash<QString, DownloadState> &states)
{
    QList<QString> ids;
    for (const auto &episode : episodes) {
        if (states.contains(episode.id))
            ids.append(episode.id);
    }
    return ids;
}

} // namespace zavelo
