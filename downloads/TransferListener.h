#pragma once

#include <QString>
#include <optional>

namespace zavelo
{

class TransferTask;

/// Why a transfer ended without its file.
struct TransferError {
    enum class Kind {
        /// Cancelled by the engine itself (a removal, a move to the other session). Never reported.
        cancelled,
        /// The connection failed or timed out, or the body ended before its announced length.
        network,
        /// The server sent something that is not the media (an HTML page).
        notMedia,
        /// The partial file could not be written.
        storage,
    };

    Kind kind = Kind::network;
    QString description;
};

/// What a transfer session reports, one call at a time on the main thread.
class TransferListener
{
public:
    virtual ~TransferListener() = default;

    /// `written` of `expected` bytes are on disk; `expected` is -1 when the server announced no length.
    virtual void progress(TransferTask &task, qint64 written, qint64 expected) = 0;
    virtual void waitingForNetwork(TransferTask &task) = 0;
    /// The body arrived complete (`file`), or the server answered with a status outside 2xx (`status`, no file).
    /// The file is deleted once the disk work queued meanwhile on the session's disk queue has run, unless that
    /// work moved it.
    virtual void finished(TransferTask &task, int status, const std::optional<QString> &file) = 0;
    /// The task ended without `finished`.
    virtual void failed(TransferTask &task, const TransferError &error) = 0;
};

} // namespace zavelo
