/*
 * Builds the short English captions, titles and fact lines of a library item. Small helpers each
 * give one fact as an optional string, and the caption functions hand them in display order to
 * joinedFacts(), which drops an absent fact together with its separator. Dates follow the locale
 * and time zone the caller passes in. The episode row and the new-episode note swap ordinary
 * spaces for no-break ones to control where a line may wrap. The only changing state is a
 * per-thread memory of the last locale's date pattern.
 */
#include "screens/texts/ItemTexts.h"

#include "screens/texts/TextJoin.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <utility>

namespace zavelo
{

namespace
{

const QChar noBreakSpace(0x00A0);

std::optional<QString> yearText(const Item &item)
{
    if (!item.year)
        return std::nullopt;
    return QString::number(*item.year);
}

/// Runtimes under a minute are not worth a caption.
std::optional<QString> captionRuntime(const Item &item)
{
    if (!item.runtime || item.runtime->wholeSeconds() < 60)
        return std::nullopt;
    return runtimeText(*item.runtime);
}

// Takes the text by value because QString::replace() edits in place. "Jan 5, 2024" comes back
// looking the same but can no longer be split at its spaces.
QString unbreakable(QString text)
{
    return text.replace(QLatin1Char(' '), noBreakSpace);
}

/// The abbreviated date pattern of a locale, in Qt's date format notation. Qt 6.4 offers only the long and short
/// (numeric) styles; the long one carries the locale's own order and the words it puts between the fields
/// ("d. MMMM", "d 'de' MMMM 'de'", "yyyy年M月d日"), so it becomes the abbreviated one without its weekday and with
/// the month's short name.
QString abbreviatedPattern(const QLocale &locale)
{
    // A weekday opens or closes the long pattern, with the punctuation and the words that tie it to the date
    // ("dddd, ", "dddd 'den' ", ", dddd").
    static const QRegularExpression leadingWeekday(QStringLiteral("^dddd\\S*\\s+(?:'[^']*'\\s+)?"));
    // U+060C is the Arabic comma, so that separator also goes when it stands in front of a closing
    // weekday.
    static const QRegularExpression trailingWeekday(QStringLiteral("[\\s,\u060C]*dddd$"));
    QString pattern = locale.dateFormat(QLocale::LongFormat);
    pattern.remove(leadingWeekday);
    pattern.remove(trailingWeekday);
    // US English, for example, goes from "dddd, MMMM d, yyyy" to "MMMM d, yyyy" and ends as "MMM
    // d, yyyy". A pattern without "MMMM" keeps its month as it is.
    return pattern.replace(QStringLiteral("MMMM"), QStringLiteral("MMM"));
}

/// The abbreviated pattern of the locale asked for last. A season's rows ask for it once an episode, and working it
/// out of the long pattern again each time was most of the cost of a row's text.
const QString &rememberedPattern(const QLocale &locale)
{
    // Each thread has its own entry, so no lock is needed. The returned reference holds good until
    // the same thread asks with a different locale, which replaces the string behind it.
    thread_local std::optional<std::pair<QLocale, QString>> remembered;
    if (!remembered || remembered->first != locale)
        remembered.emplace(locale, abbreviatedPattern(locale));
    return remembered->second;
}

} // namespace

std::optional<QString> episodeCode(const Item &item)
{
    // This tests whether the numbers are known, not whether they are above zero: season 0 with
    // episode 3 gives "S0 E3".
    if (!item.seasonNumber || !item.episodeNumber)
        return std::nullopt;
    return QStringLiteral("S%1 E%2").arg(*item.seasonNumber).arg(*item.episodeNumber);
}

QString episodeTitleWithCode(const Item &item)
{
    const auto code = episodeCode(item);
    return code ? *code + QStringLiteral(" · ") + item.name : item.name;
}

QString seriesTitle(const Item &item)
{
    if (item.kind == ItemKind::episode && item.seriesName)
        return *item.seriesName;
    return item.name;
}

std::optional<QString> yearsText(const Item &item)
{
    if (!item.year)
        return std::nullopt;
    const QString year = QString::number(*item.year);
    if (!item.endYear)
        return year + QStringLiteral("–");
    // A run that begins and ends in the same year shows it once, so 2019 to 2019 is "2019" and not
    // a range.
    if (*item.endYear == *item.year)
        return year;
    return year + QStringLiteral("–") + QString::number(*item.endYear);
}

QString runtimeText(Duration runtime)
{
    // Minutes are rounded down after the clamp to zero: 3660 seconds give "1h 1m", 3599 give "59m"
    // and 59 give "0m". Captions avoid that last text by going through captionRuntime().
    const qint64 seconds = std::max<qint64>(runtime.wholeSeconds(), 0);
    if (seconds >= 3600)
        return QStringLiteral("%1h %2m").arg(seconds / 3600).arg(seconds % 3600 / 60);
    return QStringLiteral("%1m").arg(seconds / 60);
}

// An episode here has neither its series name nor its runtime; cardCaption() shows both.
QString homeCardCaption(const Item &item)
{
    if (item.kind == ItemKind::episode)
        return joinedFacts({episodeCode(item), item.name});
    return joinedFacts({yearText(item), captionRuntime(item)});
}

QString cardCaption(const Item &item)
{
    if (item.kind == ItemKind::episode)
        return joinedFacts({episodeCode(item), item.seriesName, captionRuntime(item)});
    return joinedFacts({yearText(item), captionRuntime(item)});
}

// Returns an empty string, not an absent value, when the fact is unknown, as for a season without
// a child count or a show without a year. Kinds without a case of their own get the same caption
// as cardCaption().
QString libraryCardCaption(const Item &item)
{
    switch (item.kind) {
    case ItemKind::folder:
    case ItemKind::season:
        return item.childCount ? itemCountText(*item.childCount) : QString();
    case ItemKind::show:
        return yearsText(item).value_or(QString());
    default:
        return cardCaption(item);
    }
}

QString itemCountText(qint64 count)
{
    return countText(count, QStringLiteral("item"), QStringLiteral("items"));
}

// The kind is tested as well as the count because folders and seasons can carry a child count too.
std::optional<QString> collectionCountText(const Item &item)
{
    if (item.kind != ItemKind::collection || !item.childCount)
        return std::nullopt;
    return itemCountText(*item.childCount);
}

// The kind is not looked at, so the caller has to pass an item whose children are episodes.
std::optional<QString> episodeCountText(const Item &item)
{
    if (!item.childCount)
        return std::nullopt;
    return countText(*item.childCount, QStringLiteral("episode"), QStringLiteral("episodes"));
}

QString seasonTitle(qint64 number)
{
    return number == 0 ? QStringLiteral("Specials") : QStringLiteral("Season %1").arg(number);
}

QString mediaBadges(const MediaSource &source)
{
    std::optional<QString> resolution;
    const qint64 width = source.videoWidth.value_or(0);
    const auto tallAtLeast = [&source](qint64 height) {
        return source.videoHeight && *source.videoHeight >= height;
    };
    // Either dimension is enough, which keeps cropped pictures in their class: 3840 by 1600 is too
    // low for 2160 but wide enough for 4K, and 1440 by 1080 is narrow but tall enough for HD. 4K
    // is tested first because such a picture would pass the HD test as well. An unknown width
    // counts as 0 and an unknown height reaches no threshold.
    if (width >= 3200 || tallAtLeast(2160))
        resolution = QStringLiteral("4K");
    else if (width >= 1800 || tallAtLeast(1080))
        resolution = QStringLiteral("HD");

    std::optional<QString> range;
    if (source.videoRange == VideoRange::hdr10)
        range = QStringLiteral("HDR");
    else if (source.videoRange == VideoRange::dolbyVision)
        range = QStringLiteral("Dolby Vision");

    std::optional<QString> audio;
    // Only these exact channel counts have a badge. Mono, an unlisted count such as 7, and an
    // unknown count, taken as 0, leave the audio part out.
    switch (source.audioChannels.value_or(0)) {
    case 8:
        audio = QStringLiteral("7.1");
        break;
    case 6:
        audio = QStringLiteral("5.1");
        break;
    case 2:
        audio = QStringLiteral("Stereo");
        break;
    default:
        break;
    }
    return joinedFacts({resolution, range, audio});
}

QString detailFactsLine(const Item &item, const std::optional<MediaSource> &source)
{
    const std::optional<QString> code = item.kind == ItemKind::episode ? episodeCode(item) : std::nullopt;
    std::optional<QString> badges;
    if (source) {
        const QString line = mediaBadges(*source);
        // An empty line has to become an absent value here: joinedFacts() would take an empty
        // string for a present fact and end the line with a dangling dot.
        if (!line.isEmpty())
            badges = line;
    }
    return joinedFacts({code, yearText(item), captionRuntime(item), item.contentRating, badges});
}

QString premiereDateText(Instant date, const QLocale &locale, const QTimeZone &zone)
{
    // The zone has to be applied before the date is taken, as it decides the day: 02:00 UTC on
    // January 5 is still January 4 in New York.
    const QDate day = date.toDateTime().toTimeZone(zone).date();
    return locale.toString(day, rememberedPattern(locale));
}

QString episodeRowFacts(const Item &item, const QLocale &locale, const QTimeZone &zone)
{
    QStringList parts;
    if (item.episodeNumber)
        parts.append(unbreakable(QStringLiteral("E%1").arg(*item.episodeNumber)));
    if (item.premiereDate)
        parts.append(unbreakable(premiereDateText(*item.premiereDate, locale, zone)));
    if (const auto runtime = captionRuntime(item))
        parts.append(unbreakable(*runtime));
    // joinedFacts() is not used because its separator has ordinary spaces on both sides of the
    // dot. Here only the space after the dot is ordinary, so that is where a long row wraps.
    return parts.join(QString(noBreakSpace) + QStringLiteral("· "));
}

std::optional<QString> trimmedOverview(const Item &item)
{
    if (!item.overview)
        return std::nullopt;
    const QString trimmed = item.overview->trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

QString newEpisodeNote(const Item &item)
{
    const auto code = episodeCode(item);
    if (!code)
        return QStringLiteral("New episode");
    // The two halves are made unbreakable separately and joined by an ordinary space, the one
    // place left for a line break.
    return unbreakable(QStringLiteral("New episode ·")) + QLatin1Char(' ') + unbreakable(*code);
}

} // namespace zavelo
