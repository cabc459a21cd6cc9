#include "artwork/ArtworkLoader.h"

#include "server/transport/RedirectRule.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <coroutine>
#include <memory>

namespace zavelo
{

namespace
{

/// Waits for a reply, keeping its body up to the limit, aborting it past the limit, on a refused redirect, past
/// the deadline or when the awaiting task is cancelled.
class BodyAwaiter : public detail::BoundAwaiter
{
public:
    BodyAwaiter(QNetworkReply *reply, std::chrono::milliseconds deadline)
        : m_reply(reply)
        , m_origin(reply->url())
        , m_deadline(deadline)
    {
    }

    bool await_ready() const
    {
        return m_reply->isFinished();
    }
    bool await_suspend(std::coroutine_handle<> passed)
    {
        m_waiting = suspending(passed);
        if (token().isCancelled()) {
            refuse();
            return false;
        }
        m_receiver = std::make_unique<QObject>();
        QObject::connect(m_reply, &QNetworkReply::redirected, m_receiver.get(), [this](const QUrl &target) {
            if (!isAllowedRedirect(m_origin, target)) {
                refuse();
                return;
            }
            m_origin = target;
            Q_EMIT m_reply->redirectAllowed();
        });
        QObject::connect(m_reply, &QNetworkReply::metaDataChanged, m_receiver.get(), [this] {
            const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
            if (length.isValid() && length.toLongLong() > artworkByteLimit)
                refuse();
        });
        QObject::connect(m_reply, &QNetworkReply::readyRead, m_receiver.get(), [this] {
            take();
        });
        QTimer::singleShot(m_deadline, m_receiver.get(), [this] {
            refuse();
        });
        // Resuming ends this await, and with it m_receiver, inside the reply's signal: nothing here runs after.
        QObject::connect(m_reply, &QNetworkReply::finished, m_receiver.get(), [this] {
            m_waiting.resume();
        });
        m_onCancel = token().onCancel([this] {
            refuse();
        });
        return true;
    }
    std::optional<QByteArray> await_resume()
    {
        if (!m_refused)
            take();
        if (m_refused || m_reply->error() != QNetworkReply::NoError)
            return std::nullopt;
        // A file: URL has no status; any other answer must be a success.
        const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299))
            return std::nullopt;
        return std::move(m_body);
    }

private:
    /// Moves what arrived into the body, so that the reply buffers no more than one chunk.
    void take()
    {
        if (m_refused)
            return;
        if (m_body.size() + m_reply->bytesAvailable() > artworkByteLimit) {
            refuse();
            return;
        }
        m_body += m_reply->readAll();
    }

    /// Qt finishes an aborted reply inside abort(), so this may end the await.
    void refuse()
    {
        m_refused = true;
        m_body.clear();
        m_reply->abort();
    }

    QNetworkReply *m_reply;
    QUrl m_origin;
    std::chrono::milliseconds m_deadline;
    QByteArray m_body;
    bool m_refused = false;
    std::unique_ptr<QObject> m_receiver;
    std::coroutine_handle<> m_waiting;
    CancelRegistration m_onCancel;
};

Task<std::optional<QByteArray>> load(QNetworkAccessManager *manager, QUrl url, std::chrono::milliseconds deadline)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    // A picture request gives up after a minute without data, as the platform's shared URL session does.
    request.setTransferTimeout(60'000);
    QNetworkReply *const reply = manager->get(request);
    const std::optional<QByteArray> body = co_await BodyAwaiter(reply, deadline);
    // This may run inside the reply's finished signal, where Qt does not allow deleting it.
    reply->deleteLater();
    co_return body;
}

} // namespace

ArtworkStore::Loader artworkLoader(QNetworkAccessManager &manager, std::chrono::milliseconds deadline)
{
    return [manager = &manager, deadline](QUrl url) {
        return load(manager, std::move(url), deadline);
    };
}

} // namespace zavelo
