#include "server/transport/DefaultLoader.h"

#include "server/transport/NetworkErrorMapping.h"
#include "server/transport/RedirectRule.h"

#include "core/UserAgent.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslError>
#include <QTimer>
#include <coroutine>
#include <memory>

namespace zavelo
{

namespace
{

using LoadResult = Result<ServerResponse, LoadFailure>;

/// The largest answer body accepted. The episodes of a folder with 20,000 of them, with paths, overviews and every
/// member Jellyfin adds by default, the largest answer a real library gives, come to about 46 MB; this leaves room
/// for nearly three times that and still bounds what a broken or hostile server can make us hold. A larger answer
/// fails as `unreachable` as soon as its size shows, without keeping the rest of it.
constexpr qint64 largestAnswer = 128 * 1024 * 1024;

/// Qt's transfer timeout restarts with every byte, so a server trickling bytes would hold a request open for ever:
/// every request also ends by this many times its timeout (60 s for the usual 20 s), failing as `timedOut`.
constexpr int deadlineInTimeouts = 3;

/// What the wait for a reply learned that the finished reply does not tell by itself.
struct ReplyEnding {
    enum class Abort { none, cancelled, refusedRedirect, tooLarge, pastDeadline };

    Abort abort = Abort::none;
    /// The URL that gave the final answer: the request's, or the last redirect target followed.
    QUrl origin;
    QList<QSslError> sslErrors;
    /// The body read so far; the rest is still in the reply.
    QByteArray body;
};

/// Waits for a reply to finish, judging its redirects, taking its body as it arrives, and aborting it when the
/// awaiting task is cancelled, the body grows past `limit` or the deadline passes.
class ReplyAwaiter : public detail::BoundAwaiter
{
public:
    ReplyAwaiter(QNetworkReply *reply, QUrl origin, qint64 limit, std::chrono::milliseconds deadline)
        : m_reply(reply)
        , m_limit(limit)
        , m_deadline(deadline)
    {
        m_ending.origin = std::move(origin);
    }

    bool await_ready() const
    {
        return m_reply->isFinished();
    }
    bool await_suspend(std::coroutine_handle<> passed)
    {
        m_waiting = suspending(passed);
        if (token().isCancelled()) {
            abort(ReplyEnding::Abort::cancelled);
            return false;
        }
        m_receiver = std::make_unique<QObject>();
        QObject::connect(m_reply, &QNetworkReply::redirected, m_receiver.get(), [this](const QUrl &target) {
            judge(target);
        });
        QObject::connect(m_reply, &QNetworkReply::sslErrors, m_receiver.get(), [this](const QList<QSslError> &errors) {
            m_ending.sslErrors = errors;
        });
        QObject::connect(m_reply, &QNetworkReply::metaDataChanged, m_receiver.get(), [this] {
            announced();
        });
        QObject::connect(m_reply, &QNetworkReply::readyRead, m_receiver.get(), [this] {
            take();
        });
        QTimer::singleShot(m_deadline, m_receiver.get(), [this] {
            abort(ReplyEnding::Abort::pastDeadline);
        });
        // Resuming ends this await, and with it m_receiver, inside the reply's signal: nothing here runs after.
        QObject::connect(m_reply, &QNetworkReply::finished, m_receiver.get(), [this] {
            m_waiting.resume();
        });
        // A manager that goes deletes its replies without finishing them; the wait ends then too, or the tasks
        // awaiting it would never end and never be freed.
        QObject::connect(m_reply, &QObject::destroyed, m_receiver.get(), [this] {
            m_ending.abort = ReplyEnding::Abort::cancelled;
            m_waiting.resume();
        });
        m_onCancel = token().onCancel([this] {
            abort(ReplyEnding::Abort::cancelled);
        });
        return true;
    }
    ReplyEnding await_resume()
    {
        return std::move(m_ending);
    }

private:
    /// An announced length past the limit ends the request before any of the body is read; one within it is
    /// reserved at once, so the body is never copied while it grows.
    void announced()
    {
        const auto length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        if (!length.isValid())
            return;
        if (length.toLongLong() > m_limit) {
            abort(ReplyEnding::Abort::tooLarge);
            return;
        }
        m_ending.body.reserve(length.toLongLong());
    }

    /// Reading as the bytes come keeps Qt's own buffer small: only the body that is kept takes memory.
    void take()
    {
        if (m_ending.body.size() + m_reply->bytesAvailable() > m_limit) {
            abort(ReplyEnding::Abort::tooLarge);
            return;
        }
        m_ending.body.append(m_reply->readAll());
    }

    void judge(const QUrl &target)
    {
        if (!isAllowedRedirect(m_ending.origin, target)) {
            abort(ReplyEnding::Abort::refusedRedirect);
            return;
        }
        m_ending.origin = target;
        Q_EMIT m_reply->redirectAllowed();
    }

    /// Qt finishes an aborted reply inside abort(), so this may end the await.
    void abort(ReplyEnding::Abort why)
    {
        m_ending.abort = why;
        m_reply->abort();
    }

    QNetworkReply *m_reply;
    qint64 m_limit;
    std::chrono::milliseconds m_deadline;
    ReplyEnding m_ending;
    std::unique_ptr<QObject> m_receiver;
    std::coroutine_handle<> m_waiting;
    CancelRegistration m_onCancel;
};

QNetworkReply *send(QNetworkAccessManager &manager, const ServerRequest &request)
{
    QNetworkRequest networkRequest(request.url);
    for (const auto &[name, value] : request.headers)
        networkRequest.setRawHeader(name, value);
    if (request.header("User-Agent").isEmpty())
        networkRequest.setRawHeader("User-Agent", userAgent());
    networkRequest.setTransferTimeout(int(request.timeout.count()));
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    // Qt reads the body of a HEAD answer only for its own HEAD operation; a custom "HEAD" would wait for one.
    if (request.method == "HEAD" && !request.body)
        return manager.head(networkRequest);
    if (request.body)
        return manager.sendCustomRequest(networkRequest, request.method, *request.body);
    return manager.sendCustomRequest(networkRequest, request.method);
}

LoadResult outcome(QNetworkReply &reply, ReplyEnding ending, qint64 limit)
{
    if (ending.abort == ReplyEnding::Abort::cancelled)
        return LoadFailure(TransportFailure::cancelled);
    if (ending.abort == ReplyEnding::Abort::pastDeadline)
        return LoadFailure(TransportFailure::timedOut);
    // Not the network's fault: the server answered, with more than any answer of ours can be.
    if (ending.abort == ReplyEnding::Abort::tooLarge)
        return LoadFailure(ZaveloError::unreachable());
    const auto error = reply.error();
    // Qt also reports an HTTP error status as an error (404 as ContentNotFoundError). Only its connection and
    // proxy errors, numbered below ContentAccessDenied, mean that no complete answer came.
    const bool broken = error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied
        && ending.abort != ReplyEnding::Abort::refusedRedirect;
    if (broken)
        return LoadFailure(transportFailure(error, ending.sslErrors));
    const auto status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        return LoadFailure(error == QNetworkReply::NoError ? TransportFailure::badServerResponse
                                                           : transportFailure(error, ending.sslErrors));
    }
    // An aborted reply (a refused redirect) is closed; Qt keeps no body of a redirect anyway.
    if (reply.isOpen()) {
        if (ending.body.size() + reply.bytesAvailable() > limit)
            return LoadFailure(ZaveloError::unreachable());
        ending.body.append(reply.readAll());
    }
    return ServerResponse{status.toInt(), std::move(ending.body), ending.origin, reply.rawHeaderPairs()};
}

Task<LoadResult> load(QNetworkAccessManager *manager, ServerRequest request)
{
    const QPointer<QNetworkReply> reply = send(*manager, request);
    auto ending = co_await ReplyAwaiter(reply, request.url, largestAnswer, request.timeout * deadlineInTimeouts);
    if (!reply)
        co_return LoadFailure(TransportFailure::cancelled);
    const auto result = outcome(*reply, std::move(ending), largestAnswer);
    // This may run inside the reply's finished signal, where Qt does not allow deleting it.
    reply->deleteLater();
    co_return result;
}

} // namespace

Loader defaultLoader(QNetworkAccessManager &manager)
{
    return [manager = &manager](ServerRequest request) {
        return load(manager, std::move(request));
    };
}

} // namespace zavelo
