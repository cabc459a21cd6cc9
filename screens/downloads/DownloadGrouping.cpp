/*
 * Turns a flat list of download records into library sections, shows and seasons, and finds the
 * episode that follows a given one. Results are recomputed from the records passed in; the only
 * thing kept between calls is the collator. The series key ties the paths together: `sections`
 * groups by it, while `show`, `seasons` and `nextDownloadedEpisode` filter by it, so a show's
 * identifier leads back to the same episodes that were counted for it. One tuple key defines
 * episode order for the season lists, the representative item and the next-episode search.
 */
#include "screens/downloads/DownloadGrouping.h"

#include "core/NaturalCollator.h"

#include <QHash>
#include <algorithm>
#include <limits>
#include <tuple>

namespace zavelo
{

namespace
{

/// Numbered seasons first in ascending order, then the specials (season 0), then episodes without a season.
qint64 seasonKey(const std::optional<qint64> &number)
{
    // The two largest values act as sentinels, so seasons 0, 2, none and 1 sort as 1, 2, 0, none.
    if (!number)
        return std::numeric_limits<qint64>::max();
    if (*number == 0)
        return std::numeric_limits<qint64>::max() - 1;
    return *number;
}

/// Season, episode number (absent counts as 0), then name in plain string order.
auto episodeOrderKey(const Item &item)
{
    // Tuples compare from left to right, so the name decides only between episodes with equal
    // season and episode numbers. An episode without a number sorts ahead of episode 1.
    return std::make_tuple(seasonKey(item.seasonNumber), item.episodeNumber.value_or(0), item.name);
}

bool isEpisodeOf(const DownloadRecord &record, const QString &seriesID)
{
    // The kind has to be checked as well, because `seriesKey` gives any item without a series its
    // own identifier, and a film would then match a search for that identifier.
    return record.item.kind == ItemKind::episode && DownloadGrouping::seriesKey(record.item) == seriesID;
}

QList<DownloadRecord> episodesOf(const QString &seriesID, const QList<DownloadRecord> &records)
{
    QList<DownloadRecord> episodes;
    for (const DownloadRecord &record : records) {
        if (isEpisodeOf(record, seriesID))
            episodes.append(record);
    }
    return episodes;
}

/// A representative item without anything but an identifier, a kind, a name and one untagged primary picture.
Item representative(const QString &id, ItemKind kind, const QString &name)
{
    Item item;
    item.id = id;
    item.kind = kind;
    item.name = name;
    item.artwork = {ArtworkRef{id, ArtworkKind::primary, std::nullopt}};
    return item;
}

DownloadGrouping::Show makeShow(const QString &seriesID, const QList<DownloadRecord> &episodes)
{
    QString name = QStringLiteral("Unknown Show");
    // Records of one series may differ in whether they carry its name, so the first that has one
    // names the show. The placeholder stays only when none does.
    const auto named = std::find_if(episodes.begin(), episodes.end(), [](const DownloadRecord &record) {
        return record.item.seriesName.has_value();
    });
    if (named != episodes.end())
        name = *named->item.seriesName;
    qint64 byteSize = 0;
    for (const DownloadRecord &record : episodes)
        byteSize += record.byteSize;
    return {seriesID,
            name,
            episodes.size(),
            byteSize,
            representative(seriesID, ItemKind::show, name),
            GroupProgress::of(episodes)};
}

/// Built once: sorting asks it for every pair of names.
const QCollator &standardCollator()
{
    static const QCollator collator = naturalCollator();
    return collator;
}

} // namespace

QString DownloadGrouping::seriesKey(const Item &episode)
{
    return episode.seriesID.value_or(episode.id);
}

QString DownloadGrouping::Season::id() const
{
    return number ? QString::number(*number) : QStringLiteral("none");
}

qint64 DownloadGrouping::Season::byteSize() const
{
    qint64 total = 0;
    for (const DownloadRecord &record : episodes)
        total += record.byteSize;
    return total;
}

Item DownloadGrouping::Season::item() const
{
    QString name = QStringLiteral("Season");
    if (number)
        name = *number == 0 ? QStringLiteral("Specials") : QStringLiteral("Season %1").arg(*number);
    // Without a season identifier the series identifier stands in, which also makes the item's
    // picture reference point at the series.
    Item item = representative(seasonID.value_or(seriesID), ItemKind::season, name);
    item.seasonNumber = number;
    return item;
}

QString DownloadGrouping::Entry::id() const
{
    // The prefix keeps a show's row apart from a plain record's row, even where the series key is
    // really an episode's own identifier.
    if (const auto *shown = std::get_if<Show>(&value))
        return QStringLiteral("show-") + shown->seriesID;
    return std::get<DownloadRecord>(value).item.id;
}

bool DownloadGrouping::Entry::isShow() const
{
    return std::holds_alternative<Show>(value);
}

QString DownloadGrouping::Entry::displayName() const
{
    if (const auto *shown = std::get_if<Show>(&value))
        return shown->name;
    return std::get<DownloadRecord>(value).item.name;
}

QList<DownloadGrouping::Section> DownloadGrouping::sections(const QList<DownloadRecord> &records)
{
    QList<QList<DownloadRecord>> groups;
    // Maps a library to its index in `groups`. The indices hold only while groups are being
    // appended; the sort below moves the groups, and the map is not used after it.
    QHash<QString, qsizetype> groupOf;
    for (const DownloadRecord &record : records) {
        const auto found = groupOf.constFind(record.libraryID);
        if (found == groupOf.constEnd()) {
            groupOf.insert(record.libraryID, groups.size());
            groups.append({record});
        } else {
            groups[*found].append(record);
        }
    }
    // Each group was created with one record, so `first()` always exists. That first record alone
    // supplies the library's order and name; libraries equal in both stay in the order they were
    // first seen.
    std::stable_sort(groups.begin(), groups.end(), [](const auto &a, const auto &b) {
        const DownloadRecord &first = a.first();
        const DownloadRecord &second = b.first();
        return std::tie(first.libraryOrder, first.libraryName) < std::tie(second.libraryOrder, second.libraryName);
    });

    QList<Section> sections;
    for (const auto &group : groups) {
        Section section{group.first().libraryID, group.first().libraryName, {}};
        // A hash has no dependable iteration order, so this list remembers the order in which
        // series were first met. Shows with equal names then keep a stable order through the sort
        // below.
        QList<QString> seriesOrder;
        QHash<QString, QList<DownloadRecord>> bySeries;
        for (const DownloadRecord &record : group) {
            if (record.item.kind != ItemKind::episode) {
                section.entries.append(Entry{record});
                continue;
            }
            const QString key = seriesKey(record.item);
            // This check must come before `bySeries[key]`, which inserts the key and would make
            // every series look already known.
            if (!bySeries.contains(key))
                seriesOrder.append(key);
            bySeries[key].append(record);
        }
        for (const QString &key : seriesOrder)
            section.entries.append(Entry{makeShow(key, bySeries.value(key))});
        // Shows and single titles are sorted together, so a show can stand between two films. For
        // equal names the single titles come first, since they were appended first.
        std::stable_sort(section.entries.begin(), section.entries.end(), [](const Entry &a, const Entry &b) {
            return standardCollator().compare(a.displayName(), b.displayName()) < 0;
        });
        sections.append(section);
    }
    return sections;
}

std::optional<DownloadGrouping::Show> DownloadGrouping::show(const QString &seriesID,
                                                             const QList<DownloadRecord> &records)
{
    const auto episodes = episodesOf(seriesID, records);
    if (episodes.isEmpty())
        return std::nullopt;
    return makeShow(seriesID, episodes);
}

QList<DownloadGrouping::Season> DownloadGrouping::seasons(const QString &seriesID, const QList<DownloadRecord> &records)
{
    QList<Season> seasons;
    for (const DownloadRecord &record : episodesOf(seriesID, records)) {
        const auto number = record.item.seasonNumber;
        // Two absent numbers compare equal, so all episodes without a season number gather in one
        // season.
        auto held = std::find_if(seasons.begin(), seasons.end(), [&number](const Season &season) {
            return season.number == number;
        });
        if (held == seasons.end()) {
            seasons.append(Season{number, std::nullopt, seriesID, {}});
            // Appending may move the list's storage and invalidates the old iterator, so it is
            // taken again from the end, where the new season now is.
            held = std::prev(seasons.end());
        }
        // The first record that has a season identifier supplies it; later ones do not replace it.
        if (!held->seasonID)
            held->seasonID = record.seasonID;
        held->episodes.append(record);
    }
    for (Season &season : seasons)
        season.episodes = inEpisodeOrder(season.episodes);
    std::stable_sort(seasons.begin(), seasons.end(), [](const Season &a, const Season &b) {
        return seasonKey(a.number) < seasonKey(b.number);
    });
    return seasons;
}

std::optional<DownloadGrouping::Season>
DownloadGrouping::season(std::optional<qint64> number, const QString &seriesID, const QList<DownloadRecord> &records)
{
    for (const Season &season : seasons(seriesID, records)) {
        if (season.number == number)
            return season;
    }
    return std::nullopt;
}

QList<DownloadRecord> DownloadGrouping::inEpisodeOrder(QList<DownloadRecord> records)
{
    std::stable_sort(records.begin(), records.end(), [](const DownloadRecord &a, const DownloadRecord &b) {
        return episodeOrderKey(a.item) < episodeOrderKey(b.item);
    });
    return records;
}

std::optional<Item> DownloadGrouping::representativeItem(const QList<DownloadRecord> &records,
                                                         const std::function<bool(const DownloadRecord &)> &test)
{
    const auto ordered = inEpisodeOrder(records);
    if (ordered.isEmpty())
        return std::nullopt;
    // When nothing passes the test, the first episode in order still represents the group, so only
    // an empty list gives no item.
    const auto passing = std::find_if(ordered.begin(), ordered.end(), test);
    return passing != ordered.end() ? passing->item : ordered.first().item;
}

std::optional<DownloadRecord> DownloadGrouping::nextDownloadedEpisode(const Item &episode,
                                                                      const QList<DownloadRecord> &records)
{
    // An episode without a series identifier counts as a show of its own, so there is no series in
    // which to look for a successor.
    if (episode.kind != ItemKind::episode || !episode.seriesID)
        return std::nullopt;
    QList<DownloadRecord> candidates;
    for (const DownloadRecord &record : episodesOf(*episode.seriesID, records)) {
        if (record.state.kind == DownloadState::Kind::downloaded)
            candidates.append(record);
    }
    candidates = inEpisodeOrder(candidates);

    // The match is by identifier and the successor by position, so a neighbour with the same
    // numbers and name is still offered. The strict key comparison further down would skip it.
    const auto same = std::find_if(candidates.cbegin(), candidates.cend(), [&](const DownloadRecord &record) {
        return record.item.id == episode.id;
    });
    if (same != candidates.cend()) {
        const auto next = std::next(same);
        if (next == candidates.cend())
            return std::nullopt;
        return *next;
    }

    // The episode itself is not downloaded: the first one after it by numbers, then name.
    const auto key = episodeOrderKey(episode);
    // With episode 3 of season 1 given and season 1 episodes 2 and 5 and season 2 episode 1
    // downloaded, episode 2 has a smaller key and episode 5 is the first larger one, so it is
    // returned. Specials follow the last numbered season here too.
    const auto later = std::find_if(candidates.cbegin(), candidates.cend(), [&](const DownloadRecord &record) {
        return key < episodeOrderKey(record.item);
    });
    if (later == candidates.cend())
        return std::nullopt;
    return *later;
}

} // namespace zavelo
