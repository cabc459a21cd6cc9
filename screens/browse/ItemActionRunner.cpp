#include "screens/browse/ItemActionRunner.h"

#include "core/Playability.h"
#include "core/async/Done.h"
#include "core/contracts/MediaLibrary.h"
#include "screens/browse/BrowseNavigator.h"
#include "screens/browse/ItemMenuDownload.h"
#include "screens/browse/NoticeCentre.h"
#include "screens/downloads/AbstractDownloadsModel.h"
#include "screens/home/ItemContextActions.h"
#include "screens/texts/ErrorTexts.h"

#include <algorithm>

namespace zavelo
{

namespace
{

bool isPlayableKind(ItemKind kind)
{
    return kind == ItemKind::movie || kind == ItemKind::video || kind == ItemKind::episode;
}

} // namespace

ItemActionRunner::ItemActionRunner(std::shared_ptr<MediaLibrary> library,
                                   BrowseNavigator *navigator,
                                   NoticeCentre *notices,
                                   std::function<Task<>(QString)> afterWatchedSaved,
                                   QObject *parent)
    : QObject(parent)
    , m_library(std::move(library))
    , m_navigator(navigator)
    , m_notices(notices)
    , m_afterWatchedSaved(std::move(afterWatchedSaved))
{
    // A menu entry chosen after the runner went does nothing.
    const QPointer<ItemActionRunner> self(this);
    ItemContextActions::Hooks hooks;
    hooks.setWatched = [self](Item item, bool watched) {
        return self ? self->setWatched(std::move(item), watched) : done();
    };
    hooks.goToShow = [self](Item item) {
        if (self)
            self->m_navigator->goToShow(item);
    };
    hooks.startDownload = [self](Item item) {
        return self ? self->startDownload(std::move(item)) : done();
    };
    hooks.downloadState = [self](QString itemID) -> std::optional<ui::DownloadButtonState> {
        const auto *downloads = self ? self->m_navigator->downloads() : nullptr;
        if (!downloads)
            return std::nullopt;
        return itemMenuDownload(downloads->records(), itemID);
    };
    m_contextActions = std::make_unique<ItemContextActions>(std::move(hooks));
}

ItemActionRunner::~ItemActionRunner() = default;

ItemContextActions *ItemActionRunner::contextActions() const
{
    return m_contextActions.get();
}

Task<> ItemActionRunner::playOrOpen(Item item)
{
    switch (item.kind) {
    case ItemKind::collection:
        m_navigator->push(Route::collection(item.id));
        return done();
    case ItemKind::folder:
        m_navigator->push(Route::folder(item.id, item.name));
        return done();
    case ItemKind::season:
        return done();
    default:
        return quickPlay(std::move(item));
    }
}

Task<> ItemActionRunner::playIfPlayable(Item item)
{
    if (!isPlayableKind(item.kind))
        return done();
    return quickPlay(std::move(item));
}

Task<> ItemActionRunner::quickPlay(Item item)
{
    return runQuickPlay(this, std::move(item));
}

void ItemActionRunner::startQuickPlay(const QVariant &item)
{
    if (item.canConvert<Item>())
        std::ignore = quickPlay(item.value<Item>());
}

void ItemActionRunner::play(const Item &item, PlaybackStartMode mode)
{
    Q_EMIT playRequested(item, mode);
}

Task<> ItemActionRunner::runQuickPlay(QPointer<ItemActionRunner> runner, Item item)
{
    // Any later quick play makes this one's show lookup stale.
    const qint64 request = ++runner->m_quickPlays;
    const auto startedOn = runner->m_navigator->destination();
    if (item.kind != ItemKind::show) {
        Q_EMIT runner->playRequested(item, PlaybackStartMode::resume);
        co_return;
    }
    const auto library = runner->m_library;
    const auto next = co_await library->fetchNextEpisode(item.id);
    if (!runner || runner->m_quickPlays != request)
        co_return;
    if (next.ok() && !next.value().isEmpty()) {
        Q_EMIT runner->playRequested(next.value().first(), PlaybackStartMode::resume);
    } else if (!next.ok() && next.error() == ZaveloError::unauthorized()) {
        Q_EMIT runner->unauthorized();
    } else {
        // Nothing to continue, or the lookup failed: the user lands on the show's page.
        runner->m_navigator->push(Route::detail(item.id), startedOn);
    }
}

Task<> ItemActionRunner::setWatched(Item item, bool watched)
{
    return runSetWatched(this, std::move(item), watched);
}

Task<> ItemActionRunner::runSetWatched(QPointer<ItemActionRunner> runner, Item item, bool watched)
{
    const UserData wanted{watched, std::nullopt, item.userData.unplayedCount};
    // Quick toggles of one title overlap: a failed save puts back what the server last confirmed, not the state
    // its own toggle found on screen, which may be an earlier toggle's unconfirmed value.
    const qint64 serial = ++runner->m_watchedSerial;
    auto &saves = runner->m_watchedSaves[item.id];
    if (saves.running.isEmpty())
        saves.confirmed = item.userData;
    saves.running.append(serial);
    Q_EMIT runner->userDataChanged(wanted, item.id);

    const auto library = runner->m_library;
    const auto saved = co_await library->setPlayed(item.id, watched);
    if (!runner)
        co_return;
    auto &after = runner->m_watchedSaves[item.id];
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
        runner->m_watchedSaves.remove(item.id);

    if (!saved.ok()) {
        if (!laterRunning)
            Q_EMIT runner->userDataChanged(confirmed, item.id);
        if (runner)
            runner->m_notices->showError(saved.error(), {});
        co_return;
    }
    // A later toggle failed first and put back what was confirmed then; this save is the server's state now.
    if (restoredBefore && !laterRunning)
        Q_EMIT runner->userDataChanged(confirmed, item.id);
    const auto afterSaved = runner->m_afterWatchedSaved;
    co_await afterSaved(item.id);
}

Task<> ItemActionRunner::startDownload(Item item)
{
    return runStartDownload(this, std::move(item));
}

Task<> ItemActionRunner::runStartDownload(QPointer<ItemActionRunner> runner, Item item)
{
    if (!runner->m_navigator->downloads() || runner->m_downloadReads.contains(item.id))
        co_return;
    const auto token = QUuid::createUuid();
    runner->m_downloadReads.insert(item.id, token);
    const auto cancel = co_await currentToken();
    const auto counts = [&runner, &item, &token, &cancel] {
        return runner && runner->m_downloadReads.value(item.id) == token && !cancel.isCancelled();
    };
    const auto fail = [&runner, &item](const ZaveloError &error) {
        if (error == ZaveloError::unauthorized())
            runner->m_downloadReads.clear();
        runner->m_notices->showError(error, [weak = runner, item] {
            if (weak)
                std::ignore = weak->startDownload(item);
        });
    };
    const auto endRead = [&runner, &item, &token] {
        if (runner && runner->m_downloadReads.value(item.id) == token)
            runner->m_downloadReads.remove(item.id);
    };

    const auto library = runner->m_library;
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
        runner->setMenuUnsupported(UnsupportedDownload{title, UnsupportedDownload::Reason::cannotPlay});
        endRead();
        co_return;
    }
    switch (playbackRoute(detail.sources.first()).kind()) {
    case PlaybackRoute::Kind::remux:
        runner->setMenuUnsupported(UnsupportedDownload{title, UnsupportedDownload::Reason::streamOnly});
        break;
    case PlaybackRoute::Kind::unplayable:
        runner->setMenuUnsupported(UnsupportedDownload{title, UnsupportedDownload::Reason::cannotPlay});
        break;
    case PlaybackRoute::Kind::direct: {
        const auto *downloads = runner->m_navigator->downloads();
        DownloadService *service = downloads ? downloads->service() : nullptr;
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

const std::optional<UnsupportedDownload> &ItemActionRunner::menuUnsupported() const
{
    return m_menuUnsupported;
}

void ItemActionRunner::clearMenuUnsupported()
{
    setMenuUnsupported(std::nullopt);
}

void ItemActionRunner::setMenuUnsupported(const std::optional<UnsupportedDownload> &unsupported)
{
    if (m_menuUnsupported == unsupported)
        return;
    m_menuUnsupported = unsupported;
    Q_EMIT menuUnsupportedChanged();
}

QVariant ItemActionRunner::menuUnsupportedValue() const
{
    return m_menuUnsupported ? QVariant::fromValue(*m_menuUnsupported) : QVariant();
}

} // namespace zavelo
