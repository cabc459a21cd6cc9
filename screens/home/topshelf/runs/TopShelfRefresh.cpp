/*
 * Builds the Top Shelf's content from fresh server reads and hands it to the publication. The run
 * first resolves which video libraries Home shows, then reads the continue list and each library's
 * recent items in one task group. The answers are collected before they are judged, so a failure
 * means no content at all rather than a partial row. The refresh wraps this run between taking a
 * ticket and publishing under it.
 */
#include "screens/home/topshelf/runs/TopShelfRefresh.h"

#include "core/async/TaskGroup.h"
#include "screens/home/ContinueShelves.h"
#include "screens/home/FreshShelves.h"
#include "screens/home/HomeContinue.h"
#include "screens/home/HomeLibraries.h"
#include "screens/home/HomeModel.h"

#include <functional>

namespace zavelo::TopShelfRefresh
{

namespace
{

/// One finished read.
struct Answer {
    // Marks the answer of readContinue(), since the group returns both sorts of read as one type
    // and in no fixed place.
    bool isContinue = false;
    std::optional<Continue> found;
    QList<TopShelfRecent> recent;
    std::optional<ZaveloError> failure;
};

Task<Answer> readContinue(std::shared_ptr<FreshSource> source, QList<Library> libraries, bool withNextUp)
{
    const auto found = co_await ContinueShelves::load(std::move(source), std::move(libraries), withNextUp);
    Answer answer;
    answer.isContinue = true;
    if (found.ok())
        answer.found = found.value();
    else
        answer.failure = found.error();
    co_return answer;
}

Task<Answer> readRecent(std::shared_ptr<FreshSource> source, Library library)
{
    const auto fresh = co_await FreshShelves::loadFresh(library.id, library.kind, std::move(source), true);
    Answer answer;
    if (fresh.ok())
        answer.recent = HomeModel::topShelfRecents(fresh.value().items, fresh.value().parts);
    else
        answer.failure = fresh.error();
    co_return answer;
}

bool isUnauthorized(const std::optional<ZaveloError> &failure)
{
    return failure && failure->kind() == ZaveloError::Kind::unauthorized;
}

} // namespace

Task<Result<TopShelfRow::Content>>
run(std::shared_ptr<FreshSource> source, std::shared_ptr<HomeVisibilityStore> visibility, HomeSettings settings)
{
    const auto libraries = co_await source->fetchLibraries();
    if (!libraries.ok())
        co_return libraries.error();
    QList<Library> video;
    for (const auto &library : libraries.value()) {
        if (library.kind.isVideo())
            video.append(library);
    }
    // Named, not a temporary of the await: GCC 12 destroys a closure temporary of an await expression twice when
    // the awaited task has already finished.
    const std::function<bool()> always = [] {
        return true;
    };
    const auto resolved = co_await HomeLibraries::resolve(video, std::move(visibility), always);
    if (!resolved.ok())
        co_return resolved.error();
    // Without a resolved value the list is empty: no recent reads start, but the continue read
    // still does.
    const QList<Library> home = resolved.value() ? resolved.value()->onHome : QList<Library>();

    QList<Answer> answers;
    {
        TaskGroup<Answer> group;
        group.add(readContinue(source, home, settings.showsUpNext));
        for (const auto &library : home)
            group.add(readRecent(source, library));
        for (;;) {
            auto answer = co_await group.next();
            if (!answer)
                break;
            // The loop goes on after the cancel until the group is empty, so the answers of the
            // stopped reads are collected too.
            if (isUnauthorized(answer->failure))
                group.cancelAll();
            answers.append(std::move(*answer));
        }
    }

    std::optional<ZaveloError> firstFailure;
    for (const auto &answer : answers) {
        // The whole list is searched before firstFailure is used. With the answers unreachable,
        // then unauthorized, the first is only noted and the second is returned.
        if (isUnauthorized(answer.failure))
            co_return ZaveloError::unauthorized();
        if (answer.failure && !firstFailure)
            firstFailure = answer.failure;
    }
    if (firstFailure)
        co_return *firstFailure;

    const auto continued = std::find_if(answers.begin(), answers.end(), [](const Answer &answer) {
        return answer.isContinue;
    });
    if (continued == answers.end() || !continued->found)
        co_return ZaveloError::unreachable();
    const auto shelves =
        HomeContinue::shelves(continued->found->resume, continued->found->nextUp, settings.showsUpNext);
    QList<TopShelfRecent> recent;
    // Lists are joined in the order the group returned them; the continue answer adds nothing, as
    // its own list stays empty.
    for (const auto &answer : answers)
        recent.append(answer.recent);
    co_return TopShelfRow::row(shelves.resume, shelves.nextUp, recent);
}

Task<> refresh(QPointer<TopShelfPublication> publication,
               std::shared_ptr<FreshSource> source,
               std::shared_ptr<HomeVisibilityStore> visibility,
               HomeSettings settings)
{
    if (!source || !publication || !publication->isOpen())
        co_return;
    // Taken before the reads start, so the ticket marks when this refresh began and not when its
    // content was ready.
    const auto ticket = publication->begin();
    if (!ticket)
        co_return;
    const auto content = co_await run(source, std::move(visibility), settings);
    // The publication may have been destroyed during the reads, so its pointer is tested again.
    if (!publication || !content.ok())
        co_return;
    const auto outcome = co_await publication->publish(content.value(), *ticket, *source);
    Q_UNUSED(outcome);
}

} // namespace zavelo::TopShelfRefresh
