#include "server/wire/ServerDate.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QTimeZone>
#include <algorithm>

namespace zavelo
{

namespace
{

/// `count` ASCII digits at `position`, read as a number.
std::optional<int> digitsAt(QStringView text, qsizetype position, qsizetype count)
{
    if (position + count > text.size())
        return std::nullopt;
    int value = 0;
    for (const QChar c : text.sliced(position, count)) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

/// Seconds from the reference date, for the internet date-time form "yyyy-MM-ddTHH:mm:ss" with "Z" or "±HH:mm".
std::optional<qint64> readInternetDateTime(QStringView text)
{
    if (text.size() < 20 || text[4] != u'-' || text[7] != u'-' || text[10] != u'T' || text[13] != u':'
        || text[16] != u':')
        return std::nullopt;
    const auto year = digitsAt(text, 0, 4);
    const auto month = digitsAt(text, 5, 2);
    const auto day = digitsAt(text, 8, 2);
    const auto hour = digitsAt(text, 11, 2);
    const auto minute = digitsAt(text, 14, 2);
    const auto second = digitsAt(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second)
        return std::nullopt;
    const QDate date(*year, *month, *day);
    const QTime time(*hour, *minute, *second);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;

    qint64 offset = 0;
    const QStringView zone = text.sliced(19);
    if (zone != u"Z") {
        if (zone.size() != 6 || (zone[0] != u'+' && zone[0] != u'-') || zone[3] != u':')
            return std::nullopt;
        const auto hours = digitsAt(zone, 1, 2);
        const auto minutes = digitsAt(zone, 4, 2);
        if (!hours || !minutes || *hours > 23 || *minutes > 59)
            return std::nullopt;
        offset = (*hours * 60 + *minutes) * 60 * (zone[0] == u'-' ? -1 : 1);
    }
    const QDateTime dateTime(date, time, QTimeZone::utc());
    return qint64(Instant::fromDateTime(dateTime).sinceReferenceDate) - offset;
}

} // namespace

std::optional<Instant> parseServerDate(QStringView text)
{
    QString rest = text.toString();
    double fraction = 0;
    const qsizetype dot = text.indexOf(u'.');
    if (dot >= 0) {
        qsizetype end = dot + 1;
        while (end < text.size()) {
            char32_t c = text[end].unicode();
            qsizetype length = 1;
            if (QChar::isHighSurrogate(c) && end + 1 < text.size() && text[end + 1].isLowSurrogate()) {
                c = QChar::surrogateToUcs4(text[end], text[end + 1]);
                length = 2;
            }
            if (!QChar::isNumber(c))
                break;
            end += length;
        }
        const QStringView run = text.sliced(dot + 1, end - dot - 1);
        // Only ASCII digits make a decimal number; any other numeral in the run reads as no fraction.
        const auto isDigit = [](QChar c) {
            return c >= u'0' && c <= u'9';
        };
        const bool decimal = std::all_of(run.begin(), run.end(), isDigit);
        if (decimal && !run.isEmpty())
            fraction = QStringLiteral("0.").append(run).toDouble();
        rest = text.first(dot).toString().append(text.sliced(end));
    }
    const auto seconds = readInternetDateTime(rest);
    if (!seconds)
        return std::nullopt;
    return Instant{double(*seconds)}.addingSeconds(fraction);
}

} // namespace zavelo
