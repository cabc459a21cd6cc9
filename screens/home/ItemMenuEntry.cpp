#include "screens/home/ItemMenuEntry.h"

#include "screens/browse/texts/LibraryTexts.h"

namespace zavelo
{

ItemMenuEntry itemMenuEntry(ItemMenuAction action)
{
    using ui::ZaveloSymbol;
    switch (action) {
    case ItemMenuAction::markWatched:
        return {action, markWatchedTitle(false), ZaveloSymbol::watched};
    case ItemMenuAction::markUnwatched:
        return {action, markWatchedTitle(true), ZaveloSymbol::unwatched};
    case ItemMenuAction::goToShow:
        return {action, goToShowTitle(), ZaveloSymbol::tvShows};
    case ItemMenuAction::download:
        return {action, downloadTitle(), ZaveloSymbol::download};
    case ItemMenuAction::removeDownload:
        return {action, QStringLiteral("Remove Download"), ZaveloSymbol::removeDownload};
    case ItemMenuAction::cancelDownload:
        return {action, QStringLiteral("Cancel Download"), ZaveloSymbol::cancelDownload};
    case ItemMenuAction::retryDownload:
        break;
    }
    return {action, QStringLiteral("Retry"), ZaveloSymbol::retry};
}

} // namespace zavelo
