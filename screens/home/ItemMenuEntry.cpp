/*
 * Gives each menu action its title and symbol, including the three download actions that
 * ItemMenu::actions does not offer.
 */
#include "screens/home/ItemMenuEntry.h"

#include "screens/texts/LibraryTexts.h"

namespace zavelo
{

ItemMenuEntry itemMenuEntry(ItemMenuAction action)
{
    using ui::ZaveloSymbol;
    switch (action) {
    case ItemMenuAction::markWatched:
        return {action, markWatchedTitle(false), ZaveloSymbol::Watched};
    case ItemMenuAction::markUnwatched:
        // The flag is the state the item has now, not the one it will get, hence true here.
        return {action, markWatchedTitle(true), ZaveloSymbol::Unwatched};
    case ItemMenuAction::goToShow:
        return {action, goToShowTitle(), ZaveloSymbol::TvShows};
    case ItemMenuAction::download:
        return {action, downloadTitle(), ZaveloSymbol::Download};
    case ItemMenuAction::removeDownload:
        return {action, QStringLiteral("Remove Download"), ZaveloSymbol::RemoveDownload};
    case ItemMenuAction::cancelDownload:
        return {action, QStringLiteral("Cancel Download"), ZaveloSymbol::CancelDownload};
    case ItemMenuAction::retryDownload:
        break;
    }
    // Retry is returned after the switch so that every path has a value; without a default,
    // compilers can warn about an action that lacks a case.
    return {action, QStringLiteral("Retry"), ZaveloSymbol::Retry};
}

} // namespace zavelo
