#pragma once

#include "core/async/Task.h"
#include "screens/library/GridPreferenceStore.h"
#include "screens/library/PageRequest.h"
#include "tests/support/ScriptedCall.h"
#include "tests/support/UnreachableLibrary.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace zavelo::test
{

/// A media library whose grid and person requests wait until the test answers them, in any order. Requests are
/// named "library <id> <start>", "folder <id> <start>", "collection <id> <start>", "genre <id> <start>",
/// "collections <library>", "genres <library>", "genreArt <genre>" and "titles <person>". A cancelled request ends
/// at once as unreachable, as the real client's aborted request does.
class GridLibrary final : public UnreachableLibrary
{
public:
    ~GridLibrary() override;

    /// Every request so far, in order, and the arguments of every page request.
    QStringList requests() const;
    const QList<PageRequest> &pageRequests() const;
    QList<QList<Library>> personSearches() const;
    QStringList waiting() const;
    bool isWaiting(const QString &request) const;
    bool wasCancelled(const QString &request) const;

    Call<Result<Page<Item>>> page(const QString &request, qsizetype index = 0) const;
    Call<Result<QList<Item>>> collections(const QString &libraryID) const;
    Call<Result<QList<Genre>>> genres(const QString &libraryID) const;
    Call<Result<QList<ArtworkRef>>> genreArt(const QString &genreID) const;
    Call<Result<PersonTitles>> titles(const QString &personID, qsizetype index = 0) const;
    /// Ends every request still waiting as unreachable, so that no coroutine is left suspended.
    void answerRemaining();

    Task<Result<Page<Item>>>
        fetchLibraryPage(QString, LibrarySort, LibrarySortOrder, LibraryFilter, qint64, qint64) override;
    Task<Result<Page<Item>>> fetchFolderPage(QString, LibrarySort, LibrarySortOrder, qint64, qint64) override;
    Task<Result<QList<Item>>> fetchCollections(QString) override;
    Task<Result<Page<Item>>>
        fetchCollectionItems(QString, QString, LibrarySort, LibrarySortOrder, LibraryFilter, qint64, qint64) override;
    Task<Result<QList<Genre>>> fetchGenres(QString) override;
    Task<Result<QList<ArtworkRef>>> fetchGenreArtwork(QString, QString) override;
    Task<Result<Page<Item>>>
        fetchGenrePage(QString, QString, LibrarySort, LibrarySortOrder, LibraryFilter, qint64, qint64) override;
    Task<Result<PersonTitles>> fetchPersonTitles(QString, QList<Library>) override;

private:
    template<class T>
    Task<T> wait(QList<Call<T>> &calls, QString request);
    Task<Result<Page<Item>>> pageWait(PageRequest request, QString kind);

    QStringList m_requests;
    QList<PageRequest> m_pageRequests;
    QList<QList<Library>> m_searches;
    QList<Call<Result<Page<Item>>>> m_pages;
    QList<Call<Result<QList<Item>>>> m_collections;
    QList<Call<Result<QList<Genre>>>> m_genres;
    QList<Call<Result<QList<ArtworkRef>>>> m_genreArt;
    QList<Call<Result<PersonTitles>>> m_titles;
};

/// A preference store that keeps one record per library. Holding, it answers reads and writes only when the test
/// releases them; a read of a library with nothing stored fails.
class HeldPreferences final : public GridPreferenceStore
{
public:
    bool holding = false;
    QHash<QString, LibraryPreference> stored;
    /// Every write, in order.
    QList<std::pair<QString, LibraryPreference>> writes;

    Task<std::optional<LibraryPreference>> preference(QString libraryID) override;
    Task<bool> setPreference(LibraryPreference preference, QString libraryID) override;

    qsizetype heldReads() const;
    qsizetype heldWrites() const;
    /// Answers the oldest held read from what is stored at this moment.
    void releaseRead();
    void releaseWrite();
    void releaseAll();

private:
    QList<Call<bool>> m_reads;
    QList<Call<bool>> m_writes;
};

/// A page of `total` items from `start`: ids "i<index>", as many as fit in `count` and the total.
Page<Item> itemsPage(qint64 start, qint64 total, ItemKind kind = ItemKind::movie, qint64 count = 60);
Item item(const QString &id, ItemKind kind = ItemKind::movie);

} // namespace zavelo::test
