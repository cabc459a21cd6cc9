/*
 * Stands in for a planner in tests: it answers with plans and errors registered beforehand, counts
 * the calls, and builds media and picture addresses on the test's server.
 */
#include "tests/downloads/support/FakePlanner.h"

namespace zavelo
{

Task<Result<DownloadPlan>> FakePlanner::plan(Item item)
{
    ++planCalls;
    // A registered error wins over a plan and stays for later calls. An ID with neither gets an
    // empty plan, not an error.
    const auto failure = m_failures.find(item.id);
    if (failure != m_failures.end())
        co_return failure->second;
    co_return m_plans.value(item.id);
}

Task<Result<QUrl>> FakePlanner::mediaURL(QString itemID, QString sourceID)
{
    Q_UNUSED(sourceID);
    ++mediaURLCalls;
    co_return m_server.url(QStringLiteral("/media/") + itemID, token);
}

DownloadPlan FakePlanner::addTitle(Item item, QList<DownloadPlan::Picture> pictures, QList<MediaSegment> segments)
{
    DownloadPlan plan;
    plan.item = item;
    plan.source.id = QStringLiteral("source-") + item.id;
    plan.libraryID = QStringLiteral("lib");
    plan.libraryName = QStringLiteral("Library");
    plan.libraryOrder = 1;
    if (item.kind == ItemKind::episode)
        plan.seasonID = QStringLiteral("season-1");
    plan.pictures = std::move(pictures);
    plan.segments = std::move(segments);
    m_plans.insert(item.id, plan);
    return plan;
}

void FakePlanner::failPlan(const QString &itemID, ZaveloError error)
{
    m_failures.insert_or_assign(itemID, std::move(error));
}

// Call it after addTitle(), which replaces the stored plan and with it the size. The copy
// addTitle() returned does not change.
void FakePlanner::setMediaSize(const QString &itemID, qint64 size)
{
    m_plans[itemID].source.size = size;
}

QUrl FakePlanner::pictureURL(const QString &ownerID, ArtworkKind kind) const
{
    return m_server.url(QStringLiteral("/art/") + artworkKey(ownerID, kind));
}

} // namespace zavelo
