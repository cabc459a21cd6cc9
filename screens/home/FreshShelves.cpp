/*
 * Reads the newest additions of several libraries side by side and turns each answer into one
 * shelf. Every library gets a task of its own in a group, and the task carries the library's index
 * because answers arrive in the order they finish. Shows libraries need a second step: their
 * episodes are reduced to series, the series are looked up, and the two are joined again by series
 * id. When all libraries are loaded together, a failure ends as an empty shelf, and only a refused
 * sign-in is passed up, as a flag.
 */
#include "screens/home/FreshShelves.h"

#include "core/async/TaskGroup.h"
#include "screens/texts/ItemTexts.h"

namespace zavelo::FreshShelves
{

namespace
{

struct Outcome {
    qsizetype index = 0;
    HomeFresh fresh;
    bool denied = false;
};

// The parameters are taken by value, so they live in the coroutine's frame and do not depend on
// the loop that starts it.
Task<Outcome> freshChild(qsizetype index,
                         Library library,
                         std::shared_ptr<FreshSource> source,
                         std::shared_ptr<SeriesTitleReads> series)
{
    // Not strict, so a failed series lookup already comes back as an empty success. An error here
    // means that the first read failed or that the sign-in was refused.
    const auto fresh = co_await loadFresh(library.id, library.kind, source, false, series);
    if (fresh.ok())
        co_return Outcome{index, fresh.value(), false};
    co_return Outcome{index, HomeFresh(), fresh.error().kind() == ZaveloError::Kind::unauthorized};
}

} // namespace

QList<Item> titles(const QList<Item> &answer, const LibraryKind &kind)
{
    // Stays unset for shows, live TV and other kinds, and then the loop below keeps nothing.
    std::optional<ItemKind> wanted;
    switch (kind.kind()) {
    case LibraryKind::Kind::movies:
        wanted = ItemKind::movie;
        break;
    case LibraryKind::Kind::homeVideos:
    case LibraryKind::Kind::musicVideos:
        wanted = ItemKind::video;
        break;
    case LibraryKind::Kind::shows:
    case LibraryKind::Kind::liveTV:
    case LibraryKind::Kind::other:
        break;
    }
    QList<Item> kept;
    for (const auto &item : answer) {
        if (wanted && item.kind == *wanted)
            kept.append(item);
    }
    return kept;
}

SeriesLatest seriesLatest(const QList<Item> &episodes)
{
    SeriesLatest result;
    for (const auto &item : episodes) {
        // The first episode met for a series is the one kept, so the result is only right when the
        // answer lists the newest episodes first.
        if (item.kind != ItemKind::episode || !item.seriesID || result.latest.contains(*item.seriesID))
            continue;
        result.latest.insert(*item.seriesID, item);
        // Only the lookup list is capped. With episodes of 45 series, `latest` ends up with 45
        // entries and `seriesIDs` with the first 40.
        if (result.seriesIDs.size() < seriesLimit)
            result.seriesIDs.append(*item.seriesID);
    }
    return result;
}

HomeFresh seriesShelf(const SeriesLatest &latest, const QList<RecommendationTitle> &series)
{
    QHash<QString, Item> found;
    for (const auto &title : series) {
        if (title.item.kind == ItemKind::show)
            found.insert(title.item.id, title.item);
    }
    HomeFresh fresh;
    for (const auto &id : latest.seriesIDs) {
        const auto show = found.constFind(id);
        // A series the lookup did not return is skipped, so the shelf gets shorter but keeps its
        // order.
        if (show == found.constEnd())
            continue;
        const Item episode = latest.latest.value(id);
        fresh.items.append(*show);
        // Parts and notes are keyed by the id of the series, not of the episode.
        fresh.parts.insert(id, episode);
        fresh.notes.insert(id, newEpisodeNote(episode));
    }
    return fresh;
}

Task<Result<HomeFresh>> loadFresh(QString libraryID,
                                  LibraryKind kind,
                                  std::shared_ptr<FreshSource> source,
                                  bool strict,
                                  std::shared_ptr<SeriesTitleReads> reads)
{
    const auto answer = co_await source->fetchLatest(libraryID, kind, strict);
    if (!answer.ok())
        co_return answer.error();
    if (kind.kind() != LibraryKind::Kind::shows)
        co_return HomeFresh{titles(answer.value(), kind), {}, {}};
    const SeriesLatest latest = seriesLatest(answer.value());
    if (latest.seriesIDs.isEmpty())
        co_return HomeFresh();
    // Named, not a temporary of the await: GCC 12 destroys such a temporary twice when the task has finished.
    auto reading = reads ? reads->fetch(latest.seriesIDs) : source->fetchSeriesTitles(latest.seriesIDs);
    const auto series = co_await reading;
    if (!series.ok()) {
        if (strict || series.error().kind() == ZaveloError::Kind::unauthorized)
            co_return series.error();
        co_return HomeFresh();
    }
    co_return seriesShelf(latest, series.value());
}

Task<Loaded> loadFreshShelves(QList<Library> libraries,
                              std::shared_ptr<FreshSource> source,
                              std::shared_ptr<SeriesTitleReads> series)
{
    Loaded loaded;
    // Sized up front, so that an outcome can be written at its index whichever library finishes
    // first.
    loaded.fresh = QList<HomeFresh>(libraries.size());
    TaskGroup<Outcome> group;
    for (qsizetype i = 0; i < libraries.size(); ++i)
        group.add(freshChild(i, libraries.at(i), source, series));
    for (;;) {
        const auto outcome = co_await group.next();
        if (!outcome)
            break;
        loaded.fresh[outcome->index] = outcome->fresh;
        loaded.denied = loaded.denied || outcome->denied;
    }
    co_return loaded;
}

} // namespace zavelo::FreshShelves
