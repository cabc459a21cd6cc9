#pragma once

#include "core/DownloadState.h"
#include "downloads/DownloadTransport.h"
#include "downloads/HttpTransferSession.h"
#include "downloads/TransferListener.h"
#include "downloads/TransferMover.h"

#include <QObject>
#include <memory>

class QNetworkAccessManager;

namespace zavelo
{

/// The transfer layer: two sessions (one held while the network is metered, one that may use it), the mover
/// between them, and one ordered stream of events. Moves each finished file to its place under the downloads
/// root before the next callback runs.
class BackgroundTransport : public QObject, public DownloadTransport, public TransferListener
{
    Q_OBJECT

public:
    /// The Wi-Fi-only session; the other one is this followed by ".cellular".
    static inline const QString sessionIdentifier = QStringLiteral("dev.brellum.zavelo.downloads");

    struct Options {
        /// The downloads root, where finished files go.
        QString root;
        /// Where the sessions keep their task registries and partial files.
        QString stateFolder;
        QNetworkAccessManager *network = nullptr;
        /// Adds the current access token to an address read back from a registry.
        std::function<QUrl(const QUrl &)> authorize;
        std::chrono::milliseconds transferTimeout{60000};
        /// The network at start, so that transfers of an earlier run do not start on a metered one.
        DownloadNetwork startingNetwork = DownloadNetwork::unrestricted;
        /// Where partial files are written and finished ones moved; absent: the local disk.
        std::shared_ptr<TransferDisk> disk;
    };

    explicit BackgroundTransport(Options options, QObject *parent = nullptr);
    ~BackgroundTransport() override;

    AsyncStream<TransportEvent> events() override;
    Task<> start(QString transferID, QUrl url) override;
    Task<> cancel(QList<QString> itemIDs) override;
    Task<QSet<QString>> activeTransferIDs() override;
    Task<> setAllowsCellular(bool allowed) override;

    /// The network the device has now: the Wi-Fi-only session holds its transfers unless it is unrestricted,
    /// the other one while there is none.
    void setNetwork(DownloadNetwork network);

private:
    void progress(TransferTask &task, qint64 written, qint64 expected) override;
    void waitingForNetwork(TransferTask &task) override;
    void finished(TransferTask &task, int status, const std::optional<QString> &file) override;
    void failed(TransferTask &task, const TransferError &error) override;

    void send(TransportEvent event);
    static Task<> settle(Task<> cancelling, std::shared_ptr<TransferDiskQueue> disk);

    AsyncStream<TransportEvent>::Continuation m_continuation;
    std::function<std::optional<QString>(const QString &)> m_destination;
    /// Shared by both sessions, so that a file moved from one and written by the other keep their order; it outlives
    /// them.
    std::shared_ptr<TransferDiskQueue> m_disk;
    std::unique_ptr<HttpTransferSession> m_wifiSession;
    std::unique_ptr<HttpTransferSession> m_cellularSession;
    std::unique_ptr<TransferMover> m_mover;
};

} // namespace zavelo
