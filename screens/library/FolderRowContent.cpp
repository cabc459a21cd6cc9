/*
 * Reduces an item to what one row of a folder listing displays. Folders take a short path with
 * texts and a symbol; other items also get progress, a badge and their playback flags. The getters
 * turn the optional fields into variants for QML.
 */
#include "screens/library/FolderRowContent.h"

#include "screens/texts/ItemTexts.h"
#include "screens/texts/PlaybackTexts.h"

#include <algorithm>

namespace zavelo
{

namespace
{

// Artwork of other kinds does not count, so an item that has nothing else still gets the
// placeholder symbol.
bool hasRowPicture(const Item &item)
{
    return std::any_of(item.artwork.begin(), item.artwork.end(), [](const ArtworkRef &ref) {
        return ref.kind == ArtworkKind::primary || ref.kind == ArtworkKind::backdrop || ref.kind == ArtworkKind::thumb;
    });
}

} // namespace

QVariant FolderRowContent::progressValue() const
{
    // No value becomes an invalid variant, which keeps "no progress" distinct from a progress of
    // 0.
    return progress ? QVariant(*progress) : QVariant();
}

QVariant FolderRowContent::badgeValue() const
{
    return badge ? QVariant::fromValue(*badge) : QVariant();
}

QVariant FolderRowContent::placeholderSymbolValue() const
{
    return placeholderSymbol ? QVariant(int(*placeholderSymbol)) : QVariant();
}

FolderRowContent folderRowContent(const Item &item)
{
    FolderRowContent content;
    content.title = item.name;
    content.caption = libraryCardCaption(item);
    // Returning here leaves a folder without badge or progress and with all three flags at false.
    if (item.kind == ItemKind::folder) {
        content.placeholderSymbol = ui::ZaveloSymbol::Folder;
        return content;
    }
    content.showsPicture = true;
    content.progress = playedFraction(item.userData.position, item.runtime);
    // A played show still counting unplayed episodes shows as watched.
    if (item.userData.played)
        content.badge = ui::BadgeRules::watched();
    else if (item.userData.unplayedCount && *item.userData.unplayedCount >= 1)
        content.badge = ui::BadgeRules::count(*item.userData.unplayedCount);
    // The symbol comes in addition to showsPicture, which stays true even for an item without
    // usable artwork.
    if (!hasRowPicture(item))
        content.placeholderSymbol = ui::ZaveloSymbol::Videos;
    content.resuming = item.userData.position.value_or(Duration{}) > Duration{};
    content.playable = item.kind == ItemKind::movie || item.kind == ItemKind::video || item.kind == ItemKind::episode;
    return content;
}

} // namespace zavelo
