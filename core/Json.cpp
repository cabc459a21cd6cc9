/*
 * Holds the non-template part of the JSON layer: readers and writers for the basic types, and the
 * conversion between text and a JSON tree. Readers check the JSON type first and report a mismatch
 * through fail, which throws, so the code after a check can rely on it. The record readers built
 * from the header's templates end here for their basic values. Bad text comes back from parse as
 * an error value, while what the readers throw is caught in decodeJson.
 */
#include "core/Json.h"

#include <cmath>
#include <limits>

namespace zavelo::json
{

void fail(const QString &description)
{
    throw DecodingError{description};
}

const Json &object(const Json &value)
{
    if (!value.is_object())
        fail(QStringLiteral("Expected an object"));
    return value;
}

// Counts the matches instead of stopping at the first: {"movie": {}, "show": {}} gives 2 and
// fails. The result refers to the characters of the case name and into the value, so both must
// outlive it.
std::pair<std::string_view, const Json &> keyedCase(const Json &value, std::span<const std::string_view> cases)
{
    const auto &o = object(value);
    const Json *payload = nullptr;
    std::string_view found;
    int count = 0;
    for (const auto &name : cases) {
        const auto it = o.find(std::string(name));
        if (it == o.end())
            continue;
        ++count;
        found = name;
        payload = &*it;
    }
    if (count != 1)
        fail(QString::fromUtf8(invalidKeyCount));
    return {found, object(*payload)};
}

Json keyedCase(std::string_view name, Json payload)
{
    Json result = Json::object();
    result[std::string(name)] = std::move(payload);
    return result;
}

bool Reader<bool>::read(const Json &value)
{
    if (!value.is_boolean())
        fail(QStringLiteral("Expected a Boolean"));
    return value.get<bool>();
}

qint64 Reader<qint64>::read(const Json &value)
{
    // Non-negative integers parsed from text are held as unsigned, and one above the qint64
    // maximum would turn negative if converted unchecked.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > std::uint64_t(std::numeric_limits<qint64>::max()))
            fail(QStringLiteral("Number does not fit in a 64-bit integer"));
        return qint64(number);
    }
    // Floating-point numbers are refused even when whole, so 3.0 fails.
    if (!value.is_number_integer())
        fail(QStringLiteral("Expected an integer"));
    return value.get<std::int64_t>();
}

int Reader<int>::read(const Json &value)
{
    const auto number = Reader<qint64>::read(value);
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        fail(QStringLiteral("Number does not fit in a 32-bit integer"));
    return int(number);
}

double Reader<double>::read(const Json &value)
{
    // Integers are accepted too, which instants rely on because whole ones are written as
    // integers.
    if (!value.is_number())
        fail(QStringLiteral("Expected a number"));
    return value.get<double>();
}

QString Reader<QString>::read(const Json &value)
{
    if (!value.is_string())
        fail(QStringLiteral("Expected a string"));
    return QString::fromStdString(value.get_ref<const std::string &>());
}

QUrl Reader<QUrl>::read(const Json &value)
{
    QUrl url(Reader<QString>::read(value), QUrl::StrictMode);
    if (!url.isValid())
        fail(QStringLiteral("Invalid URL string"));
    return url;
}

Duration Reader<Duration>::read(const Json &value)
{
    if (!value.is_array() || value.size() != 2)
        fail(QStringLiteral("Expected a duration as two integers"));
    // Only the high half is signed. The low half may use all 64 bits, so the qint64 reader would
    // reject its upper range.
    const auto high = Reader<qint64>::read(value[0]);
    if (!value[1].is_number_integer() || value[1].is_number_float())
        fail(QStringLiteral("Expected an unsigned integer"));
    // A tree built in memory can hold a non-negative number as signed, so the sign itself is
    // tested.
    if (!value[1].is_number_unsigned() && value[1].get<std::int64_t>() < 0)
        fail(QStringLiteral("Expected an unsigned integer"));
    return Duration::fromHalves(high, value[1].get<std::uint64_t>());
}

Instant Reader<Instant>::read(const Json &value)
{
    return Instant{Reader<double>::read(value)};
}

Json write(bool value)
{
    return value;
}

Json write(qint64 value)
{
    return std::int64_t(value);
}

Json write(int value)
{
    return std::int64_t(value);
}

Json write(double value)
{
    return value;
}

Json write(const QString &value)
{
    return value.toStdString();
}

Json write(const QUrl &value)
{
    return value.toString(QUrl::FullyEncoded).toStdString();
}

Json write(Duration value)
{
    return Json::array({std::int64_t(value.high()), std::uint64_t(value.low())});
}

Json write(Instant value)
{
    // Whole instants stay integers in the text, as the stored files have always had them. The range is checked
    // before the cast: converting a double outside int64's range (a damaged stored time) is undefined.
    const double seconds = value.sinceReferenceDate;
    // The bound lies below 2^53, up to which a double holds every integer exactly. 12.0 is written
    // as 12, while 12.5 stays a double.
    if (std::abs(seconds) < 9.0e15 && seconds == double(std::int64_t(seconds)))
        return std::int64_t(seconds);
    return seconds;
}

Result<Json, DecodingError> parse(QByteArrayView text)
{
    // The last argument turns exceptions off, so bad text yields a discarded value.
    auto parsed = Json::parse(text.begin(), text.end(), nullptr, false);
    if (parsed.is_discarded())
        return DecodingError{QStringLiteral("The given data was not valid JSON.")};
    return parsed;
}

QByteArray serialize(const Json &value)
{
    // Invalid UTF-8 in a string is replaced, where the default handler would throw.
    const auto text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    return QByteArray(text.data(), qsizetype(text.size()));
}

} // namespace zavelo::json
