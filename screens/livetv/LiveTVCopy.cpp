#include "screens/livetv/LiveTVCopy.h"

namespace zavelo
{

namespace
{

const QString middleDot = QStringLiteral(" · ");
const QString rangeSeparator = QStringLiteral(" – ");

/// The programme on air at `date`: the channel's `now` while it has not ended. Its start is not compared: the
/// server fills `now` with what was on air when the list was read.
std::optional<Programme> currentProgramme(const Channel &channel, const QDateTime &date)
{
    if (channel.now && channel.now->end > Instant::fromDateTime(date))
        return channel.now;
    return std::nullopt;
}

/// The characters after the last numeric one: a day-period marker such as " PM", or nothing.
QString trailingSuffix(const QString &text)
{
    qsizetype index = text.size();
    while (index > 0 && !text.at(index - 1).isNumber())
        --index;
    return text.mid(index);
}

} // namespace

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

LiveTVCopy::PlayerTitles
LiveTVCopy::playerTitles(const Channel &channel, const QDateTime &now, const QTimeZone &zone, const QLocale &locale)
{
    const auto programme = currentProgramme(channel, now);
    if (!programme)
        return {channelLabel(channel), std::nullopt};
    return {programme->title, channelLabel(channel) + middleDot + timeRange(*programme, zone, locale)};
}

} // namespace zavelo
