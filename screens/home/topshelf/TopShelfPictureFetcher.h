#pragma once

#include "core/Artwork.h"
#include "core/async/Task.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>
#include <utility>

namespace zavelo
{

class ArtworkSource;

/// An HTTP answer as the picture fetcher judges it.
struct TopShelfResponse {
    int status = 0;
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;

    /// The first header of that name, compared without case as HTTP names are.
    std::optional<QByteArray> header(QByteArrayView name) const;
};

/// Brings one row picture into a publication run's staging folder. It never reports an error: a picture arrives
/// complete under its name, or does not arrive.
class TopShelfPictureFetcher
{
public:
    /// Loads a URL, from any thread's point of view; none when the transfer failed.
    using Load = std::function<Task<std::optional<TopShelfResponse>>(QUrl)>;

    /// 1 MiB: a Top Shelf picture is small, and the reader shows nothing bigger.
    static constexpr qint64 byteLimit = 1'048'576;

    struct Fetched {
        qsizetype index = 0;
        QString name;

        friend bool operator==(const Fetched &, const Fetched &) = default;
    };

    explicit TopShelfPictureFetcher(Load load);

    /// The picture of `ref` as a JPEG at most `maxWidth` wide, written to `staging` as `name`; the row's `index`
    /// and the name when it arrived. The source is asked for the address before this returns, and not after.
    Task<std::optional<Fetched>> fetch(qsizetype index,
                                       const ArtworkRef &ref,
                                       const QString &name,
                                       qint64 maxWidth,
                                       ArtworkSource &source,
                                       const QString &staging) const;

    /// Status 200, at most `byteLimit` bytes, a content type whose first part is "image/jpeg" (any case, any
    /// parameters), and a body that starts as a JPEG does.
    static bool
    accept(int status, const std::optional<QByteArray> &contentType, qint64 byteCount, QByteArrayView leadingBytes);

private:
    Load m_load;
};

} // namespace zavelo
