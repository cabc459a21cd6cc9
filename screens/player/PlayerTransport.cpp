/*
 * Carries the transport bar's commands to the current mpv player and turns that player's property
 * changes into the signals the bar binds to. Pause, position, duration and buffered time are read
 * from the player when asked for, while volume, mute and the subtitle margin are kept here and
 * written to each new player. Without a player the reads give zero or false and seeking does
 * nothing, but volume, mute and margin can still be set and wait for the next one.
 */
#include "screens/player/PlayerTransport.h"

#include "playback/MpvPlayer.h"
#include "screens/player/SubtitlePlacement.h"
#include "screens/texts/PlaybackTexts.h"

#include <QFontMetricsF>
#include <algorithm>

namespace zavelo
{

PlayerTransport::PlayerTransport(QObject *parent)
    : QObject(parent)
    , m_subtitleMargin(SubtitlePlacement::restingMargin)
{
}

void PlayerTransport::setPlayer(MpvPlayer *player)
{
    if (m_player == player)
        return;
    // The old connection has to go first, or changes in the previous player would still raise
    // signals here for values now read from the new one.
    disconnect(m_connection);
    m_player = player;
    if (player) {
        m_connection = connect(player, &MpvPlayer::propertyChanged, this, &PlayerTransport::propertyChanged);
        // What was set before this player came is held only here, so it is written now; otherwise
        // a muted bar could stand over a player that was never told to mute.
        player->setProperty(QStringLiteral("volume"), m_volume);
        player->setProperty(QStringLiteral("mute"), m_muted);
        player->setProperty(QStringLiteral("sub-margin-y"), m_subtitleMargin);
        player->setProperty(QStringLiteral("sub-font-size"), SubtitlePlacement::fontSize);
        player->setProperty(QStringLiteral("sub-scale-by-window"), true);
    }
    // These four values come from the player, so a swap, even to none, can change them. Volume and
    // mute stay as they were and need no signal.
    Q_EMIT pausedChanged();
    Q_EMIT positionChanged();
    Q_EMIT durationChanged();
    Q_EMIT bufferedChanged();
}

MpvPlayer *PlayerTransport::player() const
{
    return m_player;
}

bool PlayerTransport::paused() const
{
    return m_player && m_player->property(QStringLiteral("pause")).toBool();
}

double PlayerTransport::number(const char *name) const
{
    if (!m_player)
        return 0;
    // A value that does not convert to a number gives 0, and a negative time is raised to 0.
    return std::max(0.0, m_player->property(QString::fromLatin1(name)).toDouble());
}

double PlayerTransport::position() const
{
    return number("time-pos");
}

double PlayerTransport::duration() const
{
    return number("duration");
}

double PlayerTransport::buffered() const
{
    return number("demuxer-cache-time");
}

QString PlayerTransport::clockTextAt(double seconds)
{
    return clockText(Duration::fromSeconds(std::max(0.0, seconds)));
}

double PlayerTransport::widestClockWidth(const QString &clockText, const QFont &font)
{
    const QFontMetricsF metrics(font);
    double widest = metrics.horizontalAdvance(clockText);
    // Each pass writes one figure in place of all of them: 12:34 is measured as 00:00, then 11:11,
    // up to 99:99. The colon stays, so its width is counted too.
    for (char16_t figure = u'0'; figure <= u'9'; ++figure) {
        QString text = clockText;
        for (QChar &character : text) {
            if (character.isDigit())
                character = figure;
        }
        widest = std::max(widest, metrics.horizontalAdvance(text));
    }
    return widest;
}

void PlayerTransport::setSubtitleClearance(double covered, double height)
{
    const int margin = SubtitlePlacement::marginAbove(covered, height);
    if (margin == m_subtitleMargin)
        return;
    // Kept even without a player, since setPlayer() hands it to the next one.
    m_subtitleMargin = margin;
    if (m_player)
        m_player->setProperty(QStringLiteral("sub-margin-y"), margin);
}

QString PlayerTransport::positionText() const
{
    return clockText(Duration::fromSeconds(position()));
}

QString PlayerTransport::durationText() const
{
    return clockText(Duration::fromSeconds(duration()));
}

void PlayerTransport::togglePause()
{
    if (m_player)
        m_player->setPaused(!paused());
}

void PlayerTransport::seekBy(double seconds)
{
    seekTo(position() + seconds);
}

void PlayerTransport::seekTo(double seconds)
{
    if (!m_player || !m_player->hasFile())
        return;
    const double end = duration();
    // An unknown duration reads as 0 and then sets no upper limit, as clamping to it would send
    // every seek to the start. With 100 seconds known, a seek to 130 goes to 100.
    m_player->seek(end > 0 ? std::clamp(seconds, 0.0, end) : std::max(0.0, seconds));
}

void PlayerTransport::setVolume(double volume)
{
    // Clamped before the comparison, so a step up from 100 neither writes to the player nor emits.
    volume = std::clamp(volume, 0.0, 100.0);
    if (volume == m_volume)
        return;
    m_volume = volume;
    if (m_player)
        m_player->setProperty(QStringLiteral("volume"), volume);
    Q_EMIT volumeChanged();
}

void PlayerTransport::toggleMute()
{
    m_muted = !m_muted;
    if (m_player)
        m_player->setProperty(QStringLiteral("mute"), m_muted);
    Q_EMIT mutedChanged();
}

void PlayerTransport::setTimesShown(bool shown)
{
    if (shown == m_timesShown)
        return;
    m_timesShown = shown;
    if (shown) {
        Q_EMIT positionChanged();
        Q_EMIT bufferedChanged();
    }
    Q_EMIT timesShownChanged();
}

void PlayerTransport::propertyChanged(const QString &name)
{
    if (name == u"pause")
        Q_EMIT pausedChanged();
    else if (name == u"time-pos" && m_timesShown)
        Q_EMIT positionChanged();
    else if (name == u"duration")
        Q_EMIT durationChanged();
    else if (name == u"demuxer-cache-time" && m_timesShown)
        Q_EMIT bufferedChanged();
}

} // namespace zavelo
