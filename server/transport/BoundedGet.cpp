#include "server/transport/BoundedGet.h"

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

/// Waits for a reply and keeps its body, aborting it on a status not taken, past the size limit, on a refused
/// redirect, past the deadline or when the awaiting task is cancelled.
class ResponseAwaiter : public detail::BoundAwaiter
{
public:
    ResponseAwaiter(QNetworkReply *reply, const BoundedGetRules &rules)
        : m_reply(reply)
        , m_origin(reply->url())
        , m_rules(rules)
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
            judgeHead();
        });
        QObject::connect(m_reply, &QNetworkReply::readyRead, m_receiver.get(), [this] {
            take();
        });
        QTimer::singleShot(m_rules.deadline, m_receiver.get(), [this] {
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
    Result<BoundedAnswer, BoundedRefusal> await_resume()
    {
        if (!m_refused)
            take();
        if (m_refused)
            return BoundedRefusal{m_refusedStatus};
        const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (status.isValid() && !m_rules.takesStatus(status.toInt()))
            return BoundedRefusal{status.toInt()};
        if (m_reply->error() != QNetworkReply::NoError || (!status.isValid() && !m_rules.takesNoStatus))
            return BoundedRefusal{};
        BoundedAnswer answer;
        answer.status = status.isValid() ? status.toInt() : 0;
        answer.headers = m_reply->rawHeaderPairs();
        answer.body = std::move(m_body);
        return answer;
    }

private:
    /// The answer is refused before its body is read when it cannot be taken anyway: a server could otherwise
    /// make us hold any amount. A redirect's own status is left to the redirect rule.
    void judgeHead()
    {
        const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        const bool redirect =
            status.isValid() && status.toInt() >= 300 && status.toInt() < 400 && m_reply->hasRawHeader("Location");
        if (status.isValid() && !m_rules.takesStatus(status.toInt()) && !redirect) {
            // Before the refusal, which may end the await.
            m_refusedStatus = status.toInt();
            refuse();
            return;
        }
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > m_rules.byteLimit)
            refuse();
    }

    /// Moves what arrived into the body, so that the reply buffers no more than one chunk, and stops the transfer
    /// once the body outgrows the limit.
    void take()
    {
        if (m_refused)
            return;
        if (m_body.size() + m_reply->bytesAvailable() > m_rules.byteLimit) {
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
    BoundedGetRules m_rules;
    QByteArray m_body;
    bool m_refused = false;
    /// The status that the answer was refused for, if that was why.
    int m_refusedStatus = 0;
    std::unique_ptr<QObject> m_receiver;
    std::coroutine_handle<> m_waiting;
    CancelRegistration m_onCancel;
};

} // namespace

Task<Result<BoundedAnswer, BoundedRefusal>> boundedGet(QNetworkAccessManager &manager, QUrl url, BoundedGetRules rules)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    // A minute without data gives up, as the platform's shared URL session does.
    request.setTransferTimeout(60'000);
    QNetworkReply *const reply = manager.get(request);
    Result<BoundedAnswer, BoundedRefusal> answer = co_await ResponseAwaiter(reply, rules);
    // This may run inside the reply's finished signal, where Qt does not allow deleting it.
    reply->deleteLater();
    co_return answer;
}

} // namespace zavelo
