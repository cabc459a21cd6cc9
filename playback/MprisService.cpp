/*
 * Keeps the state of the current track and mirrors it on D-Bus through a root and a player
 * adaptor. Setters that can alter the controls take a snapshot with `controls()`, change the
 * members and pass the snapshot on, so that the differences can be sent. The getters compute from
 * the same members, so a client's later read agrees with the signal. Without a registered name the
 * state is still kept, but property signals are dropped.
 */
#include "playback/MprisService.h"

#include "playback/MprisPlayerAdaptor.h"
#include "playback/MprisRootAdaptor.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <algorithm>
#include <limits>

namespace zavelo
{

namespace
{

// A second has 10^18 attoseconds, so this is 10^12.
constexpr Attoseconds attosecondsPerMicrosecond = Duration::perSecond / 1'000'000;

QString objectPath()
{
    return QStringLiteral("/org/mpris/MediaPlayer2");
}

// The first item with the identifier wins; without one the text is empty, so a track lacking a
// title still gets an empty `xesam:title`.
QString metadataText(const NowPlayingMetadata &metadata, NowPlayingItem::Identifier identifier)
{
    for (const NowPlayingItem &item : metadata) {
        if (item.identifier == identifier)
            return item.value;
    }
    return {};
}

} // namespace

qint64 mprisMicroseconds(Duration duration)
{
    // A broken file's length (engines report up to about 9e15 s) has more microseconds than a qint64 holds.
    const Attoseconds microseconds = duration.attoseconds / attosecondsPerMicrosecond;
    // The clamp runs in the wider type, before the cast; casting first would wrap a huge length to
    // an arbitrary value.
    return qint64(
        std::clamp<Attoseconds>(microseconds, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()));
}

Duration mprisDuration(qint64 microseconds)
{
    // Widened before multiplying: 10 s is 10^7 microseconds, and times 10^12 that gives 10^19,
    // already beyond a qint64.
    return Duration::fromAttoseconds(Attoseconds(microseconds) * attosecondsPerMicrosecond);
}

MprisService::MprisService(const QDBusConnection &bus, MprisCommands &commands, QObject *parent)
    : QObject(parent)
    , m_bus(bus)
    , m_commands(commands)
{
    // Both adaptors must exist before `registerObject`, which exports those attached to the
    // object. They are made even without a bus, because `setPlaybackStatus` and
    // `setSeekedPosition` use `m_player` unconditionally. As children of the service they need no
    // delete.
    new MprisRootAdaptor(*this);
    m_player = new MprisPlayerAdaptor(*this);
    if (!m_bus.isConnected())
        return;
    // The object goes up before the name, so a client that sees the name appear can read it at once.
    m_exported = m_bus.registerObject(objectPath(), this, QDBusConnection::ExportAdaptors);
    if (!m_exported)
        return;
    // MPRIS lets a second instance of a player add ".instance<pid>" to the name the first one holds.
    const QString name = QStringLiteral("org.mpris.MediaPlayer2.zavelo");
    const QString instanceName = name + QStringLiteral(".instance%1").arg(QCoreApplication::applicationPid());
    // With process id 4242 the second candidate ends in ".zavelo.instance4242". If both are
    // refused, `m_serviceName` stays empty, which silences `sendPropertiesChanged`, while the
    // object stays exported until the destructor.
    for (const QString &candidate : {name, instanceName}) {
        if (m_bus.registerService(candidate)) {
            m_serviceName = candidate;
            return;
        }
    }
}

MprisService::~MprisService()
{
    if (!m_serviceName.isEmpty())
        m_bus.unregisterService(m_serviceName);
    if (m_exported)
        m_bus.unregisterObject(objectPath());
}

QString MprisService::serviceName() const
{
    return m_serviceName;
}

void MprisService::setTrack(const NowPlayingMetadata &metadata, const QUrl &artwork)
{
    // Taken before any member changes; afterwards the old controls could no longer be told from
    // the new.
    const Controls before = controls();
    m_track = metadata;
    m_artwork = artwork;
    m_length.reset();
    m_canGoNext = false;
    // A new number gives a new track id, so clients see a different track even when the same title
    // is set again.
    ++m_trackNumber;
    publishTrackChange(before);
}

void MprisService::clearTrack()
{
    if (!m_track)
        return;
    const Controls before = controls();
    m_track.reset();
    m_artwork.clear();
    m_length.reset();
    m_canGoNext = false;
    publishTrackChange(before);
}

void MprisService::setLength(std::optional<Duration> length)
{
    // An unchanged length sends nothing. Going from a known length to none is a change too, and
    // withdraws seeking.
    if (!m_track || m_length == length)
        return;
    const Controls before = controls();
    m_length = length;
    publishTrackChange(before);
}

void MprisService::setCanGoNext(bool canGoNext)
{
    if (!m_track || m_canGoNext == canGoNext)
        return;
    const Controls before = controls();
    m_canGoNext = canGoNext;
    // The metadata does not depend on this flag, so the map starts empty and gains just the
    // control that changed.
    publishControls(before, {});
}

void MprisService::setPlaybackStatus(MprisPlaybackStatus status)
{
    if (m_status == status)
        return;
    m_status = status;
    sendPropertiesChanged({{QStringLiteral("PlaybackStatus"), m_player->playbackStatus()}});
}

void MprisService::setPosition(Duration position)
{
    m_position = position;
}

void MprisService::setSeekedPosition(Duration position)
{
    // Stored before the signal, so a client that reads the position in response gets the new one.
    m_position = position;
    Q_EMIT m_player->Seeked(mprisMicroseconds(position));
}

MprisCommands &MprisService::commands() const
{
    return m_commands;
}

QVariantMap MprisService::metadata() const
{
    if (!m_track)
        return {};
    QVariantMap map{
        {QStringLiteral("mpris:trackid"), QVariant::fromValue(trackId())},
        {QStringLiteral("xesam:title"), metadataText(*m_track, NowPlayingItem::Identifier::title)},
    };
    // Desktop widgets show the artist line under the title; an episode's line belongs there.
    const QString subtitle = metadataText(*m_track, NowPlayingItem::Identifier::subtitle);
    if (!subtitle.isEmpty())
        map.insert(QStringLiteral("xesam:artist"), QStringList{subtitle});
    if (m_length)
        map.insert(QStringLiteral("mpris:length"), mprisMicroseconds(*m_length));
    if (m_artwork.isValid())
        map.insert(QStringLiteral("mpris:artUrl"), m_artwork.toString(QUrl::FullyEncoded));
    return map;
}

MprisPlaybackStatus MprisService::playbackStatus() const
{
    return m_status;
}

Duration MprisService::position() const
{
    return m_position;
}

std::optional<Duration> MprisService::length() const
{
    return m_length;
}

bool MprisService::hasTrack() const
{
    return m_track.has_value();
}

bool MprisService::canSeek() const
{
    return controls().canSeek;
}

bool MprisService::canGoNext() const
{
    return controls().canGoNext;
}

bool MprisService::canGoPrevious() const
{
    return controls().canSeek;
}

QDBusObjectPath MprisService::trackId() const
{
    return QDBusObjectPath(QStringLiteral("/dev/brellum/zavelo/track/%1").arg(m_trackNumber));
}

MprisService::Controls MprisService::controls() const
{
    // Each control also requires a track, so clearing the track switches them all off.
    return Controls{.canPlay = m_track.has_value(),
                    .canSeek = m_track && m_length,
                    .canGoNext = m_track && m_canGoNext};
}

void MprisService::publishTrackChange(const Controls &before)
{
    publishControls(before, {{QStringLiteral("Metadata"), metadata()}});
}

// For example, when a new track replaces one with a known length, `canPlay` stays true and is left
// out, while `canSeek` falls to false, so CanSeek and CanGoPrevious join the Metadata entry. A
// later `setLength` turns both on again.
void MprisService::publishControls(const Controls &before, QVariantMap changed)
{
    const Controls after = controls();
    if (after.canPlay != before.canPlay) {
        changed.insert(QStringLiteral("CanPlay"), after.canPlay);
        changed.insert(QStringLiteral("CanPause"), after.canPlay);
    }
    if (after.canSeek != before.canSeek) {
        changed.insert(QStringLiteral("CanSeek"), after.canSeek);
        changed.insert(QStringLiteral("CanGoPrevious"), after.canSeek);
    }
    if (after.canGoNext != before.canGoNext)
        changed.insert(QStringLiteral("CanGoNext"), after.canGoNext);
    sendPropertiesChanged(changed);
}

void MprisService::sendPropertiesChanged(const QVariantMap &changed)
{
    if (m_serviceName.isEmpty())
        return;
    // Built by hand, since Qt does not emit PropertiesChanged for an adaptor's properties. The
    // last argument lists properties invalidated without a value; it is empty because every change
    // carries its value.
    QDBusMessage signal = QDBusMessage::createSignal(objectPath(),
                                                     QStringLiteral("org.freedesktop.DBus.Properties"),
                                                     QStringLiteral("PropertiesChanged"));
    signal << QStringLiteral("org.mpris.MediaPlayer2.Player") << changed << QStringList();
    m_bus.send(signal);
}

} // namespace zavelo
