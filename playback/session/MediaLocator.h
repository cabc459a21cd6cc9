#pragma once

#include "core/Remux.h"
#include "core/Result.h"
#include "core/async/Task.h"
#include "core/contracts/PlaybackReporter.h"
#include "core/contracts/RemuxService.h"

#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

namespace zavelo
{

/// How a session finds the media of its title: a downloaded file, the server's stream of the file as it is, or
/// a stream the server remuxes on request.
struct MediaLocator {
    /// The downloaded file of an item, if there is one.
    using Local = std::function<std::optional<QUrl>(const QString &itemID)>;
    /// The direct stream of a media source.
    using Remote = std::function<Task<Result<QUrl>>(QString sourceID)>;

    Local local;
    Remote remote;
    /// Absent: nothing can be remuxed.
    std::shared_ptr<RemuxService> remux;
    /// Playback of a downloaded copy without the server.
    bool offline = false;

    /// Over the server: the reporter gives the direct stream and `remux` remuxes.
    static MediaLocator
    online(Local local, std::shared_ptr<PlaybackReporter> reporter, std::shared_ptr<RemuxService> remux);
    /// A downloaded copy only; every stream from the server is unreachable.
    static MediaLocator offlineOnly(Local local);
    /// What a session uses when it is given no locator: no downloads, no remux, the reporter's direct stream.
    static MediaLocator streamsOnly(std::shared_ptr<PlaybackReporter> reporter);
};

/// The outcome of finding the media: what the engine opens.
struct ResolvedMedia {
    QUrl url;
    /// The server's stream when the media is remuxed.
    std::optional<RemuxStream> remux;
    /// The URL is a downloaded file.
    bool isDownload = false;
};

} // namespace zavelo
