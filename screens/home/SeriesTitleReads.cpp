/*
 * Answers requests for series titles from a table of earlier successful answers and asks the
 * source only when the table has none. The table is filled when a read ends, so a request finds
 * finished answers only.
 */
#include "screens/home/SeriesTitleReads.h"

#include <QStringList>
#include <algorithm>

namespace zavelo
{

namespace
{

QString keyOf(const QList<QString> &seriesIDs)
{
    // Sorting gives "b", "a" and "a", "b" the same key; repeated ids are not merged.
    QStringList sorted(seriesIDs);
    std::sort(sorted.begin(), sorted.end());
    return sorted.join(u',');
}

} // namespace

SeriesTitleReads::SeriesTitleReads(std::shared_ptr<FreshSource> source)
    : m_source(std::move(source))
{
}

Task<SeriesTitleReads::Answer> SeriesTitleReads::fetch(QList<QString> seriesIDs)
{
    return read(m_source, m_answers, std::move(seriesIDs));
}

Task<SeriesTitleReads::Answer>
SeriesTitleReads::read(std::shared_ptr<FreshSource> source, std::shared_ptr<Answers> answers, QList<QString> ids)
{
    const QString key = keyOf(ids);
    if (const auto found = answers->constFind(key); found != answers->cend())
        co_return *found;
    auto reading = source->fetchSeriesTitles(ids);
    const Answer answer = co_await reading;
    // A failure is not kept: a later ask tries again.
    if (answer.ok())
        answers->insert(key, answer);
    co_return answer;
}

} // namespace zavelo
