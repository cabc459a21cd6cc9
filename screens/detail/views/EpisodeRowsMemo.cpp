#include "screens/detail/views/EpisodeRowsMemo.h"

#include "screens/downloads/model/DownloadsModel.h"

#include <QLocale>
#include <QTimeZone>

namespace zavelo
{

std::optional<QList<EpisodeRowContent>> EpisodeRowsMemo::rows(const SeasonPageContent &page,
                                                              const DownloadsModel *downloads)
{
    // A loading page makes none: the list keeps the rows made last time. It is told apart before the downloads are
    // indexed, which costs as much as a season's worth of records, and a page is asked for many times while it loads.
    if (m_made == page || page.kind() == SeasonPageContent::Kind::loading)
        return std::nullopt;
    m_made = page;
    const QList<DownloadRecord> records = downloads ? downloads->records() : QList<DownloadRecord>();
    // The records change as a whole list: while the shared one is held, the same data means the same records.
    if (m_shared && m_shared->page == page && m_shared->downloads == downloads
        && m_shared->records.constData() == records.constData() && m_shared->records.size() == records.size())
        return m_shared->rows;
    auto made = episodeRows(page, QLocale(), QTimeZone::systemTimeZone(), downloadLookup(downloads));
    if (m_shared && made) {
        m_shared->page = page;
        m_shared->downloads = downloads;
        m_shared->records = records;
        m_shared->rows = *made;
    }
    return made;
}

void EpisodeRowsMemo::forget()
{
    m_made.reset();
}

void EpisodeRowsMemo::share(std::shared_ptr<Shared> shared)
{
    m_shared = std::move(shared);
}

} // namespace zavelo
