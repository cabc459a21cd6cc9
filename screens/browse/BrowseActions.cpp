#include "screens/browse/BrowseModel.h"

#include "core/Playability.h"
#include "core/async/Done.h"
#include "screens/browse/texts/ErrorTexts.h"

namespace zavelo
{

namespace
{

bool isPlayableKind(ItemKind kind)
{
    return kind == ItemKind::movie || kind == ItemKind::video || kind == ItemKind::episode;
}

} // namespace

Task<> BrowseModel::playOrOpen(Item item)
{
    switch (item.kind) {
    case ItemKind::collection:
        push(Route::collection(item.id));
        return done();
    case ItemKind::folder:
        push(Route::folder(item.id, item.name));
        return done();
    case ItemKind::season:
        return done();
    default:
        return quickPlay(std::move(item));
    }
}

Task<> BrowseModel::playIfPlayable(Item item)
{
    if (!isPlayableKind(item.kind))
        return done();
    return quickPlay(std::move(item));
}

Task<> BrowseModel::quickPlay(Item item)
{
    return runQuickPlay(this, std::move(item));
}

void BrowseModel::play(const Item &item, PlaybackStartMode mode)
{
    Q_EMIT playRequested(item, mode);
}

void BrowseModel::startQuickPlay(const QVariant &item)
{
    if (item.canConvert<Item>())
        std::ignore = quickPlay(item.value<Item>());
}

Task<> BrowseModel::runQuickPlay(QPointer<BrowseModel> model, Item item)
{
    // Any later quick play makes this one's show lookup stale.
    const qint64 request = ++model->m_quickPlays;
    const auto startedOn = model->m_destination;
    if (item.kind != ItemKind::show) {
        Q_EMIT model->playRequested(item, PlaybackStartMode::resume);
        co_return;
    }
    const auto library = model->m_library;
    const auto next = co_await library->fetchNextEpisode(item.id);
    if (!model || model->m_quickPlays != request)
        co_return;
    if (next.ok() && !next.value().isEmpty()) {
        Q_EMIT model->playRequested(next.value().first(), PlaybackStartMode::resume);
    } else if (!next.ok() && next.error() == ZaveloError::unauthorized()) {
        Q_EMIT model->unauthorized();
    } else {
        // Nothing to continue, or the lookup failed: the user lands on the show's page.
        model->push(Route::detail(item.id), startedOn);
    }
}

Task<> BrowseModel::setWatched(Item item, bool watched)
{
    return runSetWatched(this, std::move(item), watched);
}

Task<> BrowseModel::runSetWatched(QPointer<BrowseModel> model, Item item, bool watched)
{
    const UserData wanted{watched, std::nullopt, item.userData.unplayedCount};
    // Quick toggles of one title overlap: a failed save puts back what the server last confirmed, not the state
    // its own toggle found on screen, which may be an earlier toggle's unconfirmed value.
    const qint64 serial = ++model->m_watchedSerial;
    auto &saves = model->m_watchedSaves[item.id];
    if (saves.running.isEmpty())
        saves.confirmed = item.userData;
    saves.running.append(serial);
    model->applyUserData(wanted, item.id, true, 0);

    const auto library = model->m_library;
    const auto saved = co_await library->setPlayed(item.id, watched);
    if (!model)
        co_return;
    auto &after = model->m_watchedSaves[item.id];
    after.running.removeOne(serial);
    if (saved.ok())
        after.confirmed = wanted;
    const bool laterRunning = std::any_of(after.running.begin(), after.running.end(), [serial](qint64 other) {
        return other > serial;
    });
    const auto confirmed = after.confirmed;
    const bool restoredBefore = after.restored;
    if (!saved.ok() && !laterRunning)
        after.restored = true;
    if (after.running.isEmpty())
        model->m_watchedSaves.remove(item.id);

    if (!saved.ok()) {
        if (!laterRunning)
            model->applyUserData(confirmed, item.id, true, 0);
        model->showNotice(errorMessage(saved.error()), saved.error(), {});
        co_return;
    }
    // A later toggle failed first and put back what was confirmed then; this save is the server's state now.
    if (restoredBefore && !laterRunning)
        model->applyUserData(confirmed, item.id, true, 0);
    const auto discard = model->m_discardPendingReport;
    co_await discard(item.id);
    if (model)
        co_await model->refresh(false, true);
}

Task<> BrowseModel::startDownload(Item item)
{
    return runStartDownload(this, std::move(item));
}

Task<> BrowseModel::runStartDownload(QPointer<BrowseModel> model, Item item)
{
    if (!model->m_downloads || model->m_downloadReads.contains(item.id))
        co_return;
    const auto token = QUuid::createUuid();
    model->m_downloadReads.insert(item.id, token);
    const auto cancel = co_await currentToken();
    const auto counts = [&model, &item, &token, &cancel] {
        return model && model->m_downloadReads.value(item.id) == token && !cancel.isCancelled();
    };
    const auto fail = [&model, &item](const ZaveloError &error) {
        if (error == ZaveloError::unauthorized())
            model->m_downloadReads.clear();
        model->showNotice(errorMessage(error), error, [weak = model, item] {
            if (weak)
                std::ignore = weak->startDownload(item);
        });
    };
    const auto endRead = [&model, &item, &token] {
        if (model && model->m_downloadReads.value(item.id) == token)
            model->m_downloadReads.remove(item.id);
    };

    const auto library = model->m_library;
    const auto read = co_await library->fetchItemDetail(item.id);
    if (!counts()) {
        endRead();
        co_return;
    }
    if (!read.ok()) {
        fail(read.error());
        endRead();
        co_return;
    }
    const auto &detail = read.value();
    const auto &title = detail.item;
    if (!isPlayableKind(title.kind) || detail.sources.isEmpty()) {
        model->setMenuUnsupported(UnsupportedDownload{title, UnsupportedDownload::Reason::cannotPlay});
        endRead();
        co_return;
    }
    switch (playbackRoute(detail.sources.first()).kind()) {
    case PlaybackRoute::Kind::remux:
        model->setMenuUnsupported(UnsupportedDownload{title, UnsupportedDownload::Reason::streamOnly});
        break;
    case PlaybackRoute::Kind::unplayable:
        model->setMenuUnsupported(UnsupportedDownload{title, UnsupportedDownload::Reason::cannotPlay});
        break;
    case PlaybackRoute::Kind::direct: {
        DownloadService *service = model->m_downloads ? model->m_downloads->service() : nullptr;
        if (!service)
            break;
        const auto started = co_await service->download(title);
        if (!started.ok() && counts())
            fail(started.error());
        break;
    }
    }
    endRead();
}

bool BrowseModel::hasDownloads() const
{
    return downloadsOffered();
}

} // namespace zavelo
