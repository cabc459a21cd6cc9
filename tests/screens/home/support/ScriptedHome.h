#pragma once

#include "core/async/Task.h"
#include "screens/home/HomeVisibilityStore.h"
#include "tests/support/ScriptedCall.h"
#include "tests/support/UnreachableLibrary.h"

#include <QHash>
#include <QSet>
#include <QStringList>

namespace zavelo::test
{

/// A media library that answers from a script. Requests are named "libraries", "resume", "resume <library>",
/// "nextUp", "nextUp <library>", "latest <library>", "series <id,id>", "played <library>",
/// "rated <library> <genre,genre>" and "recommendations <library>". A request whose name is held, or that has no
/// scripted answer, waits until the test answers or releases it; every other one is answered at once. A
/// cancelled request ends as unreachable, as the real client's aborted request does.
class ScriptedHome final : public UnreachableLibrary
{
public:
    ~ScriptedHome() override;

    void script(const QString &request, Result<QList<Item>> answer);
    void script(const QString &request, Result<QList<RecommendationTitle>> answer);
    void script(const QString &request, Result<QList<MovieRecommendation>> answer);
    void scriptLibraries(Result<QList<Library>> answer);
    void hold(const QString &request);
    /// Stops holding and gives waiting requests of that name their scripted answer.
    void release(const QString &request);
    /// Answers a waiting request directly.
    void give(const QString &request, Result<QList<Item>> answer);
    void giveTitles(const QString &request, Result<QList<RecommendationTitle>> answer);

    QStringList requests() const;
    QStringList waiting() const;
    bool wasCancelled(const QString &request) const;
    /// Ends every request still waiting as unreachable.
    void answerRemaining();

    Task<Result<QList<Library>>> fetchLibraries() override;
    Task<Result<QList<Item>>> fetchResumeItems() override;
    Task<Result<QList<Item>>> fetchLibraryResumeItems(QString libraryID) override;
    Task<Result<QList<Item>>> fetchNextUp() override;
    Task<Result<QList<Item>>> fetchLibraryNextUp(QString libraryID) override;
    Task<Result<QList<RecommendationTitle>>> fetchSeriesTitles(QList<QString> seriesIDs) override;
    Task<Result<QList<Item>>> fetchLatest(QString libraryID, LibraryKind kind) override;
    Task<Result<QList<Item>>> fetchLatest(QString libraryID, LibraryKind kind, bool strict) override;
    Task<Result<QList<RecommendationTitle>>> fetchRecentlyPlayed(QString libraryID, LibraryKind, qint64) override;
    Task<Result<QList<RecommendationTitle>>>
    fetchTopRatedUnplayed(QString libraryID, LibraryKind, QList<QString> genreIDs, qint64) override;
    Task<Result<QList<MovieRecommendation>>> fetchRecommendations(QString libraryID) override;

private:
    template<class T>
    Task<T> answer(QList<Call<T>> &calls, const QHash<QString, T> &answers, QString request);

    QStringList m_requests;
    QSet<QString> m_held;
    QSet<QString> m_cancelled;
    QHash<QString, Result<QList<Library>>> m_libraryAnswers;
    QHash<QString, Result<QList<Item>>> m_itemAnswers;
    QHash<QString, Result<QList<RecommendationTitle>>> m_titleAnswers;
    QHash<QString, Result<QList<MovieRecommendation>>> m_groupAnswers;
    QList<Call<Result<QList<Library>>>> m_libraryCalls;
    QList<Call<Result<QList<Item>>>> m_itemCalls;
    QList<Call<Result<QList<RecommendationTitle>>>> m_titleCalls;
    QList<Call<Result<QList<MovieRecommendation>>>> m_groupCalls;
};

/// The visibility store on the device, answering like an asynchronous store: "visible <library>" and
/// "onHome <library>" can be held like the library's requests.
class ScriptedVisibility final : public HomeVisibilityStore
{
public:
    QHash<QString, bool> visible;
    QHash<QString, bool> onHome;
    std::optional<ZaveloError> failure;

    void hold(const QString &request);
    void release(const QString &request);
    QStringList requests() const;
    void answerRemaining();

    Task<Result<bool>> isVisible(QString libraryID, bool fallback) override;
    Task<Result<bool>> isOnHome(QString libraryID) override;

private:
    Task<Result<bool>> answer(QString request, bool value);

    QSet<QString> m_held;
    QStringList m_requests;
    QList<std::pair<Call<Result<bool>>, Result<bool>>> m_calls;
};

} // namespace zavelo::test
