/*
 * Ties a set of menu hooks to one browse model at a time. Setting another model discards the old
 * actions object and builds a new one whose hooks reach the model through a weak pointer. Two of
 * the hooks start the coroutines below, which check that pointer again before they call the model.
 */
#include "screens/library/BrowseItemActions.h"

namespace zavelo
{

namespace
{

// Pointer and item are taken by value, so the coroutine frame keeps its own copies while the
// model's work is awaited.
Task<> setWatched(QPointer<BrowseModel> browse, Item item, bool watched)
{
    if (browse)
        co_await browse->setWatched(std::move(item), watched);
}

Task<> startDownload(QPointer<BrowseModel> browse, Item item)
{
    if (browse)
        co_await browse->startDownload(std::move(item));
}

} // namespace

BrowseItemActions::BrowseItemActions(QObject *parent)
    : QObject(parent)
{
}

BrowseModel *BrowseItemActions::browse() const
{
    return m_browse;
}

void BrowseItemActions::setBrowse(BrowseModel *browse)
{
    if (m_browse == browse)
        return;
    m_browse = browse;
    delete m_actions;
    // With a null model no new object follows, and actions() must then return null rather than the
    // deleted one.
    m_actions = nullptr;
    if (browse) {
        // The hooks hold the browse model weakly: a menu entry chosen as the model goes does nothing.
        const QPointer<BrowseModel> weak = browse;
        ItemContextActions::Hooks hooks;
        hooks.setWatched = [weak](Item item, bool watched) {
            return setWatched(weak, std::move(item), watched);
        };
        hooks.goToShow = [weak](Item item) {
            if (weak)
                weak->goToShow(item);
        };
        hooks.startDownload = [weak](Item item) {
            return startDownload(weak, std::move(item));
        };
        m_actions = new ItemContextActions(std::move(hooks), this);
    }
    Q_EMIT browseChanged();
}

ItemContextActions *BrowseItemActions::actions() const
{
    return m_actions;
}

} // namespace zavelo
