/*
 * Builds the row values that the title page's lists show: season cards, cast cards and episode
 * rows. Texts and fractions are worked out here once per row, while the small accessors wrap
 * optional fields and items as QVariant for QML. For episodes, downloadLookup first indexes the
 * download records, and episodeRows then asks that lookup once for each episode.
 */
#include "screens/detail/views/DetailPageContent.h"

#include "screens/detail/SeasonOrder.h"
#include "screens/detail/views/DetailPageTexts.h"
#include "screens/downloads/model/DownloadsModel.h"
#include "screens/texts/ItemTexts.h"
#include "screens/texts/PlaybackTexts.h"
#include "ui/views/rules/BadgeRules.h"

namespace zavelo
{

namespace
{

// An absent value becomes an invalid QVariant, which QML sees as undefined, so a delegate can tell
// it from an empty text or a zero.
template<class T>
QVariant optionalValue(const std::optional<T> &value)
{
    return value ? QVariant::fromValue(*value) : QVariant();
}

} // namespace

QVariant SeasonCardContent::captionValue() const
{
    return optionalValue(caption);
}

QVariant SeasonCardContent::itemValue() const
{
    return QVariant::fromValue(season);
}

QVariant CastCardContent::roleValue() const
{
    return optionalValue(role);
}

QVariant CastCardContent::itemValue() const
{
    return QVariant::fromValue(picture);
}

QVariant EpisodeRowContent::summaryValue() const
{
    return optionalValue(summary);
}

QVariant EpisodeRowContent::progressValue() const
{
    return optionalValue(progress);
}

QVariant EpisodeRowContent::badgeValue() const
{
    return played ? QVariant::fromValue(ui::BadgeRules::watched()) : QVariant();
}

QVariant EpisodeRowContent::itemValue() const
{
    return QVariant::fromValue(episode);
}

QList<SeasonCardContent> seasonCards(const QList<Item> &seasons, const QString &selectedID)
{
    QList<SeasonCardContent> cards;
    // Seasons 0, 1, 2 come out as cards 1, 2, 0.
    for (const Item &season : seasonsInDisplayOrder(seasons)) {
        // The values are matched to the card's fields by position, so their order must follow the
        // declaration. With an empty selectedID no card is marked as selected, not even one whose
        // season has an empty id.
        cards.append({season.id,
                      seasonCardTitle(season),
                      episodeCountText(season),
                      season.userData.played,
                      !selectedID.isEmpty() && season.id == selectedID,
                      season});
    }
    return cards;
}

QList<CastCardContent> castCards(const QList<Person> &people)
{
    QList<CastCardContent> cards;
    for (const Person &person : people) {
        // A person is dressed as an item with just an id, a name and artwork, so that the card can
        // hand its picture over in the same form as the season and episode rows do.
        Item picture;
        picture.id = person.id;
        picture.name = person.name;
        picture.artwork = person.artwork();
        cards.append({person.id, person.name, castRoleLine(person), picture});
    }
    return cards;
}

DownloadLookup downloadLookup(const DownloadsModel *downloads)
{
    // Asked once for each episode of a season: the records are read into an index once rather than searched each
    // time. The first record of an item is the one that counts, as when searching.
    QHash<QString, DownloadState::Kind> kinds;
    // Without a downloads model the index stays empty and the lookup answers nullopt for each id.
    if (downloads) {
        const QList<DownloadRecord> records = downloads->records();
        for (const DownloadRecord &record : records) {
            if (!kinds.contains(record.id()))
                kinds.insert(record.id(), record.state.kind);
        }
    }
    // The closure owns the index, so it stays usable after the downloads model is gone. It is a
    // snapshot: records that change later need a new lookup.
    return [kinds = std::move(kinds)](const QString &itemID) -> std::optional<DownloadState::Kind> {
        const auto found = kinds.constFind(itemID);
        return found == kinds.cend() ? std::nullopt : std::optional(*found);
    };
}

// An absent position counts as a zero duration and so does not make the episode resumable. An
// absent download state compares unequal to `downloaded`, so an episode without a record is not
// marked as downloaded.
EpisodeRowContent episodeRow(const Item &episode,
                             const QLocale &locale,
                             const QTimeZone &zone,
                             std::optional<DownloadState::Kind> download)
{
    // A watched episode keeps the bar of where it was left, beside its badge; a position without a runtime still
    // resumes, though it has no bar.
    return {episode.id,
            episode.name,
            episodeRowFacts(episode, locale, zone),
            trimmedOverview(episode),
            playedFraction(episode.userData.position, episode.runtime),
            episode.userData.played,
            episode.userData.position.value_or(Duration()) > Duration(),
            download == DownloadState::Kind::downloaded,
            episode};
}

std::optional<QList<EpisodeRowContent>> episodeRows(const SeasonPageContent &page,
                                                    const QLocale &locale,
                                                    const QTimeZone &zone,
                                                    const DownloadLookup &downloads)
{
    // Loading answers nullopt so that the caller can tell "not known yet" from "no episodes".
    // Empty and failed pages carry no rows and both give an empty list, so telling those two apart
    // takes the page's kind.
    if (page.kind() == SeasonPageContent::Kind::loading)
        return std::nullopt;
    QList<EpisodeRowContent> rows;
    for (const Item &episode : page.rows())
        rows.append(episodeRow(episode, locale, zone, downloads(episode.id)));
    return rows;
}

} // namespace zavelo
