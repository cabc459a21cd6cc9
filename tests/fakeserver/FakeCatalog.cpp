/*
 * Keeps a small media library in memory as ready-made JSON items and answers questions about it by
 * walking the list. The helpers build each item up from base(), and the constructor adds them in a
 * fixed order. Items refer to each other by id alone: ParentId makes the tree of library, show,
 * season and episode, while collections list their Members. Genres and people are not items of
 * their own; they are put together on demand from the entries that movies, shows and episodes
 * carry. Queries hand out copies, so a change reaches the catalog only through add().
 */
#include "tests/fakeserver/FakeCatalog.h"
#include "tests/fakeserver/JsonKey.h"

#include <QJsonArray>
#include <QSet>

namespace zavelo
{

namespace
{

// The server id every item carries; the catalog stands for one server.
const QString serverId = QStringLiteral("0c2ba2d5e8d54e3c8d5a8f31b6b0f4aa");

// Positions are in ticks of 100 nanoseconds, ten million to the second: 12'000'000'000 is 20
// minutes. The play count follows from the played flag and is 1 at most.
QJsonObject userData(const QString &itemId, bool played, qint64 positionTicks, bool favorite)
{
    QJsonObject data{
        {key("PlaybackPositionTicks"), positionTicks},
        {key("PlayCount"), played ? 1 : 0},
        {key("IsFavorite"), favorite},
        {key("Played"), played},
        {key("Key"), itemId},
        {key("ItemId"), itemId},
    };
    // An item merely started has a last played date too; one never touched has none, so a client
    // can tell them apart.
    if (played || positionTicks > 0)
        data.insert(key("LastPlayedDate"), QStringLiteral("2025-02-14T21:05:11.1840000Z"));
    return data;
}

QJsonObject genreItem(const QString &name, const QString &id)
{
    return {{key("Name"), name}, {key("Id"), id}};
}

// Without a picture the tag is left out altogether, and person() then reports no image for that
// person.
QJsonObject credit(const QString &name, const QString &id, const QString &role, const QString &type, bool picture)
{
    QJsonObject entry{{key("Name"), name}, {key("Id"), id}, {key("Role"), role}, {key("Type"), type}};
    // The tag is the id with its first four characters swapped, so it is the same on every run yet
    // differs from the id. The id is copied first because replace() changes the string it is
    // called on.
    if (picture)
        entry.insert(key("PrimaryImageTag"), QString(id).replace(0, 4, QStringLiteral("beef")));
    return entry;
}

// Completes a stream's own fields with those every stream needs. The index has to match the
// stream's place in the array, since callers pass it by hand.
QJsonObject stream(const QJsonObject &fields, int index)
{
    QJsonObject result = fields;
    result.insert(key("Index"), index);
    result.insert(key("IsExternal"), false);
    // Filled in only where the caller said nothing; inserting without the check would overwrite
    // the true of the video and audio streams.
    if (!result.contains(key("IsDefault")))
        result.insert(key("IsDefault"), false);
    if (!result.contains(key("IsForced")))
        result.insert(key("IsForced"), false);
    // Goes by the type alone and not by the codec, so a subtitle stream with a picture format
    // would be marked as text as well.
    result.insert(key("IsTextSubtitleStream"), result.value(key("Type")).toString() == key("Subtitle"));
    return result;
}

/// One file version with an H.264 picture, a 5.1 AAC track and French subtitles.
QJsonArray mediaSources(const QString &itemId, const QString &path, qint64 ticks)
{
    const QJsonArray streams{
        stream({{key("Codec"), key("h264")},
                {key("Type"), key("Video")},
                {key("Width"), 1920},
                {key("Height"), 1080},
                {key("VideoRange"), key("SDR")},
                {key("VideoRangeType"), key("SDR")},
                {key("IsDefault"), true}},
               0),
        stream({{key("Codec"), key("aac")},
                {key("Type"), key("Audio")},
                {key("Language"), key("eng")},
                {key("Channels"), 6},
                {key("Title"), key("English 5.1")},
                {key("IsDefault"), true}},
               1),
        stream({{key("Codec"), key("subrip")}, {key("Type"), key("Subtitle")}, {key("Language"), key("fre")}}, 2),
    };
    // The source carries the item's own id, as there is one version per item. Its name is the file
    // name up to the first dot: /media/movies/Heat (1995)/Heat.mkv gives Heat.mkv, then Heat.
    return {QJsonObject{
        {key("Protocol"), key("File")},
        {key("Id"), itemId},
        {key("Path"), path},
        {key("Type"), key("Default")},
        {key("Container"), key("mkv")},
        {key("Name"), path.section(QLatin1Char('/'), -1).section(QLatin1Char('.'), 0, 0)},
        {key("IsRemote"), false},
        {key("RunTimeTicks"), ticks},
        {key("SupportsTranscoding"), true},
        {key("SupportsDirectStream"), true},
        {key("SupportsDirectPlay"), true},
        {key("MediaStreams"), streams},
    }};
}

// The common ground of all items, including the genres and people made on demand. Callers insert
// over these defaults where theirs differ, so an item that has no picture must replace ImageTags
// itself. The tags derive from the id and thus stay the same between runs.
QJsonObject base(const QString &id, const QString &name, const QString &type, const QString &parentId)
{
    QJsonObject item{
        {key("Name"), name},
        {key("ServerId"), serverId},
        {key("Id"), id},
        {key("Etag"), QString(id).replace(0, 8, QStringLiteral("e7a90000"))},
        {key("SortName"), name.toLower()},
        {key("Type"), type},
        {key("IsFolder"), false},
        {key("LocationType"), key("FileSystem")},
        {key("ImageTags"), QJsonObject{{key("Primary"), QString(id).replace(0, 4, QStringLiteral("cafe"))}}},
        {key("BackdropImageTags"), QJsonArray{}},
    };
    // Left out for items at the top, such as libraries and collections, which is where the climb
    // in libraryOf() comes to its end.
    if (!parentId.isEmpty())
        item.insert(key("ParentId"), parentId);
    return item;
}

// The type CollectionFolder is what libraries() and libraryOf() recognise a library by; changing
// it here would hide the libraries from both.
QJsonObject library(const QString &id, const QString &name, const QString &collectionType, const QString &path)
{
    QJsonObject item = base(id, name, key("CollectionFolder"), {});
    item.insert(key("IsFolder"), true);
    item.insert(key("CollectionType"), collectionType);
    item.insert(key("Path"), path);
    item.insert(key("DateCreated"), QStringLiteral("2023-09-02T08:14:55.0000000Z"));
    return item;
}

// Filled by position in the constructor, so a field added or moved here has to be matched in each
// movie there.
struct MovieFacts {
    QString id;
    QString name;
    qint64 year;
    QString premiere;
    QString added;
    double rating;
    QString officialRating;
    // Ticks again: the 69'720'000'000 of Arrival are 6972 seconds, or 1 hour 56 minutes 12
    // seconds.
    qint64 ticks;
    QString overview;
    // Whole entries with a name and an id, as genreItem() makes them; movie() takes the plain
    // names from these.
    QJsonArray genres;
    QJsonArray people;
    QJsonObject userData;
};

QJsonObject movie(const MovieFacts &facts)
{
    // The first arg() fills both places of %1, giving /media/movies/Arrival (2016)/Arrival.mkv.
    const QString path = QStringLiteral("/media/movies/%1 (%2)/%1.mkv").arg(facts.name).arg(facts.year);
    QJsonObject item = base(facts.id, facts.name, key("Movie"), catalogid::moviesLibrary);
    item.insert(key("DateCreated"), facts.added);
    item.insert(key("PremiereDate"), facts.premiere);
    item.insert(key("ProductionYear"), facts.year);
    item.insert(key("CommunityRating"), facts.rating);
    item.insert(key("OfficialRating"), facts.officialRating);
    item.insert(key("RunTimeTicks"), facts.ticks);
    item.insert(key("Overview"), facts.overview);
    item.insert(key("Path"), path);
    item.insert(key("MediaType"), key("Video"));
    item.insert(key("VideoType"), key("VideoFile"));
    item.insert(key("Container"), key("mkv"));
    // Genres go out twice, as bare names and as entries with ids. Both come from the same facts
    // and so can't disagree; genres() reads the entries.
    QJsonArray genreNames;
    for (const auto &genre : facts.genres)
        genreNames.append(genre.toObject().value(key("Name")));
    item.insert(key("Genres"), genreNames);
    item.insert(key("GenreItems"), facts.genres);
    item.insert(key("People"), facts.people);
    item.insert(key("UserData"), facts.userData);
    // Takes the place of the empty list from base(), so movies have a backdrop while shows,
    // seasons and episodes have none.
    item.insert(key("BackdropImageTags"), QJsonArray{QString(facts.id).replace(0, 4, QStringLiteral("d00d"))});
    item.insert(key("MediaSources"), mediaSources(facts.id, path, facts.ticks));
    return item;
}

// Shared by the show, its seasons and its episodes, so that their names and paths agree.
const QString showName = QStringLiteral("Night Watch");

// The counts are given by hand, not taken from the episodes, so adding an episode or changing its
// played state means changing them as well.
QJsonObject season(const QString &id, qint64 number, qint64 episodes, qint64 unplayed)
{
    QJsonObject item = base(id, QStringLiteral("Season %1").arg(number), key("Season"), catalogid::show);
    item.insert(key("IsFolder"), true);
    item.insert(key("IndexNumber"), number);
    item.insert(key("SeriesId"), catalogid::show);
    item.insert(key("SeriesName"), showName);
    item.insert(key("ChildCount"), episodes);
    item.insert(key("Path"), QStringLiteral("/media/shows/%1/Season %2").arg(showName).arg(number));
    // A season counts as played once nothing in it is unplayed; with 2 of 3 episodes left, season
    // 1 is not.
    QJsonObject data = userData(id, unplayed == 0, 0, false);
    data.insert(key("UnplayedItemCount"), unplayed);
    item.insert(key("UserData"), data);
    return item;
}

// Filled by position as well. The season's number and the episode's stand side by side with the
// same type, so swapping them would still compile.
struct EpisodeFacts {
    QString id;
    // Must name the season that the number below stands for: the id places the episode in the
    // tree, the number goes into its path and sort name.
    QString seasonId;
    qint64 season;
    qint64 number;
    QString name;
    QString premiere;
    QString added;
    QJsonObject userData;
};

QJsonObject episode(const EpisodeFacts &facts)
{
    // Every episode runs 2640 seconds, which is 44 minutes.
    const qint64 ticks = 26'400'000'000;
    // The season is passed twice because the folder has it plain and the file name padded to two
    // digits: /media/shows/Night Watch/Season 1/Night Watch S01E02.mkv.
    const QString path = QStringLiteral("/media/shows/%1/Season %2/%1 S%3E%4.mkv")
                             .arg(showName)
                             .arg(facts.season)
                             .arg(facts.season, 2, 10, QLatin1Char('0'))
                             .arg(facts.number, 2, 10, QLatin1Char('0'));
    QJsonObject item = base(facts.id, facts.name, key("Episode"), facts.seasonId);
    // Replaces the lower-case title from base(), by which Curfew would come before Dusk. Episode 2
    // of season 1 becomes 001 - 0002; the zeros make sorting as text agree with the numbers, where
    // a plain 10 would come before 2.
    item.insert(key("SortName"),
                QStringLiteral("%1 - %2")
                    .arg(facts.season, 3, 10, QLatin1Char('0'))
                    .arg(facts.number, 4, 10, QLatin1Char('0')));
    item.insert(key("IndexNumber"), facts.number);
    item.insert(key("ParentIndexNumber"), facts.season);
    item.insert(key("SeriesId"), catalogid::show);
    item.insert(key("SeriesName"), showName);
    item.insert(key("SeasonId"), facts.seasonId);
    item.insert(key("SeasonName"), QStringLiteral("Season %1").arg(facts.season));
    item.insert(key("PremiereDate"), facts.premiere);
    item.insert(key("DateCreated"), facts.added);
    // The first four characters of the date are the year: 2021-04-02 gives 2021. The premiere must
    // therefore start with it.
    item.insert(key("ProductionYear"), facts.premiere.left(4).toLongLong());
    item.insert(key("RunTimeTicks"), ticks);
    item.insert(key("Overview"), QStringLiteral("%1 of the night shift.").arg(facts.name));
    item.insert(key("Path"), path);
    item.insert(key("MediaType"), key("Video"));
    item.insert(key("VideoType"), key("VideoFile"));
    item.insert(key("Container"), key("mkv"));
    item.insert(key("UserData"), facts.userData);
    item.insert(key("MediaSources"), mediaSources(facts.id, path, ticks));
    // Gives one person credits in both libraries, as an actor in a movie and as a guest in a show.
    if (facts.season == 1)
        item.insert(key("People"),
                    QJsonArray{credit(QStringLiteral("Emily Blunt"),
                                      catalogid::blunt,
                                      QStringLiteral("Mara"),
                                      key("GuestStar"),
                                      true)});
    return item;
}

} // namespace

// The order of the calls matters: were a season added after its episodes, descendants() of the
// shows library would miss those episodes, as their parent would not be known yet when they are
// passed.
FakeCatalog::FakeCatalog()
{
    using namespace catalogid;
    // Made once and used by several items, so that a genre has the same id everywhere, by which
    // genres() drops the repeats.
    const QJsonObject drama = genreItem(QStringLiteral("Drama"), dramaGenre);
    const QJsonObject thriller = genreItem(QStringLiteral("Thriller"), thrillerGenre);
    const QJsonObject scienceFiction = genreItem(QStringLiteral("Science Fiction"), scienceFictionGenre);
    const QJsonObject director =
        credit(QStringLiteral("Denis Villeneuve"), villeneuve, QStringLiteral("Director"), key("Director"), true);

    add(library(moviesLibrary, QStringLiteral("Movies"), key("movies"), QStringLiteral("/media/movies")));
    add(library(showsLibrary, QStringLiteral("Shows"), key("tvshows"), QStringLiteral("/media/shows")));

    // The movie in progress: 20 minutes in, not played, and a favorite. The next one is played to
    // the end and the last is untouched, so the three cover the states a client tells apart.
    add(movie(
        {arrival,
         QStringLiteral("Arrival"),
         2016,
         QStringLiteral("2016-11-10T00:00:00.0000000Z"),
         QStringLiteral("2024-01-10T12:00:00.0000000Z"),
         7.9,
         QStringLiteral("PG-13"),
         69'720'000'000,
         QStringLiteral("A linguist works with the military to talk to visitors."),
         {drama, scienceFiction},
         {director, credit(QStringLiteral("Amy Adams"), adams, QStringLiteral("Louise Banks"), key("Actor"), true)},
         userData(arrival, false, 12'000'000'000, true)}));
    add(movie({heat,
               QStringLiteral("Heat"),
               1995,
               QStringLiteral("1995-12-15T00:00:00.0000000Z"),
               QStringLiteral("2024-02-21T19:45:00.0000000Z"),
               8.3,
               QStringLiteral("R"),
               102'000'000'000,
               QStringLiteral("A detective hunts a crew of thieves through Los Angeles."),
               {thriller, drama},
               {credit(QStringLiteral("Al Pacino"), pacino, QStringLiteral("Vincent Hanna"), key("Actor"), true),
                credit(QStringLiteral("Robert De Niro"), deNiro, QStringLiteral("Neil McCauley"), key("Actor"), false)},
               userData(heat, true, 0, false)}));
    add(movie(
        {sicario,
         QStringLiteral("Sicario"),
         2015,
         QStringLiteral("2015-09-18T00:00:00.0000000Z"),
         QStringLiteral("2024-03-05T07:30:00.0000000Z"),
         7.6,
         QStringLiteral("R"),
         72'060'000'000,
         QStringLiteral("An agent is drawn into the drug war at the border."),
         {thriller},
         {director, credit(QStringLiteral("Emily Blunt"), blunt, QStringLiteral("Kate Macer"), key("Actor"), true)},
         userData(sicario, false, 0, false)}));

    // Lies in the movies library beside the movies, so children() and descendants() return it with
    // them; whoever wants movies alone has to look at the type.
    QJsonObject trailerItem = base(trailer, QStringLiteral("Arrival Trailer"), key("Trailer"), moviesLibrary);
    trailerItem.insert(key("DateCreated"), QStringLiteral("2024-01-10T12:00:05.0000000Z"));
    trailerItem.insert(key("RunTimeTicks"), qint64{1'500'000'000});
    trailerItem.insert(key("Path"), QStringLiteral("/media/movies/Arrival (2016)/Arrival-trailer.mkv"));
    trailerItem.insert(key("UserData"), userData(trailer, false, 0, false));
    add(trailerItem);

    // Has no parent, so no library contains it and libraryOf() gives an empty id for it.
    QJsonObject collection = base(villeneuveCollection, QStringLiteral("Villeneuve Collection"), key("BoxSet"), {});
    collection.insert(key("IsFolder"), true);
    collection.insert(key("ChildCount"), 2);
    collection.insert(key("DateCreated"), QStringLiteral("2024-03-05T07:31:00.0000000Z"));
    collection.insert(key("Overview"), QStringLiteral("Films by Denis Villeneuve."));
    collection.insert(key("Path"), QStringLiteral("/config/data/collections/Villeneuve Collection [boxset]"));
    collection.insert(key("UserData"), userData(villeneuveCollection, false, 0, false));
    // Holds ids, not items, and the movies keep the library as their parent. members() looks them
    // up; the ChildCount above has to be kept equal to the length of this list.
    collection.insert(key("Members"), QJsonArray{arrival, sicario});
    add(collection);

    QJsonObject series = base(show, showName, key("Series"), showsLibrary);
    series.insert(key("IsFolder"), true);
    series.insert(key("ChildCount"), 2);
    series.insert(key("ProductionYear"), 2021);
    series.insert(key("PremiereDate"), QStringLiteral("2021-04-02T00:00:00.0000000Z"));
    series.insert(key("EndDate"), QStringLiteral("2022-06-10T00:00:00.0000000Z"));
    series.insert(key("Status"), key("Ended"));
    series.insert(key("DateCreated"), QStringLiteral("2024-04-01T10:00:00.0000000Z"));
    series.insert(key("CommunityRating"), 8.1);
    series.insert(key("OfficialRating"), QStringLiteral("TV-14"));
    series.insert(key("Overview"), QStringLiteral("A city's night shift keeps its secrets."));
    series.insert(key("Path"), QStringLiteral("/media/shows/%1").arg(showName));
    series.insert(key("Genres"), QJsonArray{QStringLiteral("Drama")});
    series.insert(key("GenreItems"), QJsonArray{drama});
    // Four of the five episodes are unplayed, the sum of the two seasons' counts below; all of
    // these are to be changed together.
    QJsonObject seriesData = userData(show, false, 0, false);
    seriesData.insert(key("UnplayedItemCount"), 4);
    series.insert(key("UserData"), seriesData);
    add(series);

    add(season(season1, 1, 3, 2));
    add(season(season2, 2, 2, 2));
    // The dates added lie one second apart within a season, so that sorting by them has a single
    // right order.
    add(episode({s1e1,
                 season1,
                 1,
                 1,
                 QStringLiteral("Dusk"),
                 QStringLiteral("2021-04-02T00:00:00.0000000Z"),
                 QStringLiteral("2024-04-01T10:00:01.0000000Z"),
                 userData(s1e1, true, 0, false)}));
    // The episode in progress, 15 of its 44 minutes in.
    add(episode({s1e2,
                 season1,
                 1,
                 2,
                 QStringLiteral("Curfew"),
                 QStringLiteral("2021-04-09T00:00:00.0000000Z"),
                 QStringLiteral("2024-04-01T10:00:02.0000000Z"),
                 userData(s1e2, false, 9'000'000'000, false)}));
    add(episode({s1e3,
                 season1,
                 1,
                 3,
                 QStringLiteral("Last Tram"),
                 QStringLiteral("2021-04-16T00:00:00.0000000Z"),
                 QStringLiteral("2024-04-01T10:00:03.0000000Z"),
                 userData(s1e3, false, 0, false)}));
    // Season 2 came in later than everything else in the catalog, so its episodes lead when sorted
    // by newest added.
    add(episode({s2e1,
                 season2,
                 2,
                 1,
                 QStringLiteral("Dawn Patrol"),
                 QStringLiteral("2022-05-06T00:00:00.0000000Z"),
                 QStringLiteral("2024-06-12T22:10:00.0000000Z"),
                 userData(s2e1, false, 0, false)}));
    add(episode({s2e2,
                 season2,
                 2,
                 2,
                 QStringLiteral("Blackout"),
                 QStringLiteral("2022-05-13T00:00:00.0000000Z"),
                 QStringLiteral("2024-06-12T22:10:01.0000000Z"),
                 userData(s2e2, false, 0, false)}));
}

// An item with a known id is replaced whole, not merged, and keeps its place in the list. A
// replaced show thus still stands before its seasons, as descendants() needs; a new id goes to the
// end.
void FakeCatalog::add(const QJsonObject &item)
{
    const QString id = item.value(key("Id")).toString();
    for (auto &existing : m_items) {
        if (existing.value(key("Id")).toString() == id) {
            existing = item;
            return;
        }
    }
    m_items.append(item);
}

QList<QJsonObject> FakeCatalog::items() const
{
    return m_items;
}

std::optional<QJsonObject> FakeCatalog::item(const QString &id) const
{
    for (const auto &item : m_items) {
        if (item.value(key("Id")).toString() == id)
            return item;
    }
    return std::nullopt;
}

// Libraries come in the order they were added, here Movies before Shows.
QList<QJsonObject> FakeCatalog::libraries() const
{
    QList<QJsonObject> result;
    for (const auto &item : m_items) {
        if (item.value(key("Type")).toString() == key("CollectionFolder"))
            result.append(item);
    }
    return result;
}

// Goes one level down: the shows library gives the show but not its seasons. An empty id matches
// the items that have no ParentId, as a missing member reads as empty text.
QList<QJsonObject> FakeCatalog::children(const QString &parentId) const
{
    QList<QJsonObject> result;
    for (const auto &item : m_items) {
        if (item.value(key("ParentId")).toString() == parentId)
            result.append(item);
    }
    return result;
}

// Collects all levels below an item, without the item itself. For the shows library the set first
// holds that id, then takes in the show, the two seasons and the five episodes: eight items.
QList<QJsonObject> FakeCatalog::descendants(const QString &ancestorId) const
{
    QList<QJsonObject> result;
    QSet<QString> below{ancestorId};
    // Parents are added before their children, so one pass in order finds every level.
    for (const auto &item : m_items) {
        if (below.contains(item.value(key("ParentId")).toString())) {
            below.insert(item.value(key("Id")).toString());
            result.append(item);
        }
    }
    return result;
}

// Follows the collection's own order rather than the catalog's. An unknown collection or one
// without Members gives an empty list, and an id that no item has is skipped.
QList<QJsonObject> FakeCatalog::members(const QString &collectionId) const
{
    QList<QJsonObject> result;
    const auto collection = item(collectionId);
    if (!collection)
        return result;
    for (const auto &member : collection->value(key("Members")).toArray()) {
        if (const auto found = item(member.toString()))
            result.append(*found);
    }
    return result;
}

// Climbs from parent to parent: Dusk goes to season 1, then to the show, whose parent is the shows
// library. An unknown id, a library itself or an item outside every library gives an empty id.
// Parents must not form a circle, or the climb would not end.
QString FakeCatalog::libraryOf(const QString &id) const
{
    auto current = item(id);
    while (current) {
        const QString parentId = current->value(key("ParentId")).toString();
        const auto parent = item(parentId);
        if (parent && parent->value(key("Type")).toString() == key("CollectionFolder"))
            return parentId;
        current = parent;
    }
    return {};
}

// Lists each genre once, however many items share it. For the movies library, Arrival brings Drama
// and Science Fiction and Heat adds Thriller.
QList<QJsonObject> FakeCatalog::genres(const QString &libraryId) const
{
    QList<QJsonObject> result;
    QSet<QString> seen;
    for (const auto &item : descendants(libraryId)) {
        for (const auto &genre : item.value(key("GenreItems")).toArray()) {
            const QJsonObject entry = genre.toObject();
            const QString id = entry.value(key("Id")).toString();
            if (seen.contains(id))
                continue;
            seen.insert(id);
            // Built on base() for its lower-case sort name, which the sorting below uses. The
            // image tags are emptied since base() would announce a picture for the genre.
            QJsonObject dto = base(id, entry.value(key("Name")).toString(), key("Genre"), {});
            dto.insert(key("IsFolder"), true);
            dto.insert(key("ImageTags"), QJsonObject{});
            result.append(dto);
        }
    }
    std::sort(result.begin(), result.end(), [](const QJsonObject &left, const QJsonObject &right) {
        return left.value(key("SortName")).toString() < right.value(key("SortName")).toString();
    });
    return result;
}

// Takes name and picture from the first credit found in catalog order, so the credits of one
// person should agree. Someone whom no item credits is not found.
std::optional<QJsonObject> FakeCatalog::person(const QString &id) const
{
    for (const auto &item : m_items) {
        for (const auto &credit : item.value(key("People")).toArray()) {
            const QJsonObject entry = credit.toObject();
            if (entry.value(key("Id")).toString() != id)
                continue;
            QJsonObject dto = base(id, entry.value(key("Name")).toString(), key("Person"), {});
            dto.insert(key("IsFolder"), false);
            // Either way the tag from base() must go: it is replaced by the credit's own or by
            // nothing, as for Robert De Niro, who has no picture.
            if (entry.contains(key("PrimaryImageTag")))
                dto.insert(key("ImageTags"), QJsonObject{{key("Primary"), entry.value(key("PrimaryImageTag"))}});
            else
                dto.insert(key("ImageTags"), QJsonObject{});
            return dto;
        }
    }
    return std::nullopt;
}

// Lists an item once even if it credits the person twice, since any single match is enough. Emily
// Blunt gets Sicario and the three episodes of season 1; the role and the kind of credit play no
// part.
QList<QJsonObject> FakeCatalog::creditsOf(const QString &personId) const
{
    QList<QJsonObject> result;
    for (const auto &item : m_items) {
        const QJsonArray people = item.value(key("People")).toArray();
        const bool credited = std::any_of(people.begin(), people.end(), [&](const QJsonValue &credit) {
            return credit.toObject().value(key("Id")).toString() == personId;
        });
        if (credited)
            result.append(item);
    }
    return result;
}

} // namespace zavelo
