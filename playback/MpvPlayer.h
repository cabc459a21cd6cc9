#pragma once

#include "core/async/Task.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <map>
#include <memory>
#include <optional>

struct mpv_handle;
struct mpv_event;

namespace zavelo
{

template<class T>
class AsyncStream;

/// One libmpv player: the object that owns the mpv handle, on the main thread.
///
/// mpv's wakeup callback only posts a queued drain; the drain reads every pending event and turns the ones of the
/// current file into signals. Observed properties are cached, so reads never call into mpv. Every request goes out
/// asynchronously under an id of its own, and its reply is dropped when a newer file has been loaded since.
///
/// A player shows one file at a time: `load` replaces it, `unload` empties the player. A player made for video
/// decodes its picture into mpv's null output until a render item has attached its OpenGL render context, because
/// mpv's render output fails without one; the picture is shown once the renderer comes.
class MpvPlayer final : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made with its player engine")

public:
    enum class Output {
        /// Rendered through MpvRenderItem, with the system's audio output.
        video,
        /// No video or audio output at all (tests).
        headless,
    };

    explicit MpvPlayer(Output output);
    ~MpvPlayer() override;

    /// Makes the process fit for mpv, which refuses to start unless numbers are formatted the C way, and keeps the
    /// memory its decoder frees for reuse across threads. Call it once
    /// in `main`, after the application object (which applies the user's locale) and before any other thread
    /// starts: the C library's locale is process-wide, and changing it races every thread that formats or parses
    /// numbers.
    static void setUpProcess();

    Output output() const;
    /// The handle, shared with the renderer so that mpv outlives its render context.
    std::shared_ptr<mpv_handle> sharedHandle() const;

    /// The cached value of an observed property ("time-pos", "pause", "eof-reached", ...); invalid while mpv reports
    /// none.
    QVariant property(const QString &name) const;

    /// Replaces the current file with `url`, paused. Seeks still in flight end unfinished.
    void load(const QUrl &url);
    /// Ends the current file; the player shows nothing.
    void unload();
    /// A file was loaded and not unloaded since.
    bool hasFile() const;
    /// The file was given as a network address rather than a local file.
    bool playsNetworkStream() const;
    /// The HTTP error status the server answered the current file's stream with, if it answered with one.
    std::optional<int> httpErrorStatus() const;

    void setPaused(bool paused);
    /// Sets a property without waiting; failures are logged.
    void setProperty(const QString &name, const QVariant &value);
    /// Starts an exact seek to `seconds`; `seekFinished` follows once for the returned id.
    quint64 seek(double seconds);
    /// The value of `name` read from mpv now, or nothing when the read failed, a newer file was loaded, the player
    /// is gone, or the awaiting task was cancelled.
    static Task<std::optional<QVariant>> read(QPointer<MpvPlayer> player, QString name);

    /// The number of channels the audio output plays, or 2 when mpv has not opened one.
    qint64 outputChannels() const;

    /// Called by the render item once its render context exists: the picture comes on.
    Q_INVOKABLE void attachRenderer();
    /// Takes the picture off its render context before the context goes; `pictureReleased` follows once mpv has
    /// closed its video output. A context freed while mpv draws into it makes mpv give the video track up as failed,
    /// which ends the file with an error when nothing else plays; one freed afterwards goes quietly, and
    /// `attachRenderer` on the next context brings the picture back.
    void releasePicture();

Q_SIGNALS:
    /// The current file is loaded: its track list is complete.
    void fileLoaded();
    /// The current file ended; `reason` and `error` are mpv's end-file reason and error code. A failed end comes
    /// after every message mpv logged before it.
    void fileEnded(int reason, int error);
    void propertyChanged(const QString &name);
    /// `finished` is false when mpv refused the seek or the file was replaced first.
    void seekFinished(quint64 id, bool finished);
    /// The picture is off its render context (`releasePicture`).
    void pictureReleased();

private:
    Q_INVOKABLE void drainEvents();
    void handle(const mpv_event &event);
    void finishSeeks(bool finished);
    void dropReads();
    quint64 nextRequest();
    quint64 command(const QStringList &arguments);

    Output m_output;
    std::shared_ptr<mpv_handle> m_handle;
    QHash<QString, QVariant> m_properties;
    quint64 m_requests = 0;
    /// Counts the files loaded; replies that belong to an older one are dropped.
    quint64 m_generation = 0;
    bool m_hasFile = false;
    bool m_network = false;
    std::optional<int> m_httpError;
    /// The current file's failed end, held until the drain has read the log messages that explain it.
    std::optional<std::pair<int, int>> m_failedEnd;
    /// The request that takes the picture off its render context, until mpv has answered it.
    quint64 m_pictureRelease = 0;
    /// The loadfile request of the current file, until its reply names the playlist entry.
    quint64 m_loadRequest = 0;
    qint64 m_entry = -1;
    qint64 m_startedEntry = -1;
    /// Seeks in flight, and whether mpv has taken each one: it lands with the next playback restart.
    std::map<quint64, bool> m_seeks;
    struct PendingRead;
    std::map<quint64, std::shared_ptr<PendingRead>> m_reads;
};

} // namespace zavelo
