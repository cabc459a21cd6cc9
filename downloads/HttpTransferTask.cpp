#include "downloads/HttpTransferTask.h"

#include "core/Json.h"
#include "core/UserAgent.h"
#include "downloads/HttpTransferSession.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTimer>

namespace zavelo
{

namespace
{

constexpr qint64 chunkSize = 64 * 1024;
/// How much of the body may wait in memory for the disk. Without a limit the network thread hands over the body as
/// fast as the server sends it and whatever the disk has not yet taken piles up (hundreds of MiB on a fast link);
/// with one, reading the socket waits for the file. Much smaller stalls the network thread, much larger lets the
/// body leave the processor caches before it is written; both are slower on loopback.
constexpr qint64 readBufferSize = 4 * 1024 * 1024;
/// How much of the body may wait for the disk thread besides: past it the task reads no more, the reply's buffer
/// fills and reading the socket waits, as it would for a slow disk written here.
constexpr qint64 writeQueueSize = 4 * 1024 * 1024;
/// Progress is reported whenever the disk has caught up, and at least this often while it has not.
constexpr qint64 progressStep = 1024 * 1024;
/// A dropped connection is tried again after this, doubled for every attempt in a row that brought no byte.
constexpr std::chrono::milliseconds retryDelay{500};
/// Attempts in a row that bring no byte before the transfer counts as failed.
constexpr int fruitlessAttempts = 4;

struct ContentRange {
    qint64 first = 0;
    /// Negative when the server does not know it ("*").
    qint64 total = -1;
};

std::optional<ContentRange> parseContentRange(const QByteArray &header)
{
    static const QRegularExpression pattern(QStringLiteral("^bytes (\\d+)-(\\d+)/(\\d+|\\*)$"));
    const auto match = pattern.match(QString::fromLatin1(header.trimmed()));
    if (!match.hasMatch())
        return std::nullopt;
    const auto total = match.captured(3);
    return ContentRange{match.captured(1).toLongLong(), total == u"*" ? -1 : total.toLongLong()};
}

} // namespace

HttpTransferTask::HttpTransferTask(HttpTransferSession &session, Saved saved, QUrl url)
    : m_session(session)
    , m_saved(std::move(saved))
    , m_url(std::move(url))
{
}

HttpTransferTask::~HttpTransferTask()
{
    // The process (or the engine) goes away: the bytes stay on disk for the next run, nothing is reported.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        delete m_reply;
    }
}

std::optional<QString> HttpTransferTask::taskDescription() const
{
    return m_saved.transferID;
}

std::optional<QUrl> HttpTransferTask::originalURL() const
{
    return m_url;
}

bool HttpTransferTask::isActive() const
{
    return m_phase == Phase::created || m_phase == Phase::running || m_phase == Phase::waiting;
}

bool HttpTransferTask::isComplete() const
{
    return m_phase == Phase::completed && !m_failed && m_expected > 0 && m_received == m_expected;
}

void HttpTransferTask::resume()
{
    if (m_phase == Phase::running || m_phase == Phase::completed || m_phase == Phase::cancelled)
        return;
    if (m_session.isHeld()) {
        if (m_phase != Phase::waiting) {
            m_phase = Phase::waiting;
            m_session.listener().waitingForNetwork(*this);
        }
        return;
    }
    m_phase = Phase::running;
    m_headersSeen = false;
    m_status = 0;
    m_discardBody = false;
    m_notMedia = false;
    m_stop = Stop::none;
    m_queued = 0;
    m_bodyEnded = false;
    m_bodyError.reset();
    ++m_attempt;
    openPartFile();
}

template<class Work>
void HttpTransferTask::onDisk(Work work)
{
    m_session.disk().run(work);
}

template<class Work, class Answer>
void HttpTransferTask::onDisk(Work work, Answer answer)
{
    m_session.disk().run(work, [self = QPointer(this), attempt = m_attempt, answer](const auto &value) {
        if (self && self->m_attempt == attempt)
            answer(*self, value);
    });
}

void HttpTransferTask::openPartFile()
{
    onDisk(
        [path = m_saved.partFile](TransferDisk &disk) {
            return disk.open(path);
        },
        [](HttpTransferTask &task, const Result<qint64, StorageError> &opened) {
            task.request(opened);
        });
}

void HttpTransferTask::request(const Result<qint64, StorageError> &opened)
{
    if (m_phase != Phase::running)
        return;
    if (!opened) {
        finish(TransferError{TransferError::Kind::storage, opened.error().description});
        return;
    }
    m_received = opened.value();
    m_receivedAtStart = m_received;
    m_reported = m_received;
    QNetworkRequest request(m_url);
    request.setRawHeader("User-Agent", userAgent());
    request.setTransferTimeout(int(m_session.transferTimeout().count()));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    if (m_received > 0) {
        request.setRawHeader("Range", "bytes=" + QByteArray::number(m_received) + '-');
        if (!m_saved.validator.isEmpty())
            request.setRawHeader("If-Range", m_saved.validator);
    }
    m_reply = m_session.network().get(request);
    m_reply->setReadBufferSize(readBufferSize);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &HttpTransferTask::onHeaders);
    connect(m_reply, &QNetworkReply::readyRead, this, &HttpTransferTask::onData);
    connect(m_reply, &QNetworkReply::finished, this, &HttpTransferTask::onFinished);
}

void HttpTransferTask::hold()
{
    if (m_phase == Phase::running)
        abortWith(Stop::hold);
}

void HttpTransferTask::cancel()
{
    if (m_phase == Phase::completed || m_phase == Phase::cancelled)
        return;
    abortWith(Stop::cancel);
}

Task<std::optional<QByteArray>> HttpTransferTask::cancelProducingResumeData()
{
    if (m_phase == Phase::completed || m_phase == Phase::cancelled)
        co_return std::nullopt;
    auto data = encodeResumeData(m_saved, m_url);
    abortWith(Stop::keepForResume);
    co_return data;
}

bool HttpTransferTask::acceptsResume(int status) const
{
    if (status != 206)
        return false;
    const auto range = parseContentRange(m_reply->rawHeader("Content-Range"));
    return range && range->first == m_received;
}

void HttpTransferTask::onHeaders()
{
    if (m_headersSeen || !m_reply)
        return;
    m_headersSeen = true;
    m_status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (m_status < 200 || m_status > 299) {
        m_discardBody = true;
        return;
    }
    if (!acceptsResume(m_status)) {
        if (m_status != 200) {
            // A range that does not continue our bytes: fetch the whole file again.
            abortWith(Stop::restart);
            return;
        }
        // The server sent the whole file (it ignored the range, or the file changed under If-Range). A new, empty
        // file is left alone: on ext4, truncating it makes its later close() write the whole file out, blocking
        // this thread for a fraction of a second per GiB.
        if (m_received > 0) {
            onDisk([path = m_saved.partFile](TransferDisk &disk) {
                disk.truncate(path);
            });
        }
        m_received = 0;
        m_reported = 0;
    }
    m_chunked = m_reply->rawHeader("Transfer-Encoding").toLower().contains("chunked");
    if (m_status == 206) {
        m_expected = parseContentRange(m_reply->rawHeader("Content-Range"))->total;
    } else {
        const auto length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        m_expected = length.isValid() ? length.toLongLong() : -1;
    }
    const auto type = m_reply->header(QNetworkRequest::ContentTypeHeader).toString();
    if (type.startsWith(u"text/html", Qt::CaseInsensitive)) {
        m_notMedia = true;
        m_discardBody = true;
    }
    auto validator = m_reply->rawHeader("ETag");
    if (validator.isEmpty())
        validator = m_reply->rawHeader("Last-Modified");
    if (validator != m_saved.validator) {
        m_saved.validator = validator;
        m_session.saveRegistry();
    }
}

void HttpTransferTask::onData()
{
    if (!m_headersSeen)
        onHeaders();
    if (!m_reply || m_stop != Stop::none)
        return;
    if (m_discardBody) {
        m_reply->readAll();
        return;
    }
    // An ended body is all in memory already: it goes to the disk whole. Before that, what the disk has not caught
    // up with stays in the reply, whose full buffer stops the reading of the socket.
    while (m_reply->bytesAvailable() > 0 && (m_bodyEnded || m_queued < writeQueueSize)) {
        const auto chunk = m_reply->read(chunkSize);
        if (chunk.isEmpty())
            break;
        m_queued += chunk.size();
        writeChunk(chunk);
    }
}

void HttpTransferTask::writeChunk(const QByteArray &chunk)
{
    onDisk(
        [path = m_saved.partFile, chunk](TransferDisk &disk) {
            return disk.write(path, chunk);
        },
        [size = chunk.size()](HttpTransferTask &task, const std::optional<StorageError> &failure) {
            task.written(size, failure);
        });
}

void HttpTransferTask::written(qint64 size, const std::optional<StorageError> &failure)
{
    m_queued -= size;
    if (failure) {
        m_storageProblem = failure->description;
        abortWith(Stop::storage);
        return;
    }
    m_received += size;
    if (m_queued == 0 || m_received - m_reported >= progressStep) {
        m_reported = m_received;
        m_session.listener().progress(*this, m_received, m_expected);
    }
    // The listener's events are queued, so the task is still here and still in this attempt.
    onData();
    concludeWhenWritten();
}

void HttpTransferTask::onFinished()
{
    if (!m_reply)
        return;
    if (!m_headersSeen)
        onHeaders();
    if (!m_reply || m_stop != Stop::none)
        return;
    m_bodyEnded = true;
    // Our own stops never get here, so an OperationCanceledError here is the transfer timeout.
    if (m_reply->error() != QNetworkReply::NoError)
        m_bodyError = m_reply->errorString();
    onData();
    concludeWhenWritten();
}

void HttpTransferTask::concludeWhenWritten()
{
    if (!m_bodyEnded || m_queued > 0 || !m_reply || m_stop != Stop::none)
        return;
    const QPointer<QNetworkReply> reply = std::exchange(m_reply, nullptr);
    reply->deleteLater();
    onDisk([path = m_saved.partFile](TransferDisk &disk) {
        disk.close(path);
    });
    if (m_status != 0 && (m_status < 200 || m_status > 299)) {
        m_session.listener().finished(*this, m_status, std::nullopt);
        finish(std::nullopt);
    } else if (m_bodyError) {
        interrupted(TransferError{TransferError::Kind::network, *m_bodyError});
    } else if (m_notMedia) {
        finish(TransferError{TransferError::Kind::notMedia, QStringLiteral("The server sent a page, not the media")});
    } else if (m_expected >= 0 && m_received != m_expected) {
        interrupted(
            TransferError{TransferError::Kind::network,
                          QStringLiteral("The body ended after %1 of %2 bytes").arg(m_received).arg(m_expected)});
    } else if (m_expected < 0 && !m_chunked) {
        // Without a length or chunks the body ends when the connection closes, which a dropped connection does too:
        // nothing tells a whole file from a cut one.
        finish(TransferError{TransferError::Kind::network,
                             QStringLiteral("The body ended with its connection after %1 bytes, with no length to "
                                            "check them against")
                                 .arg(m_received)});
    } else {
        m_phase = Phase::completed;
        m_session.listener().finished(*this, m_status, m_saved.partFile);
        finish(std::nullopt);
    }
}

void HttpTransferTask::interrupted(const TransferError &error)
{
    // A dropped connection does not end the transfer, as it does not end one of a platform's background sessions:
    // the bytes stay, and the transfer goes on from them with a range once the network lets it (a held session
    // resumes it when the network comes back). Only attempts in a row that bring nothing count towards failing.
    m_fruitless = m_received > m_receivedAtStart ? 0 : m_fruitless + 1;
    if (m_fruitless >= fruitlessAttempts) {
        finish(error);
        return;
    }
    m_phase = Phase::created;
    QTimer::singleShot(retryDelay * (1 << m_fruitless), this, [this] {
        resume();
    });
}

void HttpTransferTask::abortWith(Stop reason)
{
    m_stop = reason;
    // Pieces still on their way to the disk land in the file; their answers no longer count.
    ++m_attempt;
    m_queued = 0;
    if (m_reply) {
        const QPointer<QNetworkReply> reply = std::exchange(m_reply, nullptr);
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    onDisk([path = m_saved.partFile](TransferDisk &disk) {
        disk.close(path);
    });
    switch (reason) {
    case Stop::none:
        return;
    case Stop::hold:
        m_phase = Phase::waiting;
        m_session.listener().waitingForNetwork(*this);
        return;
    case Stop::restart:
        startOver();
        return;
    case Stop::cancel:
        finish(TransferError{TransferError::Kind::cancelled, {}});
        return;
    case Stop::keepForResume:
        // The partial file now belongs to the task that the resume data will create.
        m_phase = Phase::cancelled;
        m_session.listener().failed(*this, TransferError{TransferError::Kind::cancelled, {}});
        m_session.taskEnded(this);
        return;
    case Stop::storage:
        finish(TransferError{TransferError::Kind::storage, m_storageProblem});
        return;
    }
}

void HttpTransferTask::startOver()
{
    onDisk([path = m_saved.partFile](TransferDisk &disk) {
        disk.remove(path);
    });
    m_saved.validator.clear();
    m_session.saveRegistry();
    m_phase = Phase::created;
    resume();
}

void HttpTransferTask::finish(const std::optional<TransferError> &error)
{
    const bool cancelled = error && error->kind == TransferError::Kind::cancelled;
    m_phase = cancelled ? Phase::cancelled : Phase::completed;
    m_failed = error.has_value();
    ++m_attempt;
    // After every piece still queued, and after the move of a finished file that the listener asked for.
    onDisk([path = m_saved.partFile](TransferDisk &disk) {
        disk.remove(path);
    });
    if (error)
        m_session.listener().failed(*this, *error);
    m_session.taskEnded(this);
}

QByteArray HttpTransferTask::encodeResumeData(const Saved &saved, const QUrl &url)
{
    // Memory only: handed from one session to the other within the run.
    const QMap<QString, QString> data{
        {QStringLiteral("transferID"), saved.transferID},
        {QStringLiteral("storedURL"), saved.url.toString(QUrl::FullyEncoded)},
        {QStringLiteral("url"), url.toString(QUrl::FullyEncoded)},
        {QStringLiteral("partFile"), saved.partFile},
        {QStringLiteral("validator"), QString::fromUtf8(saved.validator)},
    };
    return encodeJson(data);
}

std::optional<std::pair<HttpTransferTask::Saved, QUrl>> HttpTransferTask::decodeResumeData(const QByteArray &data)
{
    const auto decoded = parseJson<QMap<QString, QString>>(data);
    if (!decoded)
        return std::nullopt;
    Saved saved{decoded->value(QStringLiteral("transferID")),
                QUrl(decoded->value(QStringLiteral("storedURL"))),
                decoded->value(QStringLiteral("partFile")),
                decoded->value(QStringLiteral("validator")).toUtf8()};
    return std::pair{saved, QUrl(decoded->value(QStringLiteral("url")))};
}

} // namespace zavelo
