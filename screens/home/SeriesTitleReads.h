#pragma once

#include "core/Recommendation.h"
#include "core/Result.h"
#include "core/async/Task.h"
#include "core/contracts/FreshSource.h"

#include <QHash>
#include <QList>
#include <QString>
#include <memory>

namespace zavelo
{

/// The series titles one Home reload reads, each set of series once: the newest-additions shelf of a shows library
/// and its picks of the day often ask for the same shows, and a second read would only repeat the first.
class SeriesTitleReads
{
public:
    explicit SeriesTitleReads(std::shared_ptr<FreshSource> source);

    using Answer = Result<QList<RecommendationTitle>>;

    /// The answer an earlier successful read of the same series (in any order) got, else a read of them.
    Task<Answer> fetch(QList<QString> seriesIDs);

private:
    using Answers = QHash<QString, Answer>;

    static Task<Answer> read(std::shared_ptr<FreshSource> source, std::shared_ptr<Answers> answers, QList<QString> ids);

    std::shared_ptr<FreshSource> m_source;
    /// Shared with the reads, which may end after this object.
    std::shared_ptr<Answers> m_answers = std::make_shared<Answers>();
};

} // namespace zavelo
