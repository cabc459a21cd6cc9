/*
 * Fetches one picture and leaves it in a staging folder. fetch() asks the source for an address
 * and hands copies of what is needed to the coroutine fetchFrom(), which loads the URL, passes the
 * answer through accept() and writes the body on a worker. A missing address, a failed load, a
 * refused answer and a failed write all end in the same empty result, so the caller learns that a
 * picture is missing but not why.
 */
#include "screens/home/topshelf/TopShelfPictureFetcher.h"

#include "core/async/Worker.h"
#include "core/contracts/ArtworkSource.h"

#include <QFile>

namespace zavelo
{

namespace
{

/// Only a complete file ever carries the final name: the body goes to "<name>.part" first. A staging folder that
/// went away meanwhile makes the open fail.
bool writeStaged(const QByteArray &body, const QString &staging, const QString &name)
{
    const QString final = staging + QLatin1Char('/') + name;
    const QString partial = final + QStringLiteral(".part");
    QFile file(partial);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(body) != body.size())
        return false;
    // close() flushes what is still buffered, so a write failure such as a full disk may show only
    // now; the error is therefore read after it and before the rename.
    file.close();
    if (file.error() != QFileDevice::NoError)
        return false;
    return QFile::rename(partial, final);
}

// The parameters are taken by value because a coroutine keeps its own copies across suspension,
// while references could dangle by the time the transfer ends.
Task<std::optional<TopShelfPictureFetcher::Fetched>>
fetchFrom(TopShelfPictureFetcher::Load load, QUrl url, qsizetype index, QString name, QString staging)
{
    // GCC 12 destroys a temporary made inside a co_await expression twice: the tasks are locals first.
    const auto loading = load(std::move(url));
    const std::optional<TopShelfResponse> response = co_await loading;
    if (!response
        || !TopShelfPictureFetcher::accept(response->status,
                                           response->header("Content-Type"),
                                           response->body.size(),
                                           response->body))
        co_return std::nullopt;
    // The lambda owns copies of all it uses on the worker; Qt's implicit sharing keeps the copy of
    // the body cheap.
    const auto writing = onWorker([body = response->body, staging, name] {
        return writeStaged(body, staging, name);
    });
    const bool written = co_await writing;
    if (!written)
        co_return std::nullopt;
    co_return TopShelfPictureFetcher::Fetched{index, name};
}

Task<std::optional<TopShelfPictureFetcher::Fetched>> nothing()
{
    co_return std::nullopt;
}

} // namespace

std::optional<QByteArray> TopShelfResponse::header(QByteArrayView name) const
{
    for (const auto &[key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return std::nullopt;
}

TopShelfPictureFetcher::TopShelfPictureFetcher(Load load)
    : m_load(std::move(load))
{
}

Task<std::optional<TopShelfPictureFetcher::Fetched>> TopShelfPictureFetcher::fetch(qsizetype index,
                                                                                   const ArtworkRef &ref,
                                                                                   const QString &name,
                                                                                   qint64 maxWidth,
                                                                                   ArtworkSource &source,
                                                                                   const QString &staging) const
{
    // Runs before fetchFrom() is entered, so `source` and `ref` need not outlive this call.
    const auto url = source.artworkURL(ref, maxWidth, ArtworkFormat::jpeg);
    if (!url)
        return nothing();
    return fetchFrom(m_load, url.value(), index, name, staging);
}

bool TopShelfPictureFetcher::accept(int status,
                                    const std::optional<QByteArray> &contentType,
                                    qint64 byteCount,
                                    QByteArrayView leadingBytes)
{
    if (status != 200 || byteCount > byteLimit || !contentType)
        return false;
    QByteArray type;
    // "image/jpeg; charset=x" is cut to "image/jpeg". Empty pieces are skipped, so a leading ';'
    // does not hide the type.
    for (const auto &piece : contentType->split(';')) {
        if (!piece.isEmpty()) {
            type = piece;
            break;
        }
    }
    // Spaces and tabs only: a line end in a header value is not white space to be forgiven.
    while (!type.isEmpty() && (type.front() == ' ' || type.front() == '\t'))
        type.remove(0, 1);
    while (!type.isEmpty() && (type.back() == ' ' || type.back() == '\t'))
        type.chop(1);
    if (type.isEmpty() || type.toLower() != "image/jpeg")
        return false;
    // The size test must come first: it keeps the three index reads within the body. The casts to
    // quint8 matter where char is signed, since the byte 0xFF would otherwise read as -1 and never
    // match.
    return leadingBytes.size() >= 3 && quint8(leadingBytes[0]) == 0xFF && quint8(leadingBytes[1]) == 0xD8
        && quint8(leadingBytes[2]) == 0xFF;
}

} // namespace zavelo
