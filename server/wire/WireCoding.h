#pragma once

// Reading the server's answers into wire records and writing the bodies we send.

#include "core/Result.h"
#include "server/wire/WireObject.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

namespace zavelo
{

namespace Wire
{

/// A body as we send it: members keep the order in which they are written.
using BodyJson = nlohmann::ordered_json;

inline BodyJson bodyValue(const QString &text)
{
    return text.toStdString();
}
inline BodyJson bodyValue(qint64 number)
{
    return std::int64_t(number);
}
inline BodyJson bodyValue(bool flag)
{
    return flag;
}
template<class T>
BodyJson bodyValue(const T &record) requires requires(BodyJson &body)
{
    to_json(body, record);
}
{
    BodyJson body;
    to_json(body, record);
    return body;
}
template<class T>
BodyJson bodyValue(const QList<T> &values)
{
    BodyJson array = BodyJson::array();
    for (const auto &value : values)
        array.push_back(bodyValue(value));
    return array;
}

/// Writes the member only when the value is present: the server reads a missing member as "not given".
template<class T>
void putOptional(BodyJson &body, const char *key, const std::optional<T> &value)
{
    if (value)
        body[key] = bodyValue(*value);
}

} // namespace Wire

/// A server answer read as the wire record `T`. Malformed JSON, a required member missing and a value of the wrong
/// type anywhere in the answer all give `unreachable`: the server did not say anything we can use.
template<class T>
Result<T> decodeWire(QByteArrayView body)
{
    const auto document = WireDocument::parse(body);
    if (!document)
        return ZaveloError::unreachable();
    auto decoded = decodeWireValue<T>(document->root());
    if (!decoded)
        return ZaveloError::unreachable();
    return std::move(decoded).value();
}

/// A request body: compact JSON with the record's own server keys, absent optionals left out.
template<class T>
QByteArray encodeWire(const T &record)
{
    const auto text = Wire::bodyValue(record).dump(-1, ' ', false, Wire::BodyJson::error_handler_t::replace);
    return QByteArray(text.data(), qsizetype(text.size()));
}

} // namespace zavelo
