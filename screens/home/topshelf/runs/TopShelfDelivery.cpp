/*
 * Carries a link from its arrival to an opened page or a started playback. receive() fills a
 * single slot and raises the generation, and deliver() leaves the link there on hold or takes it
 * out to drop it or act on it. An acting delivery compares the generation, the navigation revision
 * and, once it has one, its play number after its waits, and stops when one of them has moved.
 */
#include "screens/home/topshelf/runs/TopShelfDelivery.h"

namespace zavelo
{

TopShelfDelivery::TopShelfDelivery(Actions actions, QObject *parent)
    : QObject(parent)
    , m_actions(std::move(actions))
{
}

void TopShelfDelivery::receive(const QString &url)
{
    auto link = TopShelfLink::parse(url);
    if (!link)
        return;
    m_held = std::move(link);
    // Stops a delivery that is suspended in a wait, which took its own link out of the slot
    // earlier.
    ++m_generation;
}

void TopShelfDelivery::invalidate()
{
    m_held.reset();
    ++m_generation;
}

TopShelfDelivery::Decision TopShelfDelivery::decide(const TopShelfLink &link) const
{
    return decide(m_actions.phase(), m_actions.splashFinished(), link.account, m_actions.account());
}

TopShelfDelivery::Decision TopShelfDelivery::decide(Phase phase,
                                                    bool splashFinished,
                                                    const QString &linkAccount,
                                                    const std::optional<QString> &account)
{
    switch (phase) {
    case Phase::restoring:
        return Decision::hold;
    case Phase::signedOut:
    case Phase::offline:
        return Decision::drop;
    case Phase::ready:
        break;
    }
    if (!splashFinished)
        return Decision::hold;
    // An absent account equals no string, so the link is dropped.
    return account == linkAccount ? Decision::act : Decision::drop;
}

Task<> TopShelfDelivery::deliver()
{
    return run(QPointer<TopShelfDelivery>(this));
}

Task<> TopShelfDelivery::run(QPointer<TopShelfDelivery> self)
{
    if (!self->m_held)
        co_return;
    // A copy, because the slot is emptied below and may hold another link after a wait.
    const TopShelfLink link = *self->m_held;
    const Decision decision = self->decide(link);
    if (decision == Decision::hold)
        co_return;
    // Taken out before the first wait, so a link received meanwhile waits for its own delivery.
    self->m_held.reset();
    if (decision == Decision::drop)
        co_return;
    const qint64 generation = self->m_generation;
    // The closures outlive this object for as long as the delivery runs.
    const Actions actions = self->m_actions;

    // Taken before the covers go: a navigation while they go is the user's answer to the link.
    const qint64 revision = actions.browseRevision();

    co_await actions.dismissCovers();
    if (!self || self->m_generation != generation || self->decide(link) != Decision::act
        || actions.browseRevision() != revision)
        co_return;
    // Done only after the check above, so a delivery already overtaken does not outdate someone
    // else's play request. A later request changes the number and makes isCurrent() false.
    const qint64 playToken = actions.supersedePlays();
    const auto isCurrent = [&self, &actions, &link, generation, playToken, revision] {
        return self && self->m_generation == generation && self->decide(link) == Decision::act
            && actions.playRequest() == playToken && actions.browseRevision() == revision;
    };

    if (actions.playerShowing()) {
        co_await actions.closePlayer();
        if (!isCurrent())
            co_return;
    }
    if (link.action == TopShelfLink::Action::open) {
        // The player is tested again because one may have appeared during the waits.
        if (isCurrent() && !actions.playerShowing())
            actions.open(link);
        co_return;
    }
    // Only playback waits for unsent positions; opening a page has returned by now. The wait is
    // one more chance to be overtaken, hence the last check.
    co_await actions.settleFlush();
    if (isCurrent() && !actions.playerShowing())
        co_await actions.play(link.itemID);
}

} // namespace zavelo
