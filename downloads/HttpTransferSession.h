#pragma once

#include "core/StorageError.h"
#include "downloads/HttpTransferTask.h"
#include "downloads/TransferDiskQueue.h"
#include "downloads/TransferSession.h"

#include <QObject>
#include <chrono>
#include <functional>

class QNetworkAccessManager;

namespace zavelo
{

/// A transfer session run inside the process: its tasks stream to partial files in the session's own folder, and
/// its task registry is kept on disk so that a relaunch lists the tasks and goes on with them.
///
/// The registry never holds an access token: addresses are stored without their credential items and `authorize`
/// puts the current token back when a task restarts in a later run.
class HttpTransferSession : public QObject, public TransferSession
{
    Q_OBJECT

public:
    struct Options {
        QString identifier;
        /// Holds "<identifier>.json" (the registry) and the folder "<identifier>" of partial files.
        QString stateFolder;
        QNetworkAccessManager *network = nullptr;
        /// Adds the current credentials to a stored address.
        std::function<QUrl(const QUrl &)> authorize;
        /// How long a request may go without receiving anything before it counts as failed.
        std::chrono::milliseconds transferTimeout{60000};
        /// Where the partial files are written; absent: a queue of the session's own over the local disk.
        std::shared_ptr<TransferDiskQueue> disk;
    };

    HttpTransferSession(Options options, TransferListener &listener, QObject *parent = nullptr);

    const QString &identifier() const
    {
        return m_options.identifier;
    }

    Task<QList<TransferTask *>> allTasks() override;
    void startDownload(const QUrl &url, const QString &transferID) override;
    void resumeDownload(const QByteArray &resumeData, const QString &transferID) override;

    /// Reads the registry left by an earlier run and goes on with its tasks.
    void restore();
    /// While held (the network does not allow this session), running tasks stop keeping their bytes and wait.
    void setHeld(bool held);
    bool isHeld() const
    {
        return m_held;
    }

    /// The address without the items that carry credentials, as it may be written to disk.
    static QUrl withoutCredentials(QUrl url);

    // For the tasks.
    QNetworkAccessManager &network() const
    {
        return *m_options.network;
    }
    TransferListener &listener() const
    {
        return m_listener;
    }
    std::chrono::milliseconds transferTimeout() const
    {
        return m_options.transferTimeout;
    }
    TransferDiskQueue &disk() const
    {
        return *m_options.disk;
    }
    /// Writes the task registry on the disk thread; a failure is logged, and the previous registry stays.
    void saveRegistry() const;
    void taskEnded(HttpTransferTask *task);

private:
    QString registryPath() const;
    QString partFolder() const;
    HttpTransferTask *add(HttpTransferTask::Saved saved, QUrl url);

    Options m_options;
    TransferListener &m_listener;
    QList<HttpTransferTask *> m_tasks;
    bool m_held = false;
};

} // namespace zavelo
