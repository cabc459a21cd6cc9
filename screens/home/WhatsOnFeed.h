#pragma once

#include "core/Instant.h"
#include "core/LiveTV.h"
#include "core/ZaveloError.h"
#include "core/async/Clock.h"
#include "screens/home/WhatsOnSource.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

namespace zavelo
{

/// The band of live channels on Home: reads the channels on now from its source, looks again when the earliest
/// programme ends while the band is watched, and flips a channel's favourite at once while the server is asked.
///
/// Main thread only. A read applies its answer only while `generation` holds (a newer read, a stop or a favourite
/// flip moves it on); a timer or a favourite answer only while `epoch` holds (a source coming or going moves it on).
class WhatsOnFeed final : public QObject
{
    Q_OBJECT

public:
    WhatsOnFeed(std::function<Instant()> now, std::shared_ptr<Clock> clock, QObject *parent = nullptr);
    ~WhatsOnFeed() override;

    const std::optional<WhatsOnSource> &source() const;
    /// A source coming starts a read; a source going clears the band.
    void setSource(std::optional<WhatsOnSource> source);
    bool watching() const;
    void setWatching(bool watching);
    bool playerUp() const;
    /// While the player is up the band neither reads nor sleeps towards a read.
    void setPlayerUp(bool up);

    /// Reads the channels again, unless the player is up or there is no source.
    void read();
    /// Drops the read and the timer running.
    void stop();
    /// Called after the page came or went (`reread` true) or the player came or went (`reread` false).
    void refresh(bool reread);
    Task<> toggleFavorite(const Channel &channel);

    /// The channels shown, as chosen at the last read or flip.
    const QList<Channel> &loaded() const;
    /// The band's last read, not the wall clock.
    Instant moment() const;
    /// The loaded channels still on now at `moment`.
    QList<Channel> onNow() const;
    /// The band channel in focus on the television Home; it lets go when its channel leaves the band.
    const std::optional<QString> &focusedChannelID() const;
    void setFocusedChannelID(const std::optional<QString> &channelID);

Q_SIGNALS:
    void loadedChanged();
    void momentChanged();
    void watchingChanged();
    void focusedChannelIDChanged();
    /// The server refused the sign-in.
    void refused();
    /// A favourite flip failed and was put back.
    void favoriteFailed(zavelo::ZaveloError error);

private:
    void armTimer();
    void show(Instant at);
    void setPoolFavourite(const QString &channelID, bool favorite);
    void setLoaded(const QList<Channel> &channels);
    void setMoment(Instant moment);
    static Task<> runRead(QPointer<WhatsOnFeed> feed, WhatsOnSource source, qint64 generation);
    static Task<> runTimer(QPointer<WhatsOnFeed> feed, std::shared_ptr<Clock> clock, Duration delay, qint64 epoch);
    static Task<> runToggleFavorite(QPointer<WhatsOnFeed> feed, Channel channel);

    const std::function<Instant()> m_now;
    const std::shared_ptr<Clock> m_clock;
    std::optional<WhatsOnSource> m_source;
    qint64 m_generation = 0;
    qint64 m_epoch = 0;
    std::optional<Task<>> m_read;
    std::optional<Task<>> m_timer;
    bool m_watching = false;
    bool m_playerUp = false;
    std::optional<Instant> m_readAt;
    /// Every channel of the last read, with the favourites flipped since.
    QList<Channel> m_pool;
    /// Flips the server has not confirmed yet: a read in between shows them as flipped.
    QHash<QString, bool> m_pendingFavourites;
    QList<Channel> m_loaded;
    Instant m_moment;
    std::optional<QString> m_focusedChannelID;
};

} // namespace zavelo
