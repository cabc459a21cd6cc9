#pragma once

#include "downloads/TransferDelegate.h"
#include "downloads/TransferSession.h"

#include <QFile>
#include <QObject>
#include <QPointer>

class QNetworkReply;

namespace zavelo
{

class HttpTransferSession;

/// One transfer over HTTP that streams its body into a partial file and, when interrupted (a dropped connection, a
/// body cut short, the network gone), goes on from the bytes it has with a `Range` request. A resume is accepted
/// only as 206 with a `Content-Range` that starts at those bytes; anything else starts the file over.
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

    void onHeaders();
    void onData();
    void onFinished();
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
    QFile m_file;
    qint64 m_received = 0;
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
