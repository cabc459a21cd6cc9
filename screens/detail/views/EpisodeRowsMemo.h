#pragma once

#include "core/DownloadRecord.h"
#include "screens/detail/SeasonPageContent.h"
#include "screens/detail/views/DetailPageContent.h"

#include <memory>
#include <optional>

namespace zavelo
{

/// Makes a season's episode rows again only when what they are made from changed: the season's page, or which of
/// its episodes are downloaded. The title model tells of six kinds of change, most of which leave a season's
/// episodes as they were, and the downloads tell of every download's progress several times a second; turning
/// every episode of a long season into a row each time was most of the work of opening its page, and of taking in
/// each of those notices. The pages share their episode lists with the model's cache, so an unchanged page is told
/// apart without looking at its episodes.
class EpisodeRowsMemo
{
public:
    /// The rows made last by any of the memos that share it. The title page's own list and the season pager's
    /// list of the same season ask for the same rows one after the other: the second takes the first's.
    class Shared
    {
    private:
        friend class EpisodeRowsMemo;
        std::optional<SeasonPageContent> page;
        const DownloadsModel *downloads = nullptr;
        /// Held, so that the list the rows were marked from cannot be freed and another take its place unnoticed.
        QList<DownloadRecord> records;
        QList<EpisodeRowContent> rows;
        QList<bool> downloaded;
    };

    /// The rows for `page` (see episodeRows), or nothing when they are the ones made last time. `downloads` may be
    /// null: no row is downloaded then.
    std::optional<QList<EpisodeRowContent>> rows(const SeasonPageContent &page, const DownloadsModel *downloads);
    /// The downloads changed: the next rows are made again if they mark an episode differently.
    void forget();
    /// Takes rows from, and gives them to, the memos sharing `shared`.
    void share(std::shared_ptr<Shared> shared);

private:
    std::optional<SeasonPageContent> m_made;
    /// Whether each row made last is marked downloaded.
    QList<bool> m_downloaded;
    bool m_downloadsChanged = false;
    std::shared_ptr<Shared> m_shared;
};

} // namespace zavelo
