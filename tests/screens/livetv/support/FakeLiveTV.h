#pragma once

#include "core/contracts/LiveTV.h"
#include "screens/livetv/LiveTVSortStore.h"
#include "tests/support/ScriptedCall.h"

#include <QHash>
#include <QList>
#include <QStringList>

namespace zavelo::test
{

/// A live TV server whose channel reads and favourite changes wait until the test answers them, unless told to
/// answer at once. It keeps the favourites that changes stored, in the order their answers were given, and lists
/// its channels with them.
class FakeLiveTV final : public LiveTV
{
public:
    QList<Channel> listed;
    /// Favourites that changes stored: they win over `listed`.
    QHash<QString, bool> stored;
    bool holdReads = false;
    bool holdChanges = true;

    QList<Call<Result<QList<Channel>>>> reads;
    struct Change {
        QString channelID;
        bool favorite = false;
        Call<Result<void>> call;
    };
    QList<Change> changes;

    /// The channels as the server would list them now.
    QList<Channel> current() const;
    /// Answers the oldest waiting read with the current list, or with `error`.
    void answerRead(std::optional<ZaveloError> error = std::nullopt);
    /// Answers change `index`: stores it, or refuses it with `error`.
    void answerChange(qsizetype index, std::optional<ZaveloError> error = std::nullopt);
    qsizetype waitingReads() const;
    /// Refuses whatever still waits, so that no caller stays suspended past the test.
    void refuseWaiting();

    Task<Result<bool>> hasLiveTV() override;
    Task<Result<QList<Channel>>> fetchChannels() override;
    Task<Result<void>> setChannelFavorite(QString channelID, bool favorite) override;
    Task<Result<LiveStream>> openLiveStream(QString channelID) override;
    Task<Result<void>> closeLiveStream(LiveStream stream) override;
    Task<Result<void>> reportLiveStart(LiveStream stream) override;
    Task<Result<void>> reportLiveProgress(LiveStream stream, bool paused) override;
    Task<Result<void>> reportLiveStopped(LiveStream stream) override;
};

/// A saved channel order whose reads wait for the test when held; writes are logged.
class HeldSortStore final : public LiveTVSortStore
{
public:
    ChannelSort saved = ChannelSort::guideFirst;
    bool holdReads = false;
    QList<Call<ChannelSort>> reads;
    QList<ChannelSort> writes;

    Task<ChannelSort> sort() override;
    Task<> setSort(ChannelSort sort) override;
    /// Answers the reads still waiting with the saved order.
    void answerWaiting();
};

} // namespace zavelo::test
