/*
 * Turns the QVariants that QML passes around into the C++ download types and back. Each call
 * unpacks a record, a grouping entry or a show and returns a plain value or another QVariant, and
 * nothing is kept between calls. A menu makes a round trip: `menu` lists the entries, QML sends
 * the chosen action back as a number, and `perform` hands it to the browse actions or the
 * downloads model. A QVariant of another type unpacks to a default-constructed value rather than
 * an error.
 */
#include "screens/downloads/views/DownloadRows.h"

#include "artwork/PreferredArtwork.h"
#include "screens/browse/BrowseModel.h"
#include "screens/browse/ItemActionRunner.h"
#include "screens/downloads/model/DownloadsModel.h"
#include "screens/downloads/views/DownloadMenu.h"
#include "screens/home/ItemContextActions.h"
#include "screens/texts/DownloadTexts.h"

namespace zavelo
{

DownloadRowLook DownloadRows::look(const QVariant &record, bool reservesWidth)
{
    return downloadRowLook(record.value<DownloadRecord>(), reservesWidth);
}

QVariant DownloadRows::item(const QVariant &record)
{
    return QVariant::fromValue(record.value<DownloadRecord>().item);
}

QString DownloadRows::itemID(const QVariant &record)
{
    return record.value<DownloadRecord>().id();
}

QStringList DownloadRows::kinds(DownloadsModel *model, const QVariant &record)
{
    const Item item = record.value<DownloadRecord>().item;
    // Without a model the kinds follow from the item alone, so a row can still ask for pictures.
    const QList<ArtworkKind> kinds = model ? model->artworkKinds(item) : defaultDownloadKinds(item);
    QStringList names;
    for (const ArtworkKind kind : kinds)
        names.append(artworkKindName(kind));
    return names;
}

QString DownloadRows::pinSalt(DownloadsModel *model, const QVariant &record)
{
    // Only finding or losing a stored kind changes the salt; a null model counts as nothing
    // stored.
    const bool stored = model && model->storedKind(record.value<DownloadRecord>().item);
    return stored ? QStringLiteral("-stored") : QStringLiteral("-none");
}

QVariantList DownloadRows::menu(const QVariant &record, BrowseModel *browse, bool reachable)
{
    QVariantList entries;
    for (const DownloadMenuEntry &entry : DownloadMenu::entries(record.value<DownloadRecord>(), browse, reachable))
        entries.append(QVariant::fromValue(entry));
    return entries;
}

bool DownloadRows::perform(DownloadsModel *model, BrowseModel *browse, const QVariant &record, int action)
{
    const DownloadRecord held = record.value<DownloadRecord>();
    // A number that matches no case leaves the switch and returns false.
    switch (ItemMenuAction(action)) {
    case ItemMenuAction::markWatched:
    case ItemMenuAction::markUnwatched:
    case ItemMenuAction::goToShow:
        // The number goes on as it came, so the context actions have to read it as the same
        // ItemMenuAction. Without a browse model nothing happens.
        if (browse)
            browse->actions().contextActions()->perform(QVariant::fromValue(held.item), action);
        return false;
    case ItemMenuAction::download:
        return false;
    case ItemMenuAction::removeDownload:
        remove(model, record);
        return false;
    case ItemMenuAction::cancelDownload:
        // Nothing is cancelled yet: the transfer carries on until the caller, having had its
        // answer, ends it, for which `remove` serves too.
        return true;
    case ItemMenuAction::retryDownload:
        if (model)
            model->retryItem(held.id());
        return false;
    }
    return false;
}

void DownloadRows::remove(DownloadsModel *model, const QVariant &record)
{
    // The task is not awaited, so this returns before the removal has finished and its outcome is
    // not seen here.
    if (model)
        std::ignore = model->service()->remove(record.value<DownloadRecord>().id());
}

bool DownloadRows::entryIsShow(const QVariant &entry)
{
    return entry.value<DownloadGrouping::Entry>().isShow();
}

QVariant DownloadRows::entryRecord(const QVariant &entry)
{
    // Copied into a local because get_if points into the entry, which has to live as long as the
    // pointer is used.
    const auto value = entry.value<DownloadGrouping::Entry>();
    // For a show get_if gives null, and the invalid QVariant returned then reaches QML as
    // undefined.
    if (const auto *record = std::get_if<DownloadRecord>(&value.value))
        return QVariant::fromValue(*record);
    return {};
}

QVariant DownloadRows::entryShow(const QVariant &entry)
{
    const auto value = entry.value<DownloadGrouping::Entry>();
    if (const auto *show = std::get_if<DownloadGrouping::Show>(&value.value))
        return QVariant::fromValue(*show);
    return {};
}

QVariant DownloadRows::detailRoute(const QString &itemID)
{
    return QVariant::fromValue(Route::detail(itemID));
}

QVariant DownloadRows::showRoute(const QString &seriesID)
{
    return QVariant::fromValue(Route::downloadedShow(seriesID));
}

QVariant DownloadRows::seasonRoute(const QString &seriesID, const QVariant &season)
{
    // toLongLong alone would turn undefined into 0 and open season 0; undefined and null become
    // nullopt, the season without a number.
    return QVariant::fromValue(Route::downloadedSeason(
        seriesID,
        season.isValid() && !season.isNull() ? std::optional(season.toLongLong()) : std::nullopt));
}

QString DownloadRows::showName(const QVariant &show)
{
    return show.value<DownloadGrouping::Show>().name;
}

QString DownloadRows::showSeriesID(const QVariant &show)
{
    return show.value<DownloadGrouping::Show>().seriesID;
}

QVariant DownloadRows::showItem(const QVariant &show)
{
    return QVariant::fromValue(show.value<DownloadGrouping::Show>().item);
}

QString DownloadRows::showLine(const QVariant &show)
{
    const auto value = show.value<DownloadGrouping::Show>();
    return groupLine(value.progress, value.episodeCount, value.byteSize);
}

QString DownloadRows::groupName(const QString &title, const QString &line)
{
    // "Season 2" and "4 episodes" give "Season 2, 4 episodes".
    return title + QStringLiteral(", ") + line;
}

} // namespace zavelo
