/*
 * Supplies the wording of a title page. The free functions work their text out from a count, a
 * season, a person or a played flag, and the static getters of the class each return one fixed
 * literal. Nothing here keeps state, so calls may come in any order.
 */
#include "screens/detail/views/DetailPageTexts.h"

#include "screens/texts/ItemTexts.h"

#include <QStringList>

namespace zavelo
{

QString seasonShelfTitle(qsizetype count)
{
    // The .arg(count) belongs to the second literal alone, so a count of 1 skips it, while 0 gives
    // "0 seasons".
    return count == 1 ? QStringLiteral("1 season") : QStringLiteral("%1 seasons").arg(count);
}

QString seasonCardTitle(const Item &season)
{
    // This tests whether a number is present, not its value, so season 0 still goes through
    // seasonTitle().
    return season.seasonNumber ? seasonTitle(*season.seasonNumber) : season.name;
}

std::optional<QString> castRoleLine(const Person &person)
{
    QStringList jobs;
    for (const PersonKind job : person.jobs) {
        // Other kinds of job are passed over and the order of person.jobs is kept: a writer and
        // director playing "Sam" gives "Writer, Director · Sam".
        if (job == PersonKind::director)
            jobs.append(QStringLiteral("Director"));
        else if (job == PersonKind::writer)
            jobs.append(QStringLiteral("Writer"));
    }
    QStringList parts;
    if (!jobs.isEmpty())
        parts.append(jobs.join(QStringLiteral(", ")));
    if (person.character)
        parts.append(*person.character);
    if (parts.isEmpty())
        return std::nullopt;
    return parts.join(QStringLiteral(" · "));
}

QString watchedToggleTitle(bool played)
{
    return played ? QStringLiteral("Mark as Unwatched") : QStringLiteral("Mark as Watched");
}

QString DetailPageTexts::fromStart()
{
    return QStringLiteral("From Start");
}

QString DetailPageTexts::play()
{
    return QStringLiteral("Play");
}

QString DetailPageTexts::goToShow()
{
    return QStringLiteral("Go to Show");
}

QString DetailPageTexts::castTitle()
{
    return QStringLiteral("Cast & Crew");
}

QString DetailPageTexts::noEpisodes()
{
    return QStringLiteral("No episodes");
}

QString DetailPageTexts::episodesFailed()
{
    return QStringLiteral("Couldn't load episodes");
}

QString DetailPageTexts::loading()
{
    return QStringLiteral("Loading");
}

QString DetailPageTexts::unplayableTitle()
{
    return QStringLiteral("This copy can't play on this device.");
}

QString DetailPageTexts::waitingForNetwork()
{
    return QStringLiteral("Waiting for network");
}

QString DetailPageTexts::waitingForWiFi()
{
    return QStringLiteral("Waiting for Wi-Fi");
}

QString DetailPageTexts::ok()
{
    return QStringLiteral("OK");
}

} // namespace zavelo
