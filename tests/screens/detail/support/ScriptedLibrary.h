#pragma once

#include "core/async/Task.h"
#include "tests/support/ScriptedCall.h"
#include "tests/support/UnreachableLibrary.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <coroutine>
#include <memory>
#include <optional>

namespace zavelo::test
{

/// A media library that answers nothing by itself: every request waits until the test answers it, in any order.
/// Requests are named "detail <id>", "seasons <series>", "nextUp <series>", "episodes <series> <number or season
/// id>" (with " first <limit>" when only the season's first episodes are asked for) and "played <id> <true|false>".
/// A cancelled request ends at once as unreachable, as the real client's aborted request does, unless
/// `endsOnCancel` is off.
class ScriptedLibrary final : public UnreachableLibrary
{
public:
    ~ScriptedLibrary() override;

    bool endsOnCancel = true;

    /// Every request so far, in order.
    QStringList requests() const;
    /// The requests still waiting, in order.
    QStringList waiting() const;
    /// The unanswered request of that name at `index` among its namesakes, oldest first; fails the test when
    /// there is none.
    Call<Result<ItemDetail>> detail(const QString &id, qsizetype index = 0) const;
    Call<Result<QList<Item>>> list(const QString &request, qsizetype index = 0) const;
    Call<Result<void>> played(const QString &request, qsizetype index = 0) const;
    bool isWaiting(const QString &request) const;
    bool wasCancelled(const QString &request) const;
    /// Ends every request still waiting as unreachable, so that no coroutine is left suspended.
    void answerRemaining();

    Task<Result<ItemDetail>> fetchItemDetail(QString itemID) override;
    Task<Result<QList<Item>>> fetchSeasons(QString seriesID) override;
    Task<Result<QList<Item>>> fetchNextEpisode(QString seriesID) override;
    Task<Result<QList<Item>>>
    fetchEpisodesBySeasonNumber(QString seriesID, qint64 seasonNumber, std::optional<qint64> limit) override;
    Task<Result<QList<Item>>>
    fetchSeasonEpisodes(QString seriesID, QString seasonID, std::optional<qint64> limit) override;
    Task<Result<void>> setPlayed(QString itemID, bool played) override;

private:
    template<class T>
    Task<T> wait(QList<Call<T>> &calls, QString request);

    QStringList m_requests;
    QList<Call<Result<ItemDetail>>> m_details;
    QList<Call<Result<QList<Item>>>> m_lists;
    QList<Call<Result<void>>> m_played;
};

} // namespace zavelo::test
