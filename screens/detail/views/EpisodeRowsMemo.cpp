#include "screens/detail/views/EpisodeRowsMemo.h"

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
    auto made = episodeRows(page, QLocale(), QTimeZone::systemTimeZone(), downloadLookup(downloads));
    m_made = page;
    return made;
}

void EpisodeRowsMemo::forget()
{
    m_made.reset();
}

} // namespace zavelo
