#include "screens/detail/views/EpisodeRowsMemo.h"

#include "screens/downloads/model/DownloadsModel.h"

#include <QLocale>
#include <QTimeZone>

namespace zavelo
{

namespace
{

QList<bool> downloadedRows(const SeasonPageContent &page, const DownloadLookup &downloads)
{
    QList<bool> downloaded;
    downloaded.reserve(page.rowCount());
    for (const Item &episode : page.rows())
        downloaded.append(downloads(episode.id) == DownloadState::Kind::downloaded);
    return downloaded;
}

} // namespace

std::optional<QList<EpisodeRowContent>> EpisodeRowsMemo::rows(const SeasonPageContent &page,
                                                              const DownloadsModel *downloads)
{
    // A loading page makes none: the list keeps the rows made last time. It is told apart before the downloads are
    // indexed, which costs as much as a season's worth of records, and a page is asked for many times while it loads.
    if (page.kind() == SeasonPageContent::Kind::loading)
        return std::nullopt;
    const bool samePage = m_made == page;
    if (samePage && !m_downloadsChanged)
        return std::nullopt;
    m_made = page;
    m_downloadsChanged = false;
    const QList<DownloadRecord> records = downloads ? downloads->records() : QList<DownloadRecord>();
    // The records change as a whole list: while the shared one is held, the same data means the same records.
    if (m_shared && m_shared->page == page && m_shared->downloads == downloads
        && m_shared->records.constData() == records.constData() && m_shared->records.size() == records.size()) {
        if (samePage && m_shared->downloaded == m_downloaded)
            return std::nullopt;
        m_downloaded = m_shared->downloaded;
        return m_shared->rows;
    }
    const DownloadLookup lookup = downloadLookup(downloads);
    QList<bool> downloaded = downloadedRows(page, lookup);
    // Another download's progress leaves the rows as they were.
    if (samePage && downloaded == m_downloaded)
        return std::nullopt;
    auto made = episodeRows(page, QLocale(), QTimeZone::systemTimeZone(), lookup);
    m_downloaded = std::move(downloaded);
    if (m_shared && made) {
        m_shared->page = page;
        m_shared->downloads = downloads;
        m_shared->records = records;
        m_shared->rows = *made;
        m_shared->downloaded = m_downloaded;
    }
    return made;
}

void EpisodeRowsMemo::forget()
{
    m_downloadsChanged = true;
}

void EpisodeRowsMemo::share(std::shared_ptr<Shared> shared)
{
    m_shared = std::move(shared);
}

} // namespace zavelo
