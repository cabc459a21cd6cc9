/*
 * Lets a test decide when, in which order and with what result each library request and preference
 * access ends. A fetch records a named Call in wait() and suspends on it; the test finds that Call
 * by name through page(), titles() and their siblings, and give() on the returned copy resumes the
 * coroutine, because copies of a Call share one state. HeldPreferences suspends on the same kind
 * of Call, but only while holding is set. A test that leaves calls open ends them with
 * releaseAll() and answerRemaining(), in that order, since resumed preference code may send new
 * library requests.
 */
#include "tests/screens/library/support/GridLibrary.h"

#include <QTest>

namespace zavelo::test
{

namespace
{

// Counts only unanswered calls of that name. The index drops only when the first two conditions
// hold, so index 1 passes over the oldest waiting match and returns the second, whatever other
// calls lie between them.
template<class T>
Call<T> found(const QList<Call<T>> &calls, const QString &request, qsizetype index)
{
    for (const auto &call : calls) {
        if (!call.answered() && call.request() == request && index-- == 0)
            return call;
    }
    // qFail records the failure but does not leave the test function, so a fresh Call that no
    // coroutine waits on is returned and the caller's give() goes nowhere.
    QTest::qFail(qPrintable(QStringLiteral("no waiting request \"%1\"").arg(request)), __FILE__, __LINE__);
    return Call<T>(request);
}

template<class T>
void collectWaiting(QStringList &names, const QList<Call<T>> &calls)
{
    for (const auto &call : calls) {
        if (!call.answered())
            names.append(call.request());
    }
}

template<class T>
bool anyCancelled(const QList<Call<T>> &calls, const QString &request)
{
    return std::any_of(calls.begin(), calls.end(), [&request](const auto &call) {
        return call.request() == request && call.cancelled();
    });
}

/// Over a copy: an answer may lead to new requests.
template<class T>
void endAll(const QList<Call<T>> calls)
{
    for (const auto &call : calls) {
        if (!call.answered())
            call.give(ZaveloError::unreachable());
    }
}

} // namespace

GridLibrary::~GridLibrary() = default;

// Registers the call before its first co_await, so a request is in waiting() and requests() as
// soon as the body runs. After that point the coroutine uses only its own locals, neither the
// calls reference nor a member.
template<class T>
Task<T> GridLibrary::wait(QList<Call<T>> &calls, QString request)
{
    const Call<T> call(request);
    calls.append(call);
    m_requests.append(request);
    const CancelToken token = co_await currentToken();
    // The callback holds its own copy of the call. It sets the mark before answering, because the
    // answer resumes the waiter at once and that code may already ask wasCancelled(). A call that
    // has its answer keeps it.
    const auto registration = token.onCancel([call] {
        call.markCancelled();
        if (!call.answered())
            call.give(ZaveloError::unreachable());
    });
    T value = co_await call;
    co_return value;
}

// Builds the name from kind, id and start index alone, so a genre page from 0 is "genre G 0" under
// any sort or filter. Two reads of one page under different sorts therefore share a name, and only
// pageRequests() tells them apart.
Task<Result<Page<Item>>> GridLibrary::pageWait(PageRequest request, QString kind)
{
    m_pageRequests.append(request);
    return wait(m_pages, QStringLiteral("%1 %2 %3").arg(kind, request.id).arg(request.startIndex));
}

QStringList GridLibrary::requests() const
{
    return m_requests;
}

const QList<PageRequest> &GridLibrary::pageRequests() const
{
    return m_pageRequests;
}

QList<QList<Library>> GridLibrary::personSearches() const
{
    return m_searches;
}

// Grouped by kind of request, pages first, and not in the order in which the requests were made;
// requests() has that order.
QStringList GridLibrary::waiting() const
{
    QStringList names;
    collectWaiting(names, m_pages);
    collectWaiting(names, m_collections);
    collectWaiting(names, m_genres);
    collectWaiting(names, m_genreArt);
    collectWaiting(names, m_titles);
    return names;
}

bool GridLibrary::isWaiting(const QString &request) const
{
    return waiting().contains(request);
}

// Looks at answered calls too, since cancelling a waiting call also answers it.
bool GridLibrary::wasCancelled(const QString &request) const
{
    return anyCancelled(m_pages, request) || anyCancelled(m_collections, request) || anyCancelled(m_genres, request)
        || anyCancelled(m_genreArt, request) || anyCancelled(m_titles, request);
}

Call<Result<Page<Item>>> GridLibrary::page(const QString &request, qsizetype index) const
{
    return found(m_pages, request, index);
}

Call<Result<QList<Item>>> GridLibrary::collections(const QString &libraryID) const
{
    return found(m_collections, QStringLiteral("collections ") + libraryID, 0);
}

Call<Result<QList<Genre>>> GridLibrary::genres(const QString &libraryID) const
{
    return found(m_genres, QStringLiteral("genres ") + libraryID, 0);
}

Call<Result<QList<ArtworkRef>>> GridLibrary::genreArt(const QString &genreID) const
{
    return found(m_genreArt, QStringLiteral("genreArt ") + genreID, 0);
}

Call<Result<PersonTitles>> GridLibrary::titles(const QString &personID, qsizetype index) const
{
    return found(m_titles, QStringLiteral("titles ") + personID, index);
}

// Repeats until a whole pass leaves nothing waiting, because an answer may resume code that asks
// again. Code that sends a new request after every unreachable answer would keep this loop running
// forever.
void GridLibrary::answerRemaining()
{
    while (!waiting().isEmpty()) {
        endAll(m_pages);
        endAll(m_collections);
        endAll(m_genres);
        endAll(m_genreArt);
        endAll(m_titles);
    }
}

Task<Result<Page<Item>>> GridLibrary::fetchLibraryPage(QString libraryID,
                                                       LibrarySort sort,
                                                       LibrarySortOrder order,
                                                       LibraryFilter filter,
                                                       qint64 startIndex,
                                                       qint64 limit)
{
    return pageWait({PageRequest::Kind::library, libraryID, {}, sort, order, filter, startIndex, limit},
                    QStringLiteral("library"));
}

Task<Result<Page<Item>>> GridLibrary::fetchFolderPage(QString folderID,
                                                      LibrarySort sort,
                                                      LibrarySortOrder order,
                                                      qint64 startIndex,
                                                      qint64 limit)
{
    return pageWait({PageRequest::Kind::folder, folderID, {}, sort, order, std::nullopt, startIndex, limit},
                    QStringLiteral("folder"));
}

Task<Result<QList<Item>>> GridLibrary::fetchCollections(QString libraryID)
{
    return wait(m_collections, QStringLiteral("collections ") + libraryID);
}

Task<Result<Page<Item>>> GridLibrary::fetchCollectionItems(QString collectionID,
                                                           QString libraryID,
                                                           LibrarySort sort,
                                                           LibrarySortOrder order,
                                                           LibraryFilter filter,
                                                           qint64 startIndex,
                                                           qint64 limit)
{
    return pageWait({PageRequest::Kind::collection, collectionID, libraryID, sort, order, filter, startIndex, limit},
                    QStringLiteral("collection"));
}

Task<Result<QList<Genre>>> GridLibrary::fetchGenres(QString libraryID)
{
    return wait(m_genres, QStringLiteral("genres ") + libraryID);
}

// The library id is left out of the name, so a test finds the request by genre alone.
Task<Result<QList<ArtworkRef>>> GridLibrary::fetchGenreArtwork(QString, QString genreID)
{
    return wait(m_genreArt, QStringLiteral("genreArt ") + genreID);
}

Task<Result<Page<Item>>> GridLibrary::fetchGenrePage(QString libraryID,
                                                     QString genreID,
                                                     LibrarySort sort,
                                                     LibrarySortOrder order,
                                                     LibraryFilter filter,
                                                     qint64 startIndex,
                                                     qint64 limit)
{
    return pageWait({PageRequest::Kind::genre, genreID, libraryID, sort, order, filter, startIndex, limit},
                    QStringLiteral("genre"));
}

Task<Result<PersonTitles>> GridLibrary::fetchPersonTitles(QString personID, QList<Library> libraries)
{
    m_searches.append(libraries);
    return wait(m_titles, QStringLiteral("titles ") + personID);
}

// Looks in stored only after the release, so a write let through while the read was held is seen
// by it. Whether to hold is decided on entry: clearing holding later does not free a read already
// waiting. With nothing stored the result is nullopt.
Task<std::optional<LibraryPreference>> HeldPreferences::preference(QString libraryID)
{
    if (holding) {
        const Call<bool> call(libraryID);
        m_reads.append(call);
        const bool released = co_await call;
        Q_UNUSED(released)
    }
    const auto found = stored.constFind(libraryID);
    co_return found == stored.cend() ? std::nullopt : std::optional(*found);
}

Task<bool> HeldPreferences::setPreference(LibraryPreference preference, QString libraryID)
{
    if (holding) {
        const Call<bool> call(libraryID);
        m_writes.append(call);
        const bool released = co_await call;
        Q_UNUSED(released)
    }
    // A held write reaches stored and writes on its release and not when it is called, so both
    // follow the order of release.
    stored.insert(libraryID, preference);
    writes.append({libraryID, preference});
    co_return true;
}

qsizetype HeldPreferences::heldReads() const
{
    return std::count_if(m_reads.begin(), m_reads.end(), [](const auto &call) {
        return !call.answered();
    });
}

qsizetype HeldPreferences::heldWrites() const
{
    return std::count_if(m_writes.begin(), m_writes.end(), [](const auto &call) {
        return !call.answered();
    });
}

void HeldPreferences::releaseRead()
{
    for (const auto &call : m_reads) {
        if (!call.answered()) {
            call.give(true);
            return;
        }
    }
    QTest::qFail("no held preference read", __FILE__, __LINE__);
}

void HeldPreferences::releaseWrite()
{
    for (const auto &call : m_writes) {
        if (!call.answered()) {
            call.give(true);
            return;
        }
    }
    QTest::qFail("no held preference write", __FILE__, __LINE__);
}

// Counts afresh before each release, since a released read can lead its caller to start a write
// that is held in turn, and the other way round.
void HeldPreferences::releaseAll()
{
    while (heldReads() > 0 || heldWrites() > 0) {
        if (heldReads() > 0)
            releaseRead();
        if (heldWrites() > 0)
            releaseWrite();
    }
}

Item item(const QString &id, ItemKind kind)
{
    Item made;
    made.id = id;
    made.kind = kind;
    made.name = id;
    return made;
}

// The end is the smaller of start + count and total. With the default count of 60, itemsPage(0,
// 10) holds i0 to i9, and itemsPage(0, 300) holds i0 to i59 while still reporting 300 in total. A
// start at or past the total gives no items.
Page<Item> itemsPage(qint64 start, qint64 total, ItemKind kind, qint64 count)
{
    Page<Item> page;
    page.startIndex = start;
    page.totalCount = total;
    for (qint64 index = start; index < std::min(start + count, total); ++index)
        page.items.append(item(QStringLiteral("i%1").arg(index), kind));
    return page;
}

} // namespace zavelo::test
