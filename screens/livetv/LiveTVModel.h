#pragma once

#include "core/Duration.h"
#include "screens/livetv/AbstractLiveTVModel.h"
#include "screens/livetv/ChannelList.h"
#include "screens/livetv/LiveTVSortStore.h"

#include <QDateTime>
#include <QHash>
#include <QPointer>
#include <QVariant>
#include <optional>

namespace zavelo
{

/// The live TV pages' model: the user's channels with their programmes now and next in the chosen order, split
/// into favourites and the rest; favourites that flip at once and go back when the server refuses; the saved
/// order; the moment the programmes are judged at; and the hand-over to the live player.
///
/// Main thread only. A load applies its answer only while no later load or favourite change started
/// (`generation`); a saved order read late never overrides the user's choice (`sortSettled`); only the newest
/// change of a channel's favourite completes or reverts it.
// The base is spelt in full: QML's type registration reads its name as written here.
class LiveTVModel : public zavelo::AbstractLiveTVModel
{
    Q_OBJECT
    Q_PROPERTY(zavelo::ChannelList *channels READ channelList CONSTANT)
    Q_PROPERTY(zavelo::ChannelList *favoriteChannels READ favoriteList CONSTANT)
    Q_PROPERTY(zavelo::ChannelList *otherChannels READ otherList CONSTANT)
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    Q_PROPERTY(bool unreachable READ unreachable NOTIFY unreachableChanged)
    Q_PROPERTY(QDateTime now READ nowTime NOTIFY nowChanged)
    /// A ChannelSort as its index in `allChannelSorts`.
    Q_PROPERTY(int channelSort READ channelSortIndex NOTIFY channelSortChanged)
    Q_PROPERTY(QString returnTarget READ returnTargetText NOTIFY returnTargetChanged)
    Q_PROPERTY(qint64 returnToken READ returnToken NOTIFY returnTokenChanged)
    /// The channel the page previews, as the page last set it; empty for none.
    Q_PROPERTY(QString focusedID READ focusedIDText WRITE setFocusedIDText NOTIFY focusedIDChanged)
    /// The previewed channel, else the first; undefined without channels.
    Q_PROPERTY(QVariant focusedChannel READ focusedChannelValue NOTIFY focusedChannelChanged)

public:
    LiveTVModel(std::shared_ptr<LiveTV> liveTV,
                std::shared_ptr<LiveTVSortStore> sortStore,
                std::function<Instant()> currentDate,
                std::shared_ptr<Clock> clock,
                QObject *parent = nullptr);
    /// The application's model: the sort read through the preference store.
    explicit LiveTVModel(LiveTVModelSetup setup, QObject *parent = nullptr);
    ~LiveTVModel() override;

    void setPlayerUp(bool up) override;
    bool playerUp() const;
    void requestReturn() override;
    std::shared_ptr<LiveTV> liveTV() const override;
    WhatsOnSource whatsOnSource() const override;

    /// Reads the channels and shows them; never fails (a failure shows in `unreachable`).
    Task<> load() override;
    Task<> reload();
    /// Loads, then loads again whenever a programme on now ends (at least once a minute) until cancelled. While a
    /// player covers the pages it keeps waking but reads nothing.
    Task<> refreshLoop();
    Task<> chooseSort(ChannelSort sort);
    /// Flips the channel's favourite at once and tells the server; a refusal puts back what the server last
    /// confirmed.
    Task<> toggleFavorite(Channel channel);
    void playChannel(const Channel &channel);
    Task<Result<bool>> hasLiveTV();
    /// Reads the saved order once.
    Task<> settleSort();
    /// `channels` in this model's order: favourites first, each group in the chosen order, ties in server order.
    QList<Channel> ordered(const QList<Channel> &channels) const;
    void setLocalFavorite(const QString &channelID, bool favorite);

    /// How long to wait before the next read: until the earliest end of a programme on now, 1 s to 60 s.
    static Duration refreshDelay(const QList<Channel> &channels, Instant now);

    const QList<Channel> &channels() const;
    QList<Channel> favoriteChannels() const;
    QList<Channel> otherChannels() const;
    bool loaded() const;
    bool unreachable() const;
    Instant now() const;
    ChannelSort channelSort() const;
    const std::optional<QString> &returnTarget() const;
    qint64 returnToken() const;
    const std::optional<QString> &focusedID() const;
    void setFocusedID(const std::optional<QString> &id);
    /// The channel named by `focusedID`; while it names none that is listed, the first channel.
    std::optional<Channel> focusedChannel() const;

    ChannelList *channelList() const;
    ChannelList *favoriteList() const;
    ChannelList *otherList() const;

    // For the pages: each starts its work and returns at once.
    Q_INVOKABLE void startLoad();
    Q_INVOKABLE void startToggleFavorite(const QVariant &channel);
    Q_INVOKABLE void startChooseSort(int sortIndex);
    Q_INVOKABLE void startPlay(const QVariant &channel);

Q_SIGNALS:
    void channelsChanged();
    void loadedChanged();
    void unreachableChanged();
    void nowChanged();
    void channelSortChanged();
    void returnTargetChanged();
    void returnTokenChanged();
    void focusedIDChanged();
    void focusedChannelChanged();

private:
    static Task<> runLoad(QPointer<LiveTVModel> model);
    static Task<> runRefreshLoop(QPointer<LiveTVModel> model);
    static Task<> runChooseSort(QPointer<LiveTVModel> model, ChannelSort sort);
    static Task<> runToggleFavorite(QPointer<LiveTVModel> model, Channel channel);
    static Task<> runSettleSort(QPointer<LiveTVModel> model);

    void setChannels(const QList<Channel> &channels);
    void setLoaded(bool loaded);
    void setUnreachable(bool unreachable);
    void setNow(Instant now);
    void setChannelSort(ChannelSort sort);
    void setReturnTarget(const std::optional<QString> &target);
    QDateTime nowTime() const;
    int channelSortIndex() const;
    QString returnTargetText() const;
    QString focusedIDText() const;
    void setFocusedIDText(const QString &id);
    QVariant focusedChannelValue() const;
    /// The favourite change is no longer waiting for the server.
    void settleChange(const QString &channelID);

    std::shared_ptr<LiveTV> m_liveTV;
    std::shared_ptr<LiveTVSortStore> m_sortStore;
    std::function<Instant()> m_currentDate;
    std::shared_ptr<Clock> m_clock;

    QList<Channel> m_channels;
    bool m_loaded = false;
    bool m_unreachable = false;
    Instant m_now;
    ChannelSort m_channelSort = ChannelSort::guideFirst;
    std::optional<QString> m_returnTarget;
    qint64 m_returnToken = 0;
    std::optional<QString> m_focusedID;
    bool m_sortSettled = false;
    qint64 m_generation = 0;
    QHash<QString, bool> m_pendingFavorites;
    /// Per channel with changes still waiting for the server: the state the server last confirmed, and how many
    /// changes wait. A refused change goes back to that state, not to what an earlier unanswered change showed.
    QHash<QString, bool> m_confirmedFavorites;
    QHash<QString, int> m_unansweredChanges;
    QHash<QString, qsizetype> m_rank;
    bool m_playerUp = false;

    ChannelList *m_channelList;
    ChannelList *m_favoriteList;
    ChannelList *m_otherList;
};

} // namespace zavelo
