/*
 * Builds the texts and content that live TV's cards, header and player show. Anything about the
 * programme on air goes through currentProgramme first, so the code after it deals with a
 * programme that has not ended or with none. Times are written in the zone and locale the caller
 * passes. The sizing functions weigh the same content a card would show, so that one channel can
 * stand for the tallest card.
 */
#include "screens/livetv/LiveTVCopy.h"

#include <QStringList>

namespace zavelo
{

namespace
{

const QString middleDot = QStringLiteral(" · ");
const QString rangeSeparator = QStringLiteral(" – ");

/// The characters after the last numeric one: a day-period marker such as " PM", or nothing.
QString trailingSuffix(const QString &text)
{
    // For "9:30 PM" this walks back to the 0 and returns " PM"; "21:30" gives an empty text, and a
    // text without any numeric character comes back whole.
    qsizetype index = text.size();
    while (index > 0 && !text.at(index - 1).isNumber())
        --index;
    return text.mid(index);
}

} // namespace

QString LiveTVCopy::sortTitle(ChannelSort sort)
{
    switch (sort) {
    case ChannelSort::guideFirst:
        return QStringLiteral("Guide First");
    case ChannelSort::number:
        return QStringLiteral("Number");
    case ChannelSort::name:
        return QStringLiteral("Name");
    }
    // A new sort needs its own case above, since reaching this line is undefined behaviour.
    Q_UNREACHABLE();
}

QString LiveTVCopy::minutesLeft(qint64 minutes)
{
    return QString::number(minutes) + QStringLiteral(" min left");
}

QString LiveTVCopy::channelLabel(const Channel &channel)
{
    // A stored but empty number still takes its place.
    if (channel.number)
        return *channel.number + middleDot + channel.name;
    return channel.name;
}

QString LiveTVCopy::formatTime(const QDateTime &date, const QTimeZone &zone, const QLocale &locale)
{
    // The zone is applied before time() is taken, because a bare time of day no longer knows its
    // zone.
    return locale.toString(date.toTimeZone(zone).time(), QLocale::ShortFormat);
}

QString LiveTVCopy::timeRange(const Programme &programme, const QTimeZone &zone, const QLocale &locale)
{
    QString start = formatTime(programme.start.toDateTime(), zone, locale);
    const QString end = formatTime(programme.end.toDateTime(), zone, locale);
    // "8:00 PM" and "9:30 PM" become "8:00 – 9:30 PM". "11:30 AM" and "12:30 PM" keep both
    // markers, as the start does not end in " PM".
    const QString suffix = trailingSuffix(end);
    if (!suffix.isEmpty() && start.endsWith(suffix))
        start.chop(suffix.size());
    return start + rangeSeparator + end;
}

std::optional<Programme> LiveTVCopy::currentProgramme(const Channel &channel, Instant date)
{
    // The end itself counts as over: a programme that ends at 21:00 is no longer returned at 21:00
    // sharp.
    if (channel.now && channel.now->end > date)
        return channel.now;
    return std::nullopt;
}

ui::ChannelContent LiveTVCopy::cardContent(const Channel &channel, Instant date)
{
    const auto programme = currentProgramme(channel, date);
    ui::ChannelContent content;
    content.name = channel.name;
    content.number = channel.number;
    content.isFavorite = channel.isFavorite;
    content.favouriteLabel = favourite;

    // Either part can stand alone, and the dot appears only between two: "12 min left · Next:
    // News". With neither, `detail` stays unset and cardWeight adds no room for it.
    QStringList detail;
    if (programme) {
        content.programme = programme->title;
        content.progress = programme->progress(date);
        content.timeLeft = minutesLeft(programme->minutesLeft(date));
        detail.append(*content.timeLeft);
    }
    if (channel.next)
        detail.append(QStringLiteral("Next: ") + channel.next->title);
    if (!detail.isEmpty())
        content.detail = detail.join(middleDot);
    return content;
}

ui::ChannelHeaderContent LiveTVCopy::headerContent(const Channel &channel,
                                                   Instant date,
                                                   bool showNext,
                                                   const QTimeZone &zone,
                                                   const QLocale &locale)
{
    ui::ChannelHeaderContent content;
    content.channelLine = channelLabel(channel);
    const auto programme = currentProgramme(channel, date);
    // The header ends here without a programme on air, so what comes next is left out even if the
    // channel has it and `showNext` is set.
    if (!programme) {
        content.metadata = noGuide;
        return content;
    }
    content.title = programme->title;
    QStringList facts{timeRange(*programme, zone, locale), minutesLeft(programme->minutesLeft(date))};
    if (programme->episodeTitle)
        facts.append(*programme->episodeTitle);
    content.metadata = facts.join(middleDot);
    content.overview = programme->overview;
    // The label depends on `showNext` alone, so it is set even when the channel has no next
    // programme to put beside it.
    if (showNext) {
        content.upNextLabel = next;
        if (channel.next)
            content.upNext =
                formatTime(channel.next->start.toDateTime(), zone, locale) + QStringLiteral("  ") + channel.next->title;
    }
    return content;
}

std::optional<Item> LiveTVCopy::programmeItem(const Channel &channel, Instant date)
{
    const auto programme = currentProgramme(channel, date);
    if (!programme || !programme->artwork)
        return std::nullopt;
    Item item;
    item.id = programme->id;
    item.kind = ItemKind::episode;
    item.name = programme->title;
    item.artwork = {*programme->artwork};
    return item;
}

int LiveTVCopy::cardWeight(const Channel &channel, Instant date)
{
    const auto content = cardContent(channel, date);
    // The weights only matter against each other. A short label with programme, detail and
    // progress gives 22 + 20 + 16 + 6 = 64, a short label alone 22. The label's length includes
    // the number and the dot.
    int weight = 22;
    // A label this long wraps to a second line on any card width.
    if (channelLabel(channel).size() >= 40)
        weight += 22;
    if (content.programme)
        weight += 20;
    if (content.detail)
        weight += 16;
    if (content.progress)
        weight += 6;
    return weight;
}

Channel LiveTVCopy::tallestChannel(const QList<Channel> &channels, Instant date)
{
    if (channels.isEmpty())
        return probeChannel(date);
    const Channel *best = &channels.first();
    int bestWeight = cardWeight(*best, date);
    // The first channel is weighed a second time without effect: it ties with itself and its name
    // is not longer than itself.
    for (const Channel &channel : channels) {
        const int weight = cardWeight(channel, date);
        if (weight > bestWeight || (weight == bestWeight && channel.name.size() > best->name.size())) {
            // The pointer refers into `channels`, which the loop must therefore leave unchanged;
            // the return copies the channel out.
            best = &channel;
            bestWeight = weight;
        }
    }
    return *best;
}

Channel LiveTVCopy::probeChannel(Instant date)
{
    Channel channel;
    channel.id = QStringLiteral("probe");
    // Twelve times 13 characters make 156, far past the 40 at which cardWeight counts a second
    // label line.
    channel.name = QStringLiteral("Channel name ").repeated(12);
    channel.number = QStringLiteral("000.0");
    channel.isFavorite = true;
    // The programme spans ten minutes either side of `date`, so currentProgramme accepts it at
    // that moment and the card gets its programme and minutes left.
    channel.now = Programme{QStringLiteral("probe-now"),
                            QStringLiteral("Programme"),
                            std::nullopt,
                            std::nullopt,
                            date.addingSeconds(-600),
                            date.addingSeconds(600),
                            std::nullopt};
    // Starts at the very second the current one ends, and adds the "Next: " part to the detail
    // line.
    channel.next = Programme{QStringLiteral("probe-next"),
                             QStringLiteral("Next"),
                             std::nullopt,
                             std::nullopt,
                             date.addingSeconds(600),
                             date.addingSeconds(1200),
                             std::nullopt};
    return channel;
}

std::optional<Item> LiveTVCopy::logoItem(const Channel &channel)
{
    if (!channel.logo)
        return std::nullopt;
    Item item;
    // The channel's own id is used here, where programmeItem takes the programme's, so the logo's
    // item keeps its id as programmes change.
    item.id = channel.id;
    item.kind = ItemKind::movie;
    item.name = channel.name;
    item.artwork = {*channel.logo};
    return item;
}

LiveTVCopy::PlayerTitles
LiveTVCopy::playerTitles(const Channel &channel, const QDateTime &now, const QTimeZone &zone, const QLocale &locale)
{
    const auto programme = currentProgramme(channel, Instant::fromDateTime(now));
    if (!programme)
        return {channelLabel(channel), std::nullopt};
    // With a programme on air the channel moves down into the subtitle, as in "News" above "5 ·
    // One · 20:00 – 20:30".
    return {programme->title, channelLabel(channel) + middleDot + timeRange(*programme, zone, locale)};
}

} // namespace zavelo
