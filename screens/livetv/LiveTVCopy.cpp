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
    return locale.toString(date.toTimeZone(zone).time(), QLocale::ShortFormat);
}

QString LiveTVCopy::timeRange(const Programme &programme, const QTimeZone &zone, const QLocale &locale)
{
    QString start = formatTime(programme.start.toDateTime(), zone, locale);
    const QString end = formatTime(programme.end.toDateTime(), zone, locale);
    const QString suffix = trailingSuffix(end);
    if (!suffix.isEmpty() && start.endsWith(suffix))
        start.chop(suffix.size());
    return start + rangeSeparator + end;
}

std::optional<Programme> LiveTVCopy::currentProgramme(const Channel &channel, Instant date)
{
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

std::optional<Item> LiveTVCopy::logoItem(const Channel &channel)
{
    if (!channel.logo)
        return std::nullopt;
    Item item;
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
    return {programme->title, channelLabel(channel) + middleDot + timeRange(*programme, zone, locale)};
}

} // namespace zavelo
