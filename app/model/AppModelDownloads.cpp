/*
 * Builds the download stack and joins it to the session, the player and the stored positions.
 * wireDownloads makes the planner, the transport and the engine in that order, since each later
 * one uses the earlier, then starts the loop that passes network changes to the engine and the
 * transport, and last creates the downloads model and announces it. The session, player, settings
 * and pending store must exist before it runs. The closures ask the session at the time of each
 * call, so they see the current client and session count.
 */
#include "app/model/AppModel.h"

#include "downloads/BackgroundTransport.h"
#include "downloads/DownloadIndex.h"
#include "downloads/Downloader.h"
#include "platform/AppBackgroundActivity.h"
#include "platform/downloads/JellyfinDownloadPlanner.h"
#include "platform/downloads/NetworkStatusLoop.h"
#include "server/JellyfinClient.h"
#include "server/probes/SystemNetworkMonitor.h"

#include <QDir>
#include <QFileInfo>

namespace zavelo
{

namespace
{

// A failed read and an absent report both come back as no position, so the caller cannot tell them
// apart. The shared pointer keeps the store alive during the read.
Task<std::optional<Duration>> unsentPosition(std::shared_ptr<PendingReportStore> store, QString itemID)
{
    const auto stored = co_await store->report(std::move(itemID));
    if (!stored.ok() || !stored.value())
        co_return std::nullopt;
    co_return stored.value()->position;
}

/// The transfer sessions keep their registries and partial files beside the downloads root, not inside it: the
/// root holds one folder per title and nothing else.
QString transferStateFolder(const QString &root)
{
    // A root of /data/Downloads gives /data/Downloads Transfers.
    const QFileInfo info(root);
    return info.dir().filePath(info.fileName() + QStringLiteral(" Transfers"));
}

} // namespace

/// Lets the download engine start what is queued, while the engine lives.
Task<> pump(QPointer<QObject> engine, DownloadService *service)
{
    // Callers pass the same object twice: the QPointer tells whether the plain service pointer may
    // still be used.
    if (!engine)
        co_return;
    const auto pumping = service->pump();
    co_await pumping.join();
}

DownloadService *AppModel::downloadService() const
{
    return m_downloader.get();
}

void AppModel::pumpDownloads()
{
    // Does nothing until wireDownloads has built the engine. The task is not waited for.
    if (m_downloader)
        std::ignore = pump(m_downloader.get(), m_downloader.get());
}

void AppModel::wireDownloads()
{
    const QPointer<SessionFlow> session(m_session.get());
    const QString root = m_setup.downloadsRoot.value_or(DownloadIndex::defaultRoot());
    DownloadIndex index(root);

    // The first closure lends the session's current client, which the session keeps owning; the
    // second hands over a new client made from the saved login. Both give null once the session is
    // gone.
    m_planner = std::make_unique<JellyfinDownloadPlanner>(
        [session]() -> JellyfinClient * {
            return session ? session->client().get() : nullptr;
        },
        [session]() -> std::unique_ptr<JellyfinClient> {
            return session ? session->makeSavedLoginClient() : nullptr;
        },
        [session] {
            return session && session->signingOut();
        });

    auto makeMonitor =
        m_setup.networkMonitor ? m_setup.networkMonitor : NetworkMonitorFactory(SystemNetworkMonitor::make);
    BackgroundTransport::Options options;
    options.root = root;
    options.stateFolder = transferStateFolder(root);
    options.network = m_setup.network;
    // The plain planner pointer holds because m_planner is declared before m_transport and so is
    // destroyed after it.
    options.authorize = [planner = m_planner.get()](const QUrl &stored) {
        return planner->authorize(stored);
    };
    // Without an injected watch the system's status is known at once; an injected one reports it first thing.
    if (!m_setup.networkMonitor) {
        const auto status = SystemNetworkMonitor::currentStatus();
        options.startingNetwork =
            classifyDownloadNetwork(status.reachable, status.overWiFi, status.overEthernet, status.overCellular);
    }
    m_transport = std::make_unique<BackgroundTransport>(std::move(options));

    m_downloadActivity = std::make_shared<AppBackgroundActivity>(downloadSeasonActivity, m_setup.backgroundTasks);
    // The engine works on parts this model owns. They are declared before it, so they outlive it
    // when the model is destroyed.
    m_downloader = std::make_unique<Downloader>(index, *m_transport, *m_planner, m_downloadActivity.get());
    m_downloader->currentSession = [session] {
        return session ? session->sessionCount() : qint64(0);
    };
    m_downloader->onUnauthorized = [session] {
        // An unauthorized answer outside the ready phase, or during a sign-out, does not reach the
        // session.
        if (session && session->phase() == SessionFlow::Phase::ready && !session->signingOut())
            std::ignore = session->handleUnauthorized();
    };

    const QPointer<QObject> engine(m_downloader.get());
    const QPointer<BackgroundTransport> transport(m_transport.get());
    m_networkStatusLoop = watchNetworkStatus(
        engine,
        [engine, transport](DownloadNetwork network) {
            // The engine is held as a plain QObject pointer, so it is cast back here. It and the
            // transport are checked separately, as either may be gone when a change arrives.
            if (const auto downloader = qobject_cast<Downloader *>(engine.data()))
                downloader->networkChanged(network);
            if (transport)
                transport->setNetwork(network);
        },
        std::move(makeMonitor));

    // The query shares ownership of the pending store, so a read can finish even if the model lets
    // go of it.
    DownloadsQueries queries{
        .unsentPosition =
            [store = m_pending](QString itemID) {
                return unsentPosition(store, std::move(itemID));
            },
        .sessionGeneration =
            [session] {
                return session ? session->sessionCount() : qint64(0);
            },
    };
    auto downloads = m_setup.screens.downloads(m_downloader.get(), m_settings.get(), std::move(queries));
    // The player is the connection's context, so Qt drops the connection when the player is
    // destroyed and the captured pointer is not used after that.
    connect(downloads.get(),
            &AbstractDownloadsModel::playRequested,
            m_player.get(),
            [player = m_player.get()](const DownloadRecord &record, PlaybackStartMode mode) {
                std::ignore = player->playDownloaded(record, mode);
            });
    connect(downloads.get(),
            &AbstractDownloadsModel::playOnlineRequested,
            m_player.get(),
            [player = m_player.get()](const QString &itemID, PlaybackStartMode mode) {
                std::ignore = player->play(itemID, mode);
            });
    connect(downloads.get(), &AbstractDownloadsModel::unauthorized, this, [session] {
        if (session)
            std::ignore = session->handleUnauthorized();
    });
    // Stored and announced only after its signals are connected, so a view that reacts to
    // downloadsChanged finds a model whose requests already reach the player and session.
    m_downloads = std::move(downloads);
    Q_EMIT downloadsChanged();
}

} // namespace zavelo
