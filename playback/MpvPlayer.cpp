#include "playback/MpvPlayer.h"

#include "core/async/AsyncStream.h"
#include "playback/MpvLibrary.h"
#include "playback/MpvNode.h"
#include "playback/PlayerLog.h"

#include <QCoreApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QThreadPool>
#include <array>
#include <clocale>
#include <malloc.h>

namespace zavelo
{

namespace
{

// Observation ids are the positions in this list; request ids start above it.
constexpr std::array observed{
    // eof-reached before pause: at the end mpv pauses by itself (keep-open), and the end must be known first.
    "eof-reached",
    "pause",
    "core-idle",
    "paused-for-cache",
    "time-pos",
    "duration",
    "aid",
    "sid",
    "audio-out-params",
    // How far ahead the player holds the stream, for the seek bar's buffered part.
    "demuxer-cache-time",
};

struct Option {
    const char *name;
    const char *value;
};

// mpv's defaults would hand stream addresses to youtube-dl, load the user's scripts and configuration into this
// process and skip certificate checks.
constexpr std::array safeOptions{
    Option{"config", "no"},
    Option{"ytdl", "no"},
    Option{"load-scripts", "no"},
    Option{"input-default-bindings", "no"},
    Option{"osc", "no"},
    Option{"tls-verify", "yes"},
    Option{"tls-ca-file", "/etc/ssl/certs/ca-certificates.crt"},
    // At the end the last frame stays and the file stays loaded, so the end is a state rather than a new file.
    Option{"keep-open", "yes"},
    Option{"idle", "yes"},
    Option{"hwdec", "auto-safe"},
    // mpv's messages go to the log sink only, which takes the access keys out of them, never to standard error.
    Option{"terminal", "no"},
    Option{"msg-level", "all=warn"},
    // ffmpeg retries a dropped connection for up to 11 s by default; the sessions have their own retries, so the
    // player gives up after about a second and reports the interruption.
    Option{"stream-lavf-o", "reconnect_delay_max=2"},
    Option{"pause", "yes"},
    // Without a sound device that opens, the picture would be all that plays, and mpv ends a file with nothing left
    // to play, as it has while the picture moves from one render context to another: the sound goes nowhere
    // instead.
    Option{"audio-fallback-to-null", "yes"},
};

void wakeUp(void *player)
{
    // Any thread: only post. The drain reads everything mpv has queued by then.
    QMetaObject::invokeMethod(static_cast<QObject *>(player), "drainEvents", Qt::QueuedConnection);
}

// mpv_terminate_destroy waits for mpv's threads, the audio output's and the demuxer's among them, to wind down:
// the thread that drops the last reference must not be the GUI thread. Without an application object (nothing
// would wait for the pool at exit) the handle goes where it is dropped.
void destroyOffThread(mpv_handle *handle)
{
    if (!handle)
        return;
    const auto destroy = [handle] {
        MpvLibrary::get().terminateDestroy(handle);
        // What the film's decoder, cache and pictures freed stays with glibc, which gives an arena back only from
        // its top: the pages freed below whatever is still held stayed resident, and each film played left some
        // more. They are handed back once mpv is gone, when the most has just been freed.
        malloc_trim(0);
    };
    if (!QCoreApplication::instance()) {
        destroy();
        return;
    }
    QThreadPool::globalInstance()->start(destroy);
}

} // namespace

struct MpvPlayer::PendingRead {
    quint64 generation = 0;
    AsyncStream<std::optional<QVariant>>::Continuation answer;
};

MpvPlayer::MpvPlayer(Output output)
    : m_output(output)
{
    m_handle = std::shared_ptr<mpv_handle>(MpvLibrary::get().create(), destroyOffThread);
    if (!m_handle)
        qFatal("libmpv could not be created (was MpvPlayer::setUpProcess called?)");
    auto *handle = m_handle.get();
    for (const auto &option : safeOptions) {
        if (MpvLibrary::get().setOptionString(handle, option.name, option.value) < 0)
            qCWarning(playerLog) << "mpv did not take the option" << option.name;
    }
    const bool headless = output == Output::headless;
    // mpv's libmpv video output fails without a render context. Until a render item attaches one, the picture goes
    // to the null output instead: the file still loads and decodes its picture (one without sound would otherwise
    // have nothing to play and end at once), and the picture is moved to the render context when it comes (a
    // stand-by player, such as a live session's reconnect, is shown only later).
    MpvLibrary::get().setOptionString(handle, "vo", headless ? "null" : "libmpv,null");
    if (headless)
        MpvLibrary::get().setOptionString(handle, "ao", "null");
    MpvLibrary::get().requestLogMessages(handle, "warn");
    MpvLibrary::get().setWakeupCallback(handle, wakeUp, this);
    if (MpvLibrary::get().initialize(handle) < 0)
        qFatal("libmpv could not be initialised");
    for (quint64 id = 0; id < observed.size(); ++id)
        MpvLibrary::get().observeProperty(handle, id, observed[id], MPV_FORMAT_NODE);
    m_requests = observed.size();
}

void MpvPlayer::setUpProcess()
{
    std::setlocale(LC_NUMERIC, "C");
    // glibc gives each thread that allocates an arena of its own, up to eight per core, and an arena keeps what its
    // thread frees. The decoder's threads free picture planes all the time, so every film left tens of megabytes
    // in arenas that the next one did not reuse: playing, the process held a fifth more than with two arenas
    // shared by all threads, and grew from film to film. Sharing them cost no processor time that could be
    // measured, and films start sooner, their planes already mapped.
    mallopt(M_ARENA_MAX, 2);
}

MpvPlayer::~MpvPlayer()
{
    // The render item may still hold the handle for a moment; nothing must play on meanwhile.
    MpvLibrary::get().setWakeupCallback(m_handle.get(), nullptr, nullptr);
    dropReads();
    const char *stop[] = {"stop", nullptr};
    MpvLibrary::get().commandAsync(m_handle.get(), 0, stop);
}

MpvPlayer::Output MpvPlayer::output() const
{
    return m_output;
}

std::shared_ptr<mpv_handle> MpvPlayer::sharedHandle() const
{
    return m_handle;
}

QVariant MpvPlayer::property(const QString &name) const
{
    return m_properties.value(name);
}

void MpvPlayer::load(const QUrl &url)
{
    ++m_generation;
    finishSeeks(false);
    dropReads();
    m_hasFile = true;
    m_network = !url.isLocalFile();
    m_httpError.reset();
    m_failedEnd.reset();
    m_entry = -1;
    m_loadRequest = 0;
    // Loaded paused: playback starts only when the engine says so.
    setPaused(true);
    const auto target = url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded);
    m_loadRequest = command({QStringLiteral("loadfile"), target, QStringLiteral("replace")});
}

void MpvPlayer::unload()
{
    ++m_generation;
    finishSeeks(false);
    dropReads();
    m_failedEnd.reset();
    m_hasFile = false;
    m_entry = -1;
    m_loadRequest = 0;
    command({QStringLiteral("stop")});
}

bool MpvPlayer::hasFile() const
{
    return m_hasFile;
}

bool MpvPlayer::playsNetworkStream() const
{
    return m_network;
}

std::optional<int> MpvPlayer::httpErrorStatus() const
{
    return m_httpError;
}

void MpvPlayer::setPaused(bool paused)
{
    setProperty(QStringLiteral("pause"), paused);
}

void MpvPlayer::setProperty(const QString &name, const QVariant &value)
{
    const auto text =
        value.typeId() == QMetaType::Bool ? QByteArray(value.toBool() ? "yes" : "no") : value.toString().toUtf8();
    const char *data = text.constData();
    MpvLibrary::get().setPropertyAsync(m_handle.get(), nextRequest(), name.toUtf8().constData(), MPV_FORMAT_STRING, &data);
}

quint64 MpvPlayer::seek(double seconds)
{
    const auto id =
        command({QStringLiteral("seek"), QString::number(seconds, 'f', 6), QStringLiteral("absolute+exact")});
    m_seeks.emplace(id, false);
    return id;
}

Task<std::optional<QVariant>> MpvPlayer::read(QPointer<MpvPlayer> player, QString name)
{
    if (!player)
        co_return std::nullopt;
    const auto id = player->nextRequest();
    auto pending = std::make_shared<PendingRead>();
    pending->generation = player->m_generation;
    const auto answer = pending->answer.stream();
    player->m_reads.emplace(id, std::move(pending));
    MpvLibrary::get().getPropertyAsync(player->m_handle.get(), id, name.toUtf8().constData(), MPV_FORMAT_NODE);
    const auto value = co_await answer.next();
    co_return value ? *value : std::nullopt;
}

qint64 MpvPlayer::outputChannels() const
{
    const auto channels =
        m_properties.value(QStringLiteral("audio-out-params")).toMap().value(QStringLiteral("channel-count"));
    return channels.isValid() ? channels.toLongLong() : 2;
}

void MpvPlayer::attachRenderer()
{
    if (m_output != Output::video)
        return;
    // The picture is switched off and on again, so that mpv makes a new video output on this render context: a file
    // that started into the null output keeps it while the picture is on, and when a renderer takes over from
    // another, mpv switched the picture off as the old context went, and asking again for the track it still names
    // would change nothing.
    setProperty(QStringLiteral("vid"), QStringLiteral("no"));
    setProperty(QStringLiteral("vid"), QStringLiteral("auto"));
}

void MpvPlayer::releasePicture()
{
    // Without a video track mpv closes its video output before it answers.
    const QByteArray off("no");
    const char *data = off.constData();
    m_pictureRelease = nextRequest();
    MpvLibrary::get().setPropertyAsync(m_handle.get(), m_pictureRelease, "vid", MPV_FORMAT_STRING, &data);
}

quint64 MpvPlayer::nextRequest()
{
    return ++m_requests;
}

quint64 MpvPlayer::command(const QStringList &arguments)
{
    QList<QByteArray> texts;
    for (const auto &argument : arguments)
        texts.append(argument.toUtf8());
    std::vector<const char *> pointers;
    for (const auto &text : texts)
        pointers.push_back(text.constData());
    pointers.push_back(nullptr);
    const auto id = nextRequest();
    MpvLibrary::get().commandAsync(m_handle.get(), id, pointers.data());
    return id;
}

void MpvPlayer::finishSeeks(bool finished)
{
    const QPointer<MpvPlayer> alive(this);
    for (const auto &seek : std::exchange(m_seeks, {})) {
        if (!alive)
            return;
        Q_EMIT seekFinished(seek.first, finished);
    }
}

void MpvPlayer::dropReads()
{
    // Their readers resume right here and may start new reads.
    auto reads = std::exchange(m_reads, {});
    reads.clear();
}

void MpvPlayer::drainEvents()
{
    // A guard: a slot connected to one of the signals may destroy the player.
    const QPointer<MpvPlayer> alive(this);
    while (alive) {
        const auto *event = MpvLibrary::get().waitEvent(m_handle.get(), 0);
        if (event->event_id == MPV_EVENT_NONE)
            break;
        handle(*event);
    }
    // mpv hands out its queued events before its log messages: the message that names the cause of a failed end
    // was logged before the end, but is read after it.
    if (!alive)
        return;
    if (const auto end = std::exchange(m_failedEnd, std::nullopt))
        Q_EMIT fileEnded(end->first, end->second);
}

void MpvPlayer::handle(const mpv_event &event)
{
    switch (event.event_id) {
    case MPV_EVENT_LOG_MESSAGE: {
        const auto *message = static_cast<mpv_event_log_message *>(event.data);
        // ffmpeg's HTTP reader logs the status of an error answer as "HTTP error 404 Not Found".
        static const QRegularExpression httpError(QStringLiteral("HTTP error ([45][0-9][0-9])\\b"));
        if (const auto match = httpError.match(QString::fromUtf8(message->text)); match.hasMatch() && m_hasFile)
            m_httpError = match.captured(1).toInt();
        qCWarning(playerLog).noquote() << message->prefix << redactedForLog(QString::fromUtf8(message->text).trimmed());
        return;
    }
    case MPV_EVENT_PROPERTY_CHANGE: {
        const auto *change = static_cast<mpv_event_property *>(event.data);
        const auto name = QString::fromUtf8(change->name);
        const auto value =
            change->format == MPV_FORMAT_NODE ? variantFromNode(*static_cast<mpv_node *>(change->data)) : QVariant();
        m_properties.insert(name, value);
        // mpv's idling after a failed end is no news of the file: the failure, told at the end of this drain, is
        // the last of it.
        if (!m_failedEnd)
            Q_EMIT propertyChanged(name);
        return;
    }
    case MPV_EVENT_COMMAND_REPLY: {
        const auto id = event.reply_userdata;
        if (id != 0 && id == m_loadRequest) {
            m_loadRequest = 0;
            const auto *reply = static_cast<mpv_event_command *>(event.data);
            if (event.error >= 0)
                m_entry =
                    variantFromNode(reply->result).toMap().value(QStringLiteral("playlist_entry_id")).toLongLong();
            return;
        }
        const auto seek = m_seeks.find(id);
        if (seek == m_seeks.end())
            return;
        if (event.error < 0) {
            m_seeks.erase(seek);
            Q_EMIT seekFinished(id, false);
        } else {
            // The seek lands with the next playback restart.
            seek->second = true;
        }
        return;
    }
    case MPV_EVENT_GET_PROPERTY_REPLY: {
        const auto pending = m_reads.find(event.reply_userdata);
        if (pending == m_reads.end())
            return;
        const auto read = std::move(pending->second);
        m_reads.erase(pending);
        const auto *property = static_cast<mpv_event_property *>(event.data);
        if (event.error < 0 || read->generation != m_generation || property->format != MPV_FORMAT_NODE)
            read->answer.yield(std::nullopt);
        else
            read->answer.yield(variantFromNode(*static_cast<mpv_node *>(property->data)));
        return;
    }
    case MPV_EVENT_SET_PROPERTY_REPLY:
        if (event.error < 0)
            qCWarning(playerLog) << "mpv refused a property:" << MpvLibrary::get().errorString(event.error);
        if (event.reply_userdata != 0 && event.reply_userdata == m_pictureRelease) {
            m_pictureRelease = 0;
            Q_EMIT pictureReleased();
        }
        return;
    case MPV_EVENT_PLAYBACK_RESTART: {
        std::vector<quint64> landed;
        for (auto seek = m_seeks.begin(); seek != m_seeks.end();) {
            if (seek->second) {
                landed.push_back(seek->first);
                seek = m_seeks.erase(seek);
            } else {
                ++seek;
            }
        }
        const QPointer<MpvPlayer> alive(this);
        for (const auto id : landed) {
            if (!alive)
                return;
            Q_EMIT seekFinished(id, true);
        }
        return;
    }
    case MPV_EVENT_START_FILE:
        m_startedEntry = static_cast<mpv_event_start_file *>(event.data)->playlist_entry_id;
        return;
    case MPV_EVENT_FILE_LOADED:
        if (m_entry >= 0 && m_startedEntry == m_entry)
            Q_EMIT fileLoaded();
        return;
    case MPV_EVENT_END_FILE: {
        // A replaced file still reports its own end (reason stop): only the current one counts.
        const auto *end = static_cast<mpv_event_end_file *>(event.data);
        if (m_entry < 0 || end->playlist_entry_id != m_entry)
            return;
        if (end->reason == MPV_END_FILE_REASON_ERROR)
            m_failedEnd = std::pair(int(end->reason), end->error);
        else
            Q_EMIT fileEnded(end->reason, end->error);
        return;
    }
    default:
        return;
    }
}

} // namespace zavelo
