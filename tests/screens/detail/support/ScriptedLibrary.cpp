/*
 * Turns every library request into a named call that stays open until a test answers it. The fetch
 * methods build the name and pass it to wait(), which files the call in one of three lists, ties
 * it to the caller's cancellation and suspends on it. Tests find the call again by that name and
 * answer it, which resumes the coroutine. Answered calls stay in the lists, so lookups have to
 * skip them, while wasCancelled() can still see them.
 */
#include "tests/screens/detail/support/ScriptedLibrary.h"

#include <QTest>

namespace zavelo::test
{

namespace
{

template<class T>
std::optional<Call<T>> waitingAt(const QList<Call<T>> &calls, const QString &request, qsizetype index)
{
    for (const auto &call : calls) {
        // The index drops only for unanswered calls of the right name, since it is tested last.
        // With two "detail m" calls open, index 1 passes over the first (1 becomes 0) and returns
        // the second.
        if (!call.answered() && call.request() == request && index-- == 0)
            return call;
    }
    return std::nullopt;
}

template<class T>
Call<T> found(const QList<Call<T>> &calls, const QString &request, qsizetype index)
{
    const auto call = waitingAt(calls, request, index);
    if (!call) {
        QTest::qFail(qPrintable(QStringLiteral("no waiting request \"%1\"").arg(request)), __FILE__, __LINE__);
        // Recording the failure does not leave the function, so the caller gets a call that no
        // list holds; answering it resumes nothing.
        return Call<T>(request);
    }
    return *call;
}

QString episodesRequest(const QString &seriesID, const QString &season, std::optional<qint64> limit)
{
    const QString request = QStringLiteral("episodes %1 %2").arg(seriesID, season);
    return limit ? request + QStringLiteral(" first %1").arg(*limit) : request;
}

/// Over a copy: an answer may lead to new requests.
template<class T>
void endAll(const QList<Call<T>> calls)
{
    for (const auto &call : calls) {
        // Checked again for each call, because answering an earlier one may have cancelled and
        // thereby ended this one.
        if (!call.answered())
            call.give(ZaveloError::unreachable());
    }
}

} // namespace

ScriptedLibrary::~ScriptedLibrary() = default;

template<class T>
Task<T> ScriptedLibrary::wait(QList<Call<T>> &calls, QString request)
{
    const Call<T> call(request);
    calls.append(call);
    m_requests.append(request);
    const CancelToken token = co_await currentToken();
    // endsOnCancel is copied here, so changing it later does not affect requests already waiting.
    // The mark is set in either case, which lets wasCancelled() report a call that stays open.
    const auto registration = token.onCancel([call, ends = endsOnCancel] {
        call.markCancelled();
        if (ends && !call.answered())
            call.give(ZaveloError::unreachable());
    });
    T value = co_await call;
    co_return value;
}

QStringList ScriptedLibrary::requests() const
{
    return m_requests;
}

QStringList ScriptedLibrary::waiting() const
{
    QStringList names;
    // Names come grouped by kind, details first, then lists, then played calls; request order
    // holds within a group.
    const auto collect = [&names](const auto &calls) {
        for (const auto &call : calls) {
            if (!call.answered())
                names.append(call.request());
        }
    };
    collect(m_details);
    collect(m_lists);
    collect(m_played);
    return names;
}

Call<Result<ItemDetail>> ScriptedLibrary::detail(const QString &id, qsizetype index) const
{
    return found(m_details, QStringLiteral("detail ") + id, index);
}

Call<Result<QList<Item>>> ScriptedLibrary::list(const QString &request, qsizetype index) const
{
    return found(m_lists, request, index);
}

Call<Result<void>> ScriptedLibrary::played(const QString &request, qsizetype index) const
{
    return found(m_played, request, index);
}

bool ScriptedLibrary::isWaiting(const QString &request) const
{
    return waiting().contains(request);
}

bool ScriptedLibrary::wasCancelled(const QString &request) const
{
    const auto check = [&request](const auto &calls) {
        return std::any_of(calls.begin(), calls.end(), [&request](const auto &call) {
            return call.request() == request && call.cancelled();
        });
    };
    return check(m_details) || check(m_lists) || check(m_played);
}

void ScriptedLibrary::answerRemaining()
{
    // An answer can resume a coroutine that asks for something else, so rounds repeat until
    // nothing waits.
    while (!waiting().isEmpty()) {
        endAll(m_details);
        endAll(m_lists);
        endAll(m_played);
    }
}

Task<Result<ItemDetail>> ScriptedLibrary::fetchItemDetail(QString itemID)
{
    return wait(m_details, QStringLiteral("detail ") + itemID);
}

Task<Result<QList<Item>>> ScriptedLibrary::fetchSeasons(QString seriesID)
{
    return wait(m_lists, QStringLiteral("seasons ") + seriesID);
}

Task<Result<QList<Item>>> ScriptedLibrary::fetchNextEpisode(QString seriesID)
{
    return wait(m_lists, QStringLiteral("nextUp ") + seriesID);
}

Task<Result<QList<Item>>>
ScriptedLibrary::fetchEpisodesBySeasonNumber(QString seriesID, qint64 seasonNumber, std::optional<qint64> limit)
{
    return wait(m_lists, episodesRequest(seriesID, QString::number(seasonNumber), limit));
}

Task<Result<QList<Item>>>
ScriptedLibrary::fetchSeasonEpisodes(QString seriesID, QString seasonID, std::optional<qint64> limit)
{
    return wait(m_lists, episodesRequest(seriesID, seasonID, limit));
}

Task<Result<void>> ScriptedLibrary::setPlayed(QString itemID, bool played)
{
    return wait(m_played,
                QStringLiteral("played %1 %2").arg(itemID, played ? QStringLiteral("true") : QStringLiteral("false")));
}

} // namespace zavelo::test
