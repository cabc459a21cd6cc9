#include "server/wire/ServerDate.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QVarLengthArray>
#include <algorithm>
#include <charconv>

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
    // The time-spec form: a time-zone object for UTC costs more than the rest of the reading together.
    const QDateTime dateTime(date, time, Qt::UTC);
    return qint64(Instant::fromDateTime(dateTime).sinceReferenceDate) - offset;
}

/// "0." followed by the ASCII digits, read as the nearest double.
double decimalFraction(QStringView digits)
{
    QVarLengthArray<char, 32> number;
    number.append("0.", 2);
    for (const QChar c : digits)
        number.append(char(c.unicode()));
    double value = 0;
    std::from_chars(number.data(), number.data() + number.size(), value);
    return value;
}

} // namespace

std::optional<Instant> parseServerDate(QStringView text)
{
    // Item lists carry a date or two per item: the text without its fraction is assembled in place.
    QVarLengthArray<QChar, 40> rest;
    double fraction = 0;
    const qsizetype dot = text.indexOf(u'.');
    if (dot < 0) {
        rest.append(text.data(), text.size());
    } else {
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
            fraction = decimalFraction(run);
        rest.append(text.data(), dot);
        rest.append(text.data() + end, text.size() - end);
    }
    const auto seconds = readInternetDateTime(QStringView(rest.data(), rest.size()));
    if (!seconds)
        return std::nullopt;
    return Instant{double(*seconds)}.addingSeconds(fraction);
}

} // namespace zavelo
