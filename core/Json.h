#pragma once

// Reading and writing the stored JSON forms of domain records.
//
// Every record has `void to_json(Json &, const T &)` and `void from_json(const Json &, T &)` beside it (found by
// argument-dependent lookup). Decoders throw `DecodingError` (or let nlohmann's own type errors through); callers
// never see either: `decodeJson` turns both into a value at the boundary.

#include "core/Duration.h"
#include "core/Instant.h"
#include "core/JsonFwd.h"
#include "core/Result.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QUrl>
#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string_view>

namespace zavelo
{

namespace json
{

inline constexpr std::string_view invalidKeyCount = "Invalid number of keys found, expected one.";

/// The value as an object; anything else fails.
const Json &object(const Json &value);

/// Of `cases`, the one name present as a key of the object, and its value (which must be an object). Keys naming
/// no case are ignored; any count of case keys other than one fails with `invalidKeyCount`.
std::pair<std::string_view, const Json &> keyedCase(const Json &value, std::span<const std::string_view> cases);
inline std::pair<std::string_view, const Json &> keyedCase(const Json &value,
                                                           std::initializer_list<std::string_view> cases)
{
    return keyedCase(value, std::span<const std::string_view>(cases.begin(), cases.size()));
}
/// One case of the keyed-case form: {"name": payload}.
Json keyedCase(std::string_view name, Json payload = Json::object());

template<class T>
T read(const Json &value);

template<class T>
struct Reader {
    static T read(const Json &value)
    {
        T result{};
        from_json(value, result);
        return result;
    }
};

template<>
struct Reader<bool> {
    static bool read(const Json &value);
};
template<>
struct Reader<qint64> {
    static qint64 read(const Json &value);
};
template<>
struct Reader<int> {
    static int read(const Json &value);
};
template<>
struct Reader<double> {
    static double read(const Json &value);
};
template<>
struct Reader<QString> {
    static QString read(const Json &value);
};
template<>
struct Reader<QUrl> {
    static QUrl read(const Json &value);
};
template<>
struct Reader<Duration> {
    static Duration read(const Json &value);
};
template<>
struct Reader<Instant> {
    static Instant read(const Json &value);
};

template<class T>
struct Reader<QList<T>> {
    static QList<T> read(const Json &value)
    {
        if (!value.is_array())
            fail(QStringLiteral("Expected an array"));
        QList<T> result;
        result.reserve(qsizetype(value.size()));
        for (const auto &element : value)
            result.append(json::read<T>(element));
        return result;
    }
};

template<class T>
struct Reader<QMap<QString, T>> {
    static QMap<QString, T> read(const Json &value)
    {
        QMap<QString, T> result;
        for (const auto &[key, element] : object(value).items())
            result.insert(QString::fromStdString(key), json::read<T>(element));
        return result;
    }
};

template<TextEnum E>
struct Reader<E> {
    static E read(const Json &value)
    {
        if constexpr (EnumTexts<E>::keyedCase) {
            std::array<std::string_view, EnumTexts<E>::table.size()> names{};
            for (std::size_t i = 0; i < names.size(); ++i)
                names[i] = EnumTexts<E>::table[i].second;
            const auto name = keyedCase(value, names).first;
            for (const auto &[e, text] : EnumTexts<E>::table)
                if (text == name)
                    return e;
        } else {
            if (!value.is_string())
                fail(QStringLiteral("Expected a string"));
            const auto &text = value.get_ref<const std::string &>();
            for (const auto &[e, raw] : EnumTexts<E>::table)
                if (raw == text)
                    return e;
            fail(QStringLiteral("Cannot initialize from invalid value %1").arg(QString::fromStdString(text)));
        }
        fail(QString::fromUtf8(invalidKeyCount));
    }
};

template<class T>
T read(const Json &value)
{
    return Reader<T>::read(value);
}

/// A required member: missing or null fails the value being read.
template<class T>
T require(const Json &obj, const char *key)
{
    const auto &o = object(obj);
    const auto it = o.find(key);
    if (it == o.end() || it->is_null())
        fail(QStringLiteral("No value associated with key %1").arg(QString::fromUtf8(key)));
    return read<T>(*it);
}

/// An optional member: missing or null reads as absent; a present value of the wrong type fails.
template<class T>
std::optional<T> optional(const Json &obj, const char *key)
{
    const auto &o = object(obj);
    const auto it = o.find(key);
    if (it == o.end() || it->is_null())
        return std::nullopt;
    return read<T>(*it);
}

Json write(bool value);
Json write(qint64 value);
Json write(int value);
Json write(double value);
Json write(const QString &value);
Json write(const QUrl &value);
Json write(Duration value);
Json write(Instant value);

template<TextEnum E>
Json write(E value)
{
    for (const auto &[e, text] : EnumTexts<E>::table) {
        if (e == value) {
            if constexpr (EnumTexts<E>::keyedCase)
                return keyedCase(text);
            else
                return std::string(text);
        }
    }
    Q_UNREACHABLE();
}

template<class T>
Json write(const T &value) requires requires(Json &j)
{
    to_json(j, value);
}
{
    Json result;
    to_json(result, value);
    return result;
}

template<class T>
Json write(const QList<T> &values)
{
    Json result = Json::array();
    for (const auto &value : values)
        result.push_back(write(value));
    return result;
}

template<class T>
Json write(const QMap<QString, T> &values)
{
    Json result = Json::object();
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        result[it.key().toStdString()] = write(it.value());
    return result;
}

/// Writes the member only when the value is present: absent optionals are left out, never written as null.
template<class T>
void putOptional(Json &obj, const char *key, const std::optional<T> &value)
{
    if (value)
        obj[key] = write(*value);
}

Result<Json, DecodingError> parse(QByteArrayView text);
QByteArray serialize(const Json &value);

} // namespace json

/// Reads a stored form; every decoding failure comes back as a `DecodingError`, never as an exception.
template<class T>
Result<T, DecodingError> decodeJson(const Json &value)
{
    try {
        return json::read<T>(value);
    } catch (const DecodingError &error) {
        return error;
    } catch (const Json::exception &error) {
        return DecodingError{QString::fromUtf8(error.what())};
    }
}

/// Parses JSON text and reads the stored form from it.
template<class T>
Result<T, DecodingError> parseJson(QByteArrayView text)
{
    auto parsed = json::parse(text);
    if (!parsed)
        return parsed.error();
    return decodeJson<T>(parsed.value());
}

template<class T>
QByteArray encodeJson(const T &value)
{
    return json::serialize(json::write(value));
}

} // namespace zavelo
