/*
 * Turns an item into the texts, badge, progress and picture choices that a card draws. QML calls
 * ItemCards::content with opaque values, which are unpacked and passed to itemCardContent; that
 * function fills one value object with the help of the small rules above it. Fields that may be
 * absent stay optionals in C++ and leave through the reader methods as invalid variants. Nothing
 * is kept between calls, so a changed item needs a new call.
 */
#include "screens/home/views/ItemCardContent.h"

#include "screens/texts/ItemTexts.h"
#include "screens/texts/PlaybackTexts.h"

namespace zavelo
{

namespace
{

template<typename T>
QVariant optionalValue(const std::optional<T> &value)
{
    return value ? QVariant::fromValue(*value) : QVariant();
}

bool hasPrimary(const Item &item)
{
    for (const ArtworkRef &ref : item.artwork) {
        if (ref.kind == ArtworkKind::primary)
            return true;
    }
    return false;
}

ui::ZaveloSymbol kindSymbol(ItemKind kind)
{
    // Shows, seasons and episodes share the symbol after the switch. There is no default, so a
    // compiler that checks enum switches can report a kind added later.
    switch (kind) {
    case ItemKind::movie:
        return ui::ZaveloSymbol::Movies;
    case ItemKind::video:
        return ui::ZaveloSymbol::Videos;
    case ItemKind::collection:
        return ui::ZaveloSymbol::Collections;
    case ItemKind::folder:
        return ui::ZaveloSymbol::Folder;
    case ItemKind::show:
    case ItemKind::season:
    case ItemKind::episode:
        break;
    }
    return ui::ZaveloSymbol::TvShows;
}

std::optional<ui::BadgeContent> posterBadge(const UserData &userData)
{
    // Watched outranks the count: a played item with 3 unplayed gets the watched badge, an
    // unplayed one gets the count 3, and a count of 0 or none gives no badge.
    if (userData.played)
        return ui::BadgeRules::watched();
    if (userData.unplayedCount.value_or(0) >= 1)
        return ui::BadgeRules::count(*userData.unplayedCount);
    return std::nullopt;
}

std::optional<QString> posterSubtitle(const Item &item, const std::optional<QString> &note, bool episodeStyle)
{
    // A note wins over the texts below, even an empty one, since only its presence is tested.
    if (note)
        return note;
    if (item.kind == ItemKind::collection)
        return collectionCountText(item);
    if (episodeStyle && item.kind == ItemKind::episode)
        return episodeCode(item);
    return std::nullopt;
}

} // namespace

QVariant ItemCardContent::progressValue() const
{
    return optionalValue(progress);
}

QVariant ItemCardContent::posterProgressValue() const
{
    return optionalValue(posterProgress);
}

QVariant ItemCardContent::posterBadgeValue() const
{
    return optionalValue(posterBadge);
}

QVariant ItemCardContent::posterSubtitleValue() const
{
    return optionalValue(posterSubtitle);
}

QVariant ItemCardContent::placeholderSymbolValue() const
{
    // Goes out as a plain int, where the other readers hand over the type they hold.
    return placeholderSymbol ? QVariant(int(*placeholderSymbol)) : QVariant();
}

ItemCardContent itemCardContent(const Item &item, const std::optional<QString> &note, bool episodeStyle)
{
    const bool collection = item.kind == ItemKind::collection;
    const bool episode = item.kind == ItemKind::episode;
    ItemCardContent content;
    content.name = item.name;
    content.seriesTitle = seriesTitle(item);
    content.caption = homeCardCaption(item);
    content.progress = playedFraction(item.userData.position, item.runtime);
    if (!collection) {
        content.posterProgress = content.progress;
        content.posterBadge = posterBadge(item.userData);
    }
    content.posterSubtitle = posterSubtitle(item, note, episodeStyle);
    if (!hasPrimary(item))
        content.placeholderSymbol = kindSymbol(item.kind);
    content.fitsPicture = episodeStyle && episode;
    // A show's resume point belongs to one of its episodes, not to the show the hero plays.
    content.heroActionTitle =
        item.kind == ItemKind::show ? resumeTitle(std::nullopt) : resumeTitle(item.userData.position);
    // Primary comes last and for episodes only, so a backdrop or thumb is preferred to it.
    content.backdropKinds = episode
        ? QStringList{QStringLiteral("backdrop"), QStringLiteral("thumb"), QStringLiteral("primary")}
        : QStringList{QStringLiteral("backdrop"), QStringLiteral("thumb")};
    return content;
}

ItemCardContent ItemCards::content(const QVariant &item, const QVariant &note, bool episodeStyle)
{
    // QML's undefined arrives as an invalid variant and its null as a null one; both mean no note.
    const std::optional<QString> noteText =
        note.isValid() && !note.isNull() ? std::optional(note.toString()) : std::nullopt;
    // A variant that holds no Item yields a default-constructed one, so the card is still filled.
    return itemCardContent(item.value<Item>(), noteText, episodeStyle);
}

} // namespace zavelo
