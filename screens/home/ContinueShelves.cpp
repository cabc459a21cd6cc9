/*
 * Loads the resume and next-up lists, both across all libraries and per library, and merges them
 * into one result. The requests run as one task group, each answer carrying the slot that says
 * where its items belong, so they may arrive in any order. The global lists give the order of the
 * shelves, while the library lists decide which items stay and which libraries they belong to. Any
 * failure fails the whole load, with a refused sign-in taking precedence.
 */
#include "screens/home/ContinueShelves.h"

#include "core/async/TaskGroup.h"

#include <optional>

namespace zavelo::ContinueShelves
{

namespace
{

// One request's outcome with its origin; the library id is empty for the two global slots.
struct Answer {
    enum class Slot { resume, nextUp, globalResume, globalNextUp };
    Slot slot = Slot::globalResume;
    QString libraryID;
    Result<QList<Item>> items = QList<Item>();
};

// The parameters are taken by value because the coroutine can outlive the call, and its frame must
// own them.
Task<Answer> fetch(std::shared_ptr<ContinueWatchingSource> source, Answer::Slot slot, QString libraryID)
{
    Task<Result<QList<Item>>> request = [&]() {
        switch (slot) {
        case Answer::Slot::globalResume:
            return source->fetchResumeItems();
        case Answer::Slot::globalNextUp:
            return source->fetchNextUp();
        case Answer::Slot::resume:
            return source->fetchLibraryResumeItems(libraryID);
        case Answer::Slot::nextUp:
            // Leaves the switch for the return after it, which gives the lambda a return on every
            // path.
            break;
        }
        return source->fetchLibraryNextUp(libraryID);
    }();
    auto items = co_await request;
    co_return Answer{slot, libraryID, std::move(items)};
}

QList<Item> members(const QList<Item> &global, const QList<std::pair<QString, QList<Item>>> &byLibrary)
{
    // The ids of all libraries are pooled for lookup, then the global list is filtered in its own
    // order: global a, b, c with library items c and a keeps a, c.
    QSet<QString> ids;
    for (const auto &[libraryID, items] : byLibrary) {
        for (const auto &item : items)
            ids.insert(item.id);
    }
    QList<Item> kept;
    for (const auto &item : global) {
        if (ids.contains(item.id))
            kept.append(item);
    }
    return kept;
}

/// A later answer for a library replaces an earlier one.
void put(QList<std::pair<QString, QList<Item>>> &byLibrary, const QString &libraryID, const QList<Item> &items)
{
    for (auto &entry : byLibrary) {
        if (entry.first == libraryID) {
            entry.second = items;
            return;
        }
    }
    byLibrary.append({libraryID, items});
}

} // namespace

Continue merge(const QList<Item> &globalResume,
               const QList<Item> &globalNextUp,
               const QList<std::pair<QString, QList<Item>>> &resumeByLibrary,
               const QList<std::pair<QString, QList<Item>>> &nextUpByLibrary)
{
    Continue found;
    for (const auto *byLibrary : {&resumeByLibrary, &nextUpByLibrary}) {
        for (const auto &[libraryID, items] : *byLibrary) {
            // A set per item, so one found in two libraries, or in both resume and next-up, lists
            // each library once.
            for (const auto &item : items)
                found.libraryOf[item.id].insert(libraryID);
        }
    }
    found.resume = members(globalResume, resumeByLibrary);
    found.nextUp = members(globalNextUp, nextUpByLibrary);
    return found;
}

Task<Result<Continue>> load(std::shared_ptr<ContinueWatchingSource> source, QList<Library> libraries, bool withNextUp)
{
    // With no libraries nothing could pass the filter, so the empty result comes without a
    // request.
    if (libraries.isEmpty())
        co_return Continue();
    TaskGroup<Answer> group;
    group.add(fetch(source, Answer::Slot::globalResume, {}));
    if (withNextUp)
        group.add(fetch(source, Answer::Slot::globalNextUp, {}));
    for (const auto &library : libraries) {
        group.add(fetch(source, Answer::Slot::resume, library.id));
        if (withNextUp)
            group.add(fetch(source, Answer::Slot::nextUp, library.id));
    }

    QList<Item> globalResume;
    QList<Item> globalNextUp;
    QList<std::pair<QString, QList<Item>>> resumeByLibrary;
    QList<std::pair<QString, QList<Item>>> nextUpByLibrary;
    std::optional<ZaveloError> firstFailure;
    bool refused = false;
    // Runs until the group has no answer left, even after a cancel, so the verdict below rests on
    // every answer.
    for (;;) {
        const auto answer = co_await group.next();
        if (!answer)
            break;
        if (!answer->items.ok()) {
            const auto &error = answer->items.error();
            // Other failures do not stop the remaining requests, because a later unauthorized
            // answer must still be able to override this one.
            if (!firstFailure)
                firstFailure = error;
            if (error.kind() == ZaveloError::Kind::unauthorized) {
                refused = true;
                group.cancelAll();
            }
            continue;
        }
        const auto &items = answer->items.value();
        switch (answer->slot) {
        case Answer::Slot::globalResume:
            globalResume = items;
            break;
        case Answer::Slot::globalNextUp:
            globalNextUp = items;
            break;
        case Answer::Slot::resume:
            put(resumeByLibrary, answer->libraryID, items);
            break;
        case Answer::Slot::nextUp:
            put(nextUpByLibrary, answer->libraryID, items);
            break;
        }
    }
    // Checked before the first failure: a network error followed by an unauthorized answer ends as
    // unauthorized.
    if (refused)
        co_return ZaveloError::unauthorized();
    if (firstFailure)
        co_return *firstFailure;
    co_return merge(globalResume, globalNextUp, resumeByLibrary, nextUpByLibrary);
}

} // namespace zavelo::ContinueShelves
