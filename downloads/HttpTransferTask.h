#pragma once

#include "core/Result.h"
#include "core/StorageError.h"
#include "downloads/TransferListener.h"
#include "downloads/TransferSession.h"

#include <QObject>
#include <QPointer>

class QNetworkReply;

namespace zavelo
{

class HttpTransferSession;

/// One transfer over HTTP that streams its body into a partial file and, when interrupted (a dropped connection, a
/// body cut short, the network gone), goes on from the bytes it has with a `Range` request. A resume is accepted
/// only as 206 with a `Content-Range` that starts at those bytes; anything else starts the file over.
///
/// The file work runs on the session's disk thread, in order; the task counts a byte as received once it is
/// written, and reads no more of the body while a few MiB wait for the disk.
class HttpTransferTask : public QObject, public TransferTask
{
    Q_OBJECT

public:
    /// What the session keeps of a task across launches. `url` holds no access token.
    struct Saved {
        QString transferID;
        QUrl url;
        QString partFile;
        QByteArray validator;
    };

    HttpTransferTask(HttpTransferSession &session, Saved saved, QUrl url);
    ~HttpTransferTask() override;

    std::optional<QString> taskDescription() const override;
    std::optional<QUrl> originalURL() const override;
    bool isActive() const override;
    void cancel() override;
    Task<std::optional<QByteArray>> cancelProducingResumeData() override;
    bool isComplete() const override;

    const Saved &saved() const
    {
        return m_saved;
    }
    /// Starts, or goes on after a hold, unless the session holds its transfers.
    void resume();
    /// Stops the running request, keeping the bytes, until `resume`.
    void hold();

    static QByteArray encodeResumeData(const Saved &saved, const QUrl &url);
    static std::optional<std::pair<Saved, QUrl>> decodeResumeData(const QByteArray &data);

private:
    enum class Phase { created, running, waiting, completed, cancelled };
    enum class Stop { none, hold, cancel, keepForResume, restart, storage };

    /// Opens the partial file; `request` follows from the bytes it holds.
    void openPartFile();
    void request(const Result<qint64, StorageError> &opened);
    void writeChunk(const QByteArray &chunk);
    void written(qint64 size, const std::optional<StorageError> &failure);
    /// Asks the disk thread for work whose answer nobody waits for; it still runs in its turn.
    template<class Work>
    void onDisk(Work work);
    /// Asks the disk thread for work whose answer comes to `answer` unless the task has gone or moved on to
    /// another attempt meanwhile.
    template<class Work, class Answer>
    void onDisk(Work work, Answer answer);

    void onHeaders();
    void onData();
    void onFinished();
    /// Once the body has ended and every piece of it is written: what the answer was.
    void concludeWhenWritten();
    void finish(const std::optional<TransferError> &error);
    /// The connection broke off: try again from the bytes received, unless attempts keep bringing nothing.
    void interrupted(const TransferError &error);
    bool acceptsResume(int status) const;
    void startOver();
    void abortWith(Stop reason);

    HttpTransferSession &m_session;
    Saved m_saved;
    /// The address with its token, for this run only.
    QUrl m_url;
    Phase m_phase = Phase::created;
    QPointer<QNetworkReply> m_reply;
    /// Counts the runs of the request; answers of the disk for an earlier one only land in the file.
    quint64 m_attempt = 0;
    /// Bytes written to the partial file.
    qint64 m_received = 0;
    /// Bytes read from the body and not yet written.
    qint64 m_queued = 0;
    /// What `m_received` was at the last progress report.
    qint64 m_reported = 0;
    /// The body has ended; how, once the disk has taken the rest of it.
    bool m_bodyEnded = false;
    std::optional<QString> m_bodyError;
    /// What the partial file held when the current attempt started.
    qint64 m_receivedAtStart = 0;
    /// Attempts in a row that ended without bringing a byte.
    int m_fruitless = 0;
    qint64 m_expected = -1;
    /// The body comes in chunks, whose last one marks its end.
    bool m_chunked = false;
    bool m_headersSeen = false;
    int m_status = 0;
    bool m_discardBody = false;
    bool m_notMedia = false;
    Stop m_stop = Stop::none;
    QString m_storageProblem;
    bool m_failed = false;
};

} // namespace zavelo
