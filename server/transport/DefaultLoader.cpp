#include "server/transport/DefaultLoader.h"

#include "server/transport/NetworkErrorMapping.h"
#include "server/transport/RedirectRule.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslError>
#include <coroutine>
#include <memory>

namespace zavelo
{

namespace
{

using LoadResult = Result<ServerResponse, LoadFailure>;

/// What the wait for a reply learned that the finished reply does not tell by itself.
struct ReplyEnding {
    enum class Abort { none, cancelled, refusedRedirect };

    Abort abort = Abort::none;
    /// The URL that gave the final answer: the request's, or the last redirect target followed.
    QUrl origin;
    QList<QSslError> sslErrors;
};

/// Waits for a reply to finish, judging its redirects and aborting it when the awaiting task is cancelled.
class ReplyAwaiter : public detail::BoundAwaiter
{
public:
    ReplyAwaiter(QNetworkReply *reply, QUrl origin)
        : m_reply(reply)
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
        // Resuming ends this await, and with it m_receiver, inside the reply's signal: nothing here runs after.
        QObject::connect(m_reply, &QNetworkReply::finished, m_receiver.get(), [this] {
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
    ReplyEnding m_ending;
    std::unique_ptr<QObject> m_receiver;
    std::coroutine_handle<> m_waiting;
    CancelRegistration m_onCancel;
};

QByteArray userAgent()
{
    const auto version = QCoreApplication::applicationVersion();
    return version.isEmpty() ? QByteArray("Zavelo") : "Zavelo/" + version.toUtf8();
}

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

LoadResult outcome(QNetworkReply &reply, const ReplyEnding &ending)
{
    if (ending.abort == ReplyEnding::Abort::cancelled)
        return LoadFailure(TransportFailure::cancelled);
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
    const auto body = reply.isOpen() ? reply.readAll() : QByteArray();
    return ServerResponse{status.toInt(), body, ending.origin, reply.rawHeaderPairs()};
}

Task<LoadResult> load(QNetworkAccessManager *manager, ServerRequest request)
{
    QNetworkReply *const reply = send(*manager, request);
    const auto ending = co_await ReplyAwaiter(reply, request.url);
    const auto result = outcome(*reply, ending);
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
