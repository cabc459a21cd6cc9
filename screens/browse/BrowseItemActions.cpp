#include "screens/browse/BrowseModel.h"

#include "core/async/Done.h"
#include "screens/browse/ItemMenuDownload.h"

namespace zavelo
{

std::unique_ptr<ItemContextActions> BrowseModel::makeItemActions()
{
    // A menu entry chosen after the model went does nothing.
    const QPointer<BrowseModel> self(this);
    ItemContextActions::Hooks hooks;
    hooks.setWatched = [self](Item item, bool watched) {
        return self ? self->setWatched(std::move(item), watched) : done();
    };
    hooks.goToShow = [self](Item item) {
        if (self)
            self->goToShow(item);
    };
    hooks.startDownload = [self](Item item) {
        return self ? self->startDownload(std::move(item)) : done();
    };
    hooks.downloadState = [self](QString itemID) -> std::optional<ui::DownloadButtonState> {
        if (!self || !self->m_downloads)
            return std::nullopt;
        return itemMenuDownload(self->m_downloads->records(), itemID);
    };
    return std::make_unique<ItemContextActions>(std::move(hooks));
}

ItemContextActions *BrowseModel::itemActions() const
{
    return m_itemActions.get();
}

} // namespace zavelo
