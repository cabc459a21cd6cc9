#include "app/model/AppModel.h"

#include "platform/downloads/JellyfinDownloadPlanner.h"
#include "platform/downloads/NetworkPathLoop.h"
#include "app/model/AppModelTasks.h"
#include "platform/AppBackgroundActivity.h"
#include "downloads/BackgroundTransport.h"
#include "downloads/DownloadIndex.h"
#include "downloads/Downloader.h"
#include "server/probes/SystemDevicePathMonitor.h"

#include <QDir>
#include <QFileInfo>

namespace zavelo
{

namespace
{

Task<> playDownloadedCopy(QPointer<AppModel> model, DownloadRecord record, PlaybackStartMode mode)
{
    if (!model)
        co_return;
    const auto request = model->playDownloaded(std::move(record), mode);
    co_await request.join();
}

Task<> playOnline(QPointer<AppModel> model, QString itemID, PlaybackStartMode mode)
{
    if (!model)
        co_return;
    const auto request = model->play(std::move(itemID), mode);
    co_await request.join();
}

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
    const QFileInfo info(root);
    return info.dir().filePath(info.fileName() + QStringLiteral(" Transfers"));
}

} // namespace

DownloadService *AppModel::downloadService() const
{
    return m_downloader.get();
}

void AppModel::wireDownloads()
{
    const QPointer<AppModel> self(this);
    const QString root = m_setup.downloadsRoot.value_or(DownloadIndex::defaultRoot());
    DownloadIndex index(root);

    m_planner = std::make_unique<JellyfinDownloadPlanner>(
        [self]() -> JellyfinClient * {
            return self ? self->m_client.get() : nullptr;
        },
        [self]() -> std::unique_ptr<JellyfinClient> {
            return self ? self->makeSavedLoginClient() : nullptr;
        },
        [self] {
            return self && self->m_signingOut;
        });

    auto makeMonitor =
        m_setup.pathMonitor ? m_setup.pathMonitor : DevicePathMonitorFactory(SystemDevicePathMonitor::make);
    BackgroundTransport::Options options;
    options.root = root;
    options.stateFolder = transferStateFolder(root);
    options.network = m_setup.network;
    options.authorize = [planner = m_planner.get()](const QUrl &stored) {
        return planner->authorize(stored);
    };
    // Without an injected watch the system's path is known at once; an injected one reports it first thing.
    if (!m_setup.pathMonitor) {
        const auto path = SystemDevicePathMonitor::currentPath();
        options.startingNetwork =
            classifyDownloadNetwork(path.satisfied, path.usesWiFi, path.usesWiredEthernet, path.usesCellular);
    }
    m_transport = std::make_unique<BackgroundTransport>(std::move(options));

    m_downloadActivity = std::make_shared<AppBackgroundActivity>(downloadSeasonActivity, m_setup.backgroundTasks);
    m_downloader = std::make_unique<Downloader>(index, *m_transport, *m_planner, m_downloadActivity.get());
    m_downloader->currentSession = [self] {
        return self ? self->m_sessionCount : qint64(0);
    };
    m_downloader->onUnauthorized = [self] {
        if (self)
            std::ignore = tearDownRejected(self, self->m_sessionCount, [](const AppModel &model) {
                return model.phase() == AppModel::Phase::ready && !model.signingOut();
            });
    };

    const QPointer<QObject> engine(m_downloader.get());
    const QPointer<BackgroundTransport> transport(m_transport.get());
    m_networkPathLoop = watchNetworkPath(
        engine,
        [engine, transport](DownloadNetwork network) {
            if (const auto downloader = qobject_cast<Downloader *>(engine.data()))
                downloader->networkChanged(network);
            if (transport)
                transport->setNetwork(network);
        },
        std::move(makeMonitor));

    auto downloads = m_setup.screens.downloads(m_downloader.get(), m_settings.get());
    downloads->setPlay([self](DownloadRecord record, PlaybackStartMode mode) {
        std::ignore = playDownloadedCopy(self, std::move(record), mode);
    });
    downloads->setPlayOnline([self](QString itemID, PlaybackStartMode mode) {
        if (self)
            std::ignore = playOnline(self, std::move(itemID), mode);
    });
    downloads->setUnsentPosition([store = m_pending](QString itemID) {
        return unsentPosition(store, std::move(itemID));
    });
    downloads->setSessionGeneration([self] {
        return self ? self->m_sessionCount : qint64(0);
    });
    downloads->setOnUnauthorized([self] {
        if (self)
            std::ignore = tearDownRejected(self, self->m_sessionCount);
    });
    m_downloads = std::move(downloads);
    Q_EMIT downloadsChanged();
}

} // namespace zavelo
