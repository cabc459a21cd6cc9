/*
 * Answers library requests and visibility questions from a test's script and keeps those it cannot
 * answer yet as pending calls. Each fetch turns its arguments into a request name and goes through
 * answer(), which records the name and either returns the scripted value or suspends on a Call.
 * release(), give(), a cancellation or answerRemaining() resumes it later. Answers and calls are
 * kept in one table and one list per result type, and names have to match exactly.
 * ScriptedVisibility always has a value to give, so there only a hold makes a question wait.
 */
#include "tests/screens/home/support/ScriptedHome.h"

namespace zavelo::test
{

namespace
{

// The list is taken by value because an answer can resume code that appends a new call to the
// member list during the loop.
template<class T>
void endAll(const QList<Call<T>> calls)
{
    for (const auto &call : calls)
        call.give(ZaveloError::unreachable());
}

template<class T>
void giveScripted(const QList<Call<T>> calls, const QHash<QString, T> &answers, const QString &request)
{
    for (const auto &call : calls) {
        // A released request without a scripted answer stays waiting.
        if (call.request() == request && answers.contains(request))
            call.give(*answers.constFind(request));
    }
}

QString joined(const QList<QString> &ids)
{
    // Order counts: "a" and "b" give "a,b", which is a different request name from "b,a".
    return QStringList(ids).join(QLatin1Char(','));
}

} // namespace

// Answers nothing itself; HomeHarness calls answerRemaining() before it lets go of the library.
ScriptedHome::~ScriptedHome() = default;

// The references point at members, so this object has to outlive the coroutine. The name is taken
// by value and therefore lives in the coroutine's frame across the awaits.
template<class T>
Task<T> ScriptedHome::answer(QList<Call<T>> &calls, const QHash<QString, T> &answers, QString request)
{
    m_requests.append(request);
    // A request answered here never reaches the cancel handler below and adds nothing to what
    // wasCancelled() reports.
    if (!m_held.contains(request) && answers.contains(request))
        co_return *answers.constFind(request);
    const Call<T> call(request);
    // Stored before the first await so that the test can find and answer it; giving through the
    // stored copy resumes the await below.
    calls.append(call);
    const CancelToken token = co_await currentToken();
    const auto registration = token.onCancel([this, call, request] {
        // Noted before the answer, so that code resumed by it already sees the request as
        // cancelled.
        m_cancelled.insert(request);
        call.give(ZaveloError::unreachable());
    });
    T value = co_await call;
    co_return value;
}

void ScriptedHome::script(const QString &request, Result<QList<Item>> answer)
{
    // Replaces an earlier answer of that name but wakes nobody: a call already waiting needs
    // release().
    m_itemAnswers.insert(request, std::move(answer));
}

void ScriptedHome::script(const QString &request, Result<QList<RecommendationTitle>> answer)
{
    m_titleAnswers.insert(request, std::move(answer));
}

void ScriptedHome::script(const QString &request, Result<QList<MovieRecommendation>> answer)
{
    m_groupAnswers.insert(request, std::move(answer));
}

void ScriptedHome::scriptLibraries(Result<QList<Library>> answer)
{
    m_libraryAnswers.insert(QStringLiteral("libraries"), std::move(answer));
}

void ScriptedHome::hold(const QString &request)
{
    m_held.insert(request);
}

void ScriptedHome::release(const QString &request)
{
    // The hold goes first, so that the same request made again by resumed code is answered at once
    // if scripted.
    m_held.remove(request);
    giveScripted(m_libraryCalls, m_libraryAnswers, request);
    giveScripted(m_itemCalls, m_itemAnswers, request);
    giveScripted(m_titleCalls, m_titleAnswers, request);
    giveScripted(m_groupCalls, m_groupAnswers, request);
}

void ScriptedHome::give(const QString &request, Result<QList<Item>> answer)
{
    // Only the oldest unanswered call is served: with two "resume" calls waiting, a second give()
    // reaches the second one. With none waiting the answer is discarded, not kept for later.
    for (const auto &call : QList(m_itemCalls)) {
        if (call.request() == request && !call.answered()) {
            call.give(answer);
            return;
        }
    }
}

void ScriptedHome::giveTitles(const QString &request, Result<QList<RecommendationTitle>> answer)
{
    for (const auto &call : QList(m_titleCalls)) {
        if (call.request() == request && !call.answered()) {
            call.give(answer);
            return;
        }
    }
}

QStringList ScriptedHome::requests() const
{
    return m_requests;
}

// Lists names by result type, libraries first, and not in order of arrival; a name waiting twice
// appears twice.
QStringList ScriptedHome::waiting() const
{
    QStringList names;
    const auto collect = [&names](const auto &calls) {
        for (const auto &call : calls) {
            if (!call.answered())
                names.append(call.request());
        }
    };
    collect(m_libraryCalls);
    collect(m_itemCalls);
    collect(m_titleCalls);
    collect(m_groupCalls);
    return names;
}

bool ScriptedHome::wasCancelled(const QString &request) const
{
    return m_cancelled.contains(request);
}

void ScriptedHome::answerRemaining()
{
    // An answer may let resumed code start another request, so this repeats until nothing waits.
    while (!waiting().isEmpty()) {
        endAll(m_libraryCalls);
        endAll(m_itemCalls);
        endAll(m_titleCalls);
        endAll(m_groupCalls);
    }
}

Task<Result<QList<Library>>> ScriptedHome::fetchLibraries()
{
    return answer(m_libraryCalls, m_libraryAnswers, QStringLiteral("libraries"));
}

Task<Result<QList<Item>>> ScriptedHome::fetchResumeItems()
{
    return answer(m_itemCalls, m_itemAnswers, QStringLiteral("resume"));
}

Task<Result<QList<Item>>> ScriptedHome::fetchLibraryResumeItems(QString libraryID)
{
    return answer(m_itemCalls, m_itemAnswers, QStringLiteral("resume ") + libraryID);
}

Task<Result<QList<Item>>> ScriptedHome::fetchNextUp()
{
    return answer(m_itemCalls, m_itemAnswers, QStringLiteral("nextUp"));
}

Task<Result<QList<Item>>> ScriptedHome::fetchLibraryNextUp(QString libraryID)
{
    return answer(m_itemCalls, m_itemAnswers, QStringLiteral("nextUp ") + libraryID);
}

Task<Result<QList<RecommendationTitle>>> ScriptedHome::fetchSeriesTitles(QList<QString> seriesIDs)
{
    return answer(m_titleCalls, m_titleAnswers, QStringLiteral("series ") + joined(seriesIDs));
}

Task<Result<QList<Item>>> ScriptedHome::fetchLatest(QString libraryID, LibraryKind)
{
    return answer(m_itemCalls, m_itemAnswers, QStringLiteral("latest ") + libraryID);
}

// Shares its request name with the overload above, so neither the kind nor the flag shows in
// requests().
Task<Result<QList<Item>>> ScriptedHome::fetchLatest(QString libraryID, LibraryKind, bool)
{
    return answer(m_itemCalls, m_itemAnswers, QStringLiteral("latest ") + libraryID);
}

Task<Result<QList<RecommendationTitle>>> ScriptedHome::fetchRecentlyPlayed(QString libraryID, LibraryKind, qint64)
{
    return answer(m_titleCalls, m_titleAnswers, QStringLiteral("played ") + libraryID);
}

Task<Result<QList<RecommendationTitle>>>
ScriptedHome::fetchTopRatedUnplayed(QString libraryID, LibraryKind, QList<QString> genreIDs, qint64)
{
    // Library "m1" with genres "g1" and "g2" becomes "rated m1 g1,g2"; the kind and the number are
    // left out of the name.
    return answer(m_titleCalls, m_titleAnswers, QStringLiteral("rated %1 %2").arg(libraryID, joined(genreIDs)));
}

Task<Result<QList<MovieRecommendation>>> ScriptedHome::fetchRecommendations(QString libraryID)
{
    return answer(m_groupCalls, m_groupAnswers, QStringLiteral("recommendations ") + libraryID);
}

void ScriptedVisibility::hold(const QString &request)
{
    m_held.insert(request);
}

void ScriptedVisibility::release(const QString &request)
{
    m_held.remove(request);
    for (const auto &[call, value] : QList(m_calls)) {
        // Gives the value settled when the question was asked, whatever the test has changed
        // since.
        if (call.request() == request)
            call.give(value);
    }
}

QStringList ScriptedVisibility::requests() const
{
    return m_requests;
}

void ScriptedVisibility::answerRemaining()
{
    for (const auto &[call, value] : QList(m_calls))
        call.give(ZaveloError::unreachable());
}

Task<Result<bool>> ScriptedVisibility::isVisible(QString libraryID, bool fallback)
{
    // A library the test has not listed gets the caller's own fallback, whereas isOnHome() answers
    // true for it.
    return answer(QStringLiteral("visible ") + libraryID, visible.value(libraryID, fallback));
}

Task<Result<bool>> ScriptedVisibility::isOnHome(QString libraryID)
{
    return answer(QStringLiteral("onHome ") + libraryID, onHome.value(libraryID, true));
}

Task<Result<bool>> ScriptedVisibility::answer(QString request, bool value)
{
    m_requests.append(request);
    // A set failure wins over the value, and the result is fixed here, before any wait.
    const Result<bool> result = failure ? Result<bool>(*failure) : Result<bool>(value);
    if (!m_held.contains(request))
        co_return result;
    const Call<Result<bool>> call(request);
    m_calls.append({call, result});
    Result<bool> answered = co_await call;
    co_return answered;
}

} // namespace zavelo::test
