/*
 * Orders channels by guide data, number or name. For the number order each number is trimmed, one
 * that trims to nothing counts as missing, and two numbers are walked side by side, digit runs by
 * value and other characters by code unit. The list is taken by value, reordered in place and
 * returned.
 */
#include "screens/livetv/ChannelOrder.h"

#include "core/NaturalCollator.h"

#include <algorithm>
#include <optional>

namespace zavelo
{

namespace
{

// The space category takes in the no-break space too, while line breaks are control characters and
// so do not count as blank.
bool isBlank(QChar c)
{
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

/// Where the run of digits that starts at `from` ends.
qsizetype digitRunEnd(const QString &text, qsizetype from)
{
    while (from < text.size() && text.at(from).isDigit())
        ++from;
    return from;
}

/// Two runs of digits by value: leading zeros left out, then the longer run is the larger, then digit by digit.
/// No conversion to a number, so a run of any length compares.
int compareDigitRuns(QStringView a, QStringView b)
{
    // Both 007 and 7 reduce to 7 and so compare equal. A run of zeros reduces to nothing, which is
    // shorter than, and so below, every other value.
    const auto significant = [](QStringView run) {
        qsizetype zeros = 0;
        while (zeros < run.size() && run.at(zeros).digitValue() == 0)
            ++zeros;
        return run.mid(zeros);
    };
    a = significant(a);
    b = significant(b);
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    // The lengths are equal here, so the first digit that differs decides.
    for (qsizetype i = 0; i < a.size(); ++i) {
        const int da = a.at(i).digitValue();
        const int db = b.at(i).digitValue();
        if (da != db)
            return da < db ? -1 : 1;
    }
    return 0;
}

std::optional<QString> usableNumber(const Channel &channel)
{
    if (!channel.number)
        return std::nullopt;
    QString trimmed = trimChannelNumber(*channel.number);
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

} // namespace

QString trimChannelNumber(const QString &number)
{
    qsizetype start = 0;
    qsizetype end = number.size();
    while (start < end && isBlank(number.at(start)))
        ++start;
    while (end > start && isBlank(number.at(end - 1)))
        --end;
    return number.mid(start, end - start);
}

int compareChannelNumbers(const QString &a, const QString &b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (a.at(i).isDigit() && b.at(j).isDigit()) {
            const qsizetype endA = digitRunEnd(a, i);
            const qsizetype endB = digitRunEnd(b, j);
            if (const int order = compareDigitRuns(QStringView(a).mid(i, endA - i), QStringView(b).mid(j, endB - j)))
                return order;
            // Runs of equal value can differ in length, as 07 and 7 do, so each side steps past
            // its own run.
            i = endA;
            j = endB;
            continue;
        }
        if (a.at(i) != b.at(j))
            return a.at(i) < b.at(j) ? -1 : 1;
        ++i;
        ++j;
    }
    // All that was compared is equal, so the text with something left is the larger: 5 comes
    // before 5.1.
    if (i < a.size())
        return 1;
    if (j < b.size())
        return -1;
    return 0;
}

QList<Channel> sortChannels(QList<Channel> channels, ChannelSort sort)
{
    switch (sort) {
    case ChannelSort::guideFirst:
        // Only the presence of a programme counts; its times are not looked at.
        std::stable_partition(channels.begin(), channels.end(), [](const Channel &channel) {
            return channel.now.has_value() || channel.next.has_value();
        });
        break;
    case ChannelSort::number: {
        const QCollator collator = naturalCollator();
        std::stable_sort(channels.begin(), channels.end(), [&collator](const Channel &a, const Channel &b) {
            const auto numberA = usableNumber(a);
            const auto numberB = usableNumber(b);
            if (numberA && numberB)
                return compareChannelNumbers(*numberA, *numberB) < 0;
            // Just one side has a number and goes first. Swapping the arguments swaps the answer,
            // which the sort needs for a consistent order.
            if (numberA || numberB)
                return numberA.has_value();
            return collator.compare(a.name, b.name) < 0;
        });
        break;
    }
    case ChannelSort::name: {
        const QCollator collator = naturalCollator();
        std::stable_sort(channels.begin(), channels.end(), [&collator](const Channel &a, const Channel &b) {
            return collator.compare(a.name, b.name) < 0;
        });
        break;
    }
    }
    return channels;
}

} // namespace zavelo
