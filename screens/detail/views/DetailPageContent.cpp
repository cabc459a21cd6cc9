#include "screens/detail/views/DetailPageContent.h"

#include "screens/browse/texts/ItemTexts.h"
#include "screens/browse/texts/PlaybackTexts.h"
#include "screens/detail/SeasonOrder.h"
#include "screens/detail/views/DetailPageTexts.h"
#include "ui/views/rules/BadgeRules.h"

namespace zavelo
{

namespace
{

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
    for (const Item &season : seasonsInDisplayOrder(seasons)) {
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
        Item picture;
        picture.id = person.id;
        picture.name = person.name;
        picture.artwork = person.artwork();
        cards.append({person.id, person.name, castRoleLine(person), picture});
    }
    return cards;
}

EpisodeRowContent episodeRow(const Item &episode, const QLocale &locale, const QTimeZone &zone)
{
    const auto fraction = playedFraction(episode.userData.position, episode.runtime);
    return {episode.id,
            episode.name,
            episodeRowFacts(episode, locale, zone),
            trimmedOverview(episode),
            episode.userData.played ? std::nullopt : fraction,
            episode.userData.played,
            !episode.userData.played && fraction.has_value(),
            episode};
}

std::optional<QList<EpisodeRowContent>>
episodeRows(const SeasonPageContent &page, const QLocale &locale, const QTimeZone &zone)
{
    if (page.kind() == SeasonPageContent::Kind::loading)
        return std::nullopt;
    QList<EpisodeRowContent> rows;
    for (const Item &episode : page.rows())
        rows.append(episodeRow(episode, locale, zone));
    return rows;
}

} // namespace zavelo
