#include "screens/detail/views/EpisodeRowsMemo.h"

#include <QLocale>
#include <QTimeZone>

namespace zavelo
{

std::optional<QList<EpisodeRowContent>> EpisodeRowsMemo::rows(const SeasonPageContent &page,
                                                              const DownloadsModel *downloads)
{
    if (m_made == page)
        return std::nullopt;
    auto made = episodeRows(page, QLocale(), QTimeZone::systemTimeZone(), downloadLookup(downloads));
    // A loading page makes none: the list keeps the rows made last time.
    if (made)
        m_made = page;
    return made;
}

void EpisodeRowsMemo::forget()
{
    m_made.reset();
}

} // namespace zavelo
