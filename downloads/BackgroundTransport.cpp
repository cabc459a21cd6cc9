#include "downloads/BackgroundTransport.h"

#include "downloads/FileTransferDisk.h"
#include "downloads/TransferTarget.h"

namespace zavelo
{

BackgroundTransport::BackgroundTransport(Options options, QObject *parent)
    : QObject(parent)
    , m_destination(makeDestination(options.root))
    , m_disk(std::make_shared<TransferDiskQueue>(options.disk ? options.disk : std::make_shared<FileTransferDisk>()))
{
    const auto session = [&](const QString &identifier) {
        return std::make_unique<HttpTransferSession>(HttpTransferSession::Options{identifier,
                                                                                  options.stateFolder,
                                                                                  options.network,
                                                                                  options.authorize,
                                                                                  options.transferTimeout,
                                                                                  m_disk},
                                                     *this);
    };
    m_wifiSession = session(sessionIdentifier);
    m_cellularSession = session(sessionIdentifier + QStringLiteral(".cellular"));
    m_mover = std::make_unique<TransferMover>(*m_wifiSession, *m_cellularSession);
    // Only now may callbacks run: the tasks of an earlier run go on, where the network allows them.
    setNetwork(options.startingNetwork);
    m_wifiSession->restore();
    m_cellularSession->restore();
}

BackgroundTransport::~BackgroundTransport()
{
    // The tasks stop without reporting; their registries stay for the next run.
    m_mover.reset();
    m_cellularSession.reset();
    m_wifiSession.reset();
}

AsyncStream<TransportEvent> BackgroundTransport::events()
{
    return m_continuation.stream();
}

Task<> BackgroundTransport::start(QString transferID, QUrl url)
{
    return m_mover->start(std::move(transferID), std::move(url));
}

Task<> BackgroundTransport::cancel(QList<QString> itemIDs)
{
    return settle(m_mover->cancel(std::move(itemIDs)), m_disk);
}

Task<> BackgroundTransport::settle(Task<> cancelling, std::shared_ptr<TransferDiskQueue> disk)
{
    co_await cancelling;
    // A transfer that finished just before its cancel still has its file's move waiting on the disk thread, and
    // the move creates the item's folder: the cancel answers after it, so that the caller's removal comes last.
    co_await disk->settled();
}

Task<QSet<QString>> BackgroundTransport::activeTransferIDs()
{
    return m_mover->activeTransferIDs();
}

Task<> BackgroundTransport::setAllowsCellular(bool allowed)
{
    return m_mover->setAllowsCellular(allowed);
}

void BackgroundTransport::send(TransportEvent event)
{
    // Queued, in order: the download service handles an event after the session's callback has returned, so its
    // reaction (a cancel, a new start) never runs inside a transfer's own bookkeeping.
    QMetaObject::invokeMethod(
        this,
        [this, event = std::move(event)] {
            m_continuation.yield(event);
        },
        Qt::QueuedConnection);
}

void BackgroundTransport::setNetwork(DownloadNetwork network)
{
    m_wifiSession->setHeld(network != DownloadNetwork::unrestricted);
    m_cellularSession->setHeld(network == DownloadNetwork::none);
}

void BackgroundTransport::progress(TransferTask &task, qint64 written, qint64 expected)
{
    if (const auto id = task.taskDescription())
        send(TransportEvent::progress(*id, written, expected));
}

void BackgroundTransport::waitingForNetwork(TransferTask &task)
{
    if (const auto id = task.taskDescription())
        send(TransportEvent::waiting(*id));
}

void BackgroundTransport::finished(TransferTask &task, int status, const std::optional<QString> &file)
{
    const auto id = task.taskDescription();
    if (!id)
        return;
    m_mover->forgetOrigin(*id);
    if (status == 401) {
        send(TransportEvent::unauthorized(*id));
        return;
    }
    if (status < 200 || status > 299 || !file) {
        send(TransportEvent::failed(*id));
        return;
    }
    const auto target = m_destination(*id);
    if (!target) {
        send(TransportEvent::failed(*id));
        return;
    }
    // Queued behind the last pieces of the file, and ahead of its removal by the session.
    m_disk->run(
        [file = *file, target = *target](TransferDisk &disk) {
            return disk.move(file, target);
        },
        [self = QPointer(this), id = *id](const Result<qint64, StorageError> &moved) {
            if (!self)
                return;
            if (!moved)
                self->send(TransportEvent::storageFailed(id, moved.error().description));
            else
                self->send(TransportEvent::finished(id, moved.value()));
        });
}

void BackgroundTransport::failed(TransferTask &task, const TransferError &error)
{
    const auto id = task.taskDescription();
    if (!id || error.kind == TransferError::Kind::cancelled)
        return;
    if (m_mover->restartInterrupted(*id))
        return;
    if (error.kind == TransferError::Kind::storage)
        send(TransportEvent::storageFailed(*id, error.description));
    else
        send(TransportEvent::failed(*id));
}

} // namespace zavelo
