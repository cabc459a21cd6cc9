/*
 * Turns Home's shelves into content for the top shelf sink and hands it over under a ticket. The
 * caller takes a ticket with issueTicket and gives it back to publishTopShelf, which gathers the
 * resume, next-up and latest shelves from m_shelves and keeps the running publish in
 * m_lastTopShelfPublish. Without a sink there is no ticket, and without a ticket nothing is
 * published.
 */
#include "screens/home/HomeModel.h"

#include "screens/home/HomeContinue.h"
#include "screens/home/ShelfIDs.h"

namespace zavelo
{

namespace
{

/// Every card with the episode it stands for, when it has one.
QList<TopShelfRecent> recentsOf(const QList<Item> &items, const QHash<QString, Item> &parts)
{
    QList<TopShelfRecent> recents;
    for (const auto &item : items) {
        const auto part = parts.find(item.id);
        recents.append({item, part != parts.end() ? std::optional(*part) : std::nullopt});
    }
    return recents;
}

} // namespace

std::optional<TopShelfTicket> HomeModel::issueTicket() const
{
    return m_topShelf ? m_topShelf->begin() : std::nullopt;
}

void HomeModel::publishTopShelf(const std::optional<TopShelfTicket> &ticket)
{
    // Cleared ahead of the early return, so the mark goes even when there is nothing to publish
    // to.
    m_skippedPublish = false;
    if (!m_topShelf || !ticket)
        return;
    QList<Item> resume;
    // Stays unset when Home has no next-up shelf, which differs from a shelf that is there but
    // empty.
    std::optional<QList<Item>> nextUp;
    QList<TopShelfRecent> recent;
    bool resumeFound = false;
    // The first resume and the first next-up shelf count, while latest shelves add up in shelf
    // order: one of 3 items and one of 2 give 5 recents.
    for (const auto &shelf : m_shelves) {
        if (shelf.id == resumeID && !resumeFound) {
            resumeFound = true;
            resume = shelf.items;
        } else if (shelf.id == nextUpID && !nextUp) {
            nextUp = shelf.items;
        } else if (shelf.id.startsWith(QLatin1String("latest-"))) {
            recent.append(recentsOf(shelf.items, shelf.parts));
        }
    }
    // The handle it replaces is let go without cancelling: the sink drops what a newer ticket outdated.
    m_lastTopShelfPublish = publishTo(m_topShelf, m_library, TopShelfRow::row(resume, nextUp, recent), *ticket);
}

// Takes its arguments by value, so the coroutine keeps the sink and the library alive even if
// setTopShelf swaps the sink meanwhile.
Task<TopShelfPublishOutcome> HomeModel::publishTo(std::shared_ptr<TopShelfSink> sink,
                                                  std::shared_ptr<MediaLibrary> library,
                                                  TopShelfRow::Content content,
                                                  TopShelfTicket ticket)
{
    const auto outcome = co_await sink->publish(content, ticket, *library);
    co_return outcome;
}

QList<TopShelfRecent> HomeModel::topShelfRecents(const QList<Item> &items, const QHash<QString, Item> &parts)
{
    // QList::first must not be asked for more than the list holds, hence the min.
    return recentsOf(items.first(std::min(items.size(), HomeContinue::shelfLimit)), parts);
}

const std::shared_ptr<TopShelfSink> &HomeModel::topShelf() const
{
    return m_topShelf;
}

void HomeModel::setTopShelf(std::shared_ptr<TopShelfSink> sink)
{
    if (m_topShelf == sink)
        return;
    m_topShelf = std::move(sink);
    Q_EMIT topShelfChanged();
}

const std::optional<Task<TopShelfPublishOutcome>> &HomeModel::lastTopShelfPublish() const
{
    return m_lastTopShelfPublish;
}

} // namespace zavelo
