#pragma once

#include "core/JsonFwd.h"
#include "core/Result.h"
#include "server/wire/WireDocument.h"

#include <QList>
#include <QString>
#include <QVarLengthArray>
#include <array>
#include <forward_list>
#include <optional>
#include <string>
#include <string_view>

namespace zavelo
{

/// One JSON object of a server answer, its members found by the field names of the wire records.
///
/// Jellyfin writes its keys in Pascal case ("RunTimeTicks") while the records name their fields in camel case
/// ("runTimeTicks"), so every key is matched after `wireKey`. The values of keys that name no field are never looked
/// at: the many members a server sends beyond those we read can hold anything, nested as deep as they like.
class WireObject
{
public:
    /// Fails unless the value is an object.
    explicit WireObject(const WireValue &value);
    // The members point into the key texts this object converted itself.
    Q_DISABLE_COPY_MOVE(WireObject)

    /// The server key with its first character lower-cased and the rest unchanged: "Id" and "id" both give "id",
    /// "ID" gives "iD".
    static std::string wireKey(std::string_view serverKey);

    /// The member a field names, or nothing when there is none. Of two keys that give the same field, the one that
    /// sorts first wins; of a key written twice, the later value.
    std::optional<WireValue> find(std::string_view field) const;

    /// Missing or null fails the value being read, as does a value of another type.
    template<class T>
    T require(std::string_view field) const;

    /// Missing or null reads as absent; a present value of another type fails.
    template<class T>
    std::optional<T> optional(std::string_view field) const;

private:
    /// A member's key as given, and the field it names split into its first byte and the rest, so that the usual
    /// ASCII key is matched in place.
    struct Member {
        std::string_view key;
        std::size_t fieldSize;
        char fieldFirst;
        std::string_view fieldRest;
        std::uint32_t value;
        /// The member before this one whose field falls in the same bucket, or -1.
        qsizetype earlierInBucket;
    };

    /// Members by field length and first byte, so that finding a field looks at one or two members, not all.
    static constexpr std::size_t bucketCount = 32;
    static std::size_t bucket(std::size_t fieldSize, char fieldFirst)
    {
        return (fieldSize * 7 + static_cast<unsigned char>(fieldFirst)) % bucketCount;
    }
    void append(std::string_view key, std::string_view field, std::uint32_t value);

    const WireDocument *m_document;
    // Most server objects have a few dozen members; larger ones spill to the heap.
    QVarLengthArray<Member, 32> m_members;
    std::array<qsizetype, bucketCount> m_lastInBucket;
    /// Field names of the rare keys whose first character is not ASCII.
    std::forward_list<std::string> m_convertedKeys;
};

template<class T>
struct WireReader {
    static T read(const WireValue &value)
    {
        T result{};
        readWire(value, result);
        return result;
    }
};

template<class T>
T readWireValue(const WireValue &value)
{
    return WireReader<T>::read(value);
}

template<>
struct WireReader<bool> {
    static bool read(const WireValue &value)
    {
        return value.toBool();
    }
};

template<>
struct WireReader<qint64> {
    static qint64 read(const WireValue &value)
    {
        return value.toInteger();
    }
};

template<>
struct WireReader<double> {
    static double read(const WireValue &value)
    {
        return value.toDouble();
    }
};

template<>
struct WireReader<QString> {
    static QString read(const WireValue &value)
    {
        const auto text = value.toText();
        return QString::fromUtf8(text.data(), qsizetype(text.size()));
    }
};

template<class T>
struct WireReader<QList<T>> {
    static QList<T> read(const WireValue &value)
    {
        if (!value.isArray())
            json::fail(QStringLiteral("Expected an array"));
        QList<T> result;
        result.reserve(qsizetype(value.size()));
        WireValue element = value.first();
        for (std::uint32_t i = 0; i < value.size(); ++i, element = element.next())
            result.append(readWireValue<T>(element));
        return result;
    }
};

template<class T>
T WireObject::require(std::string_view field) const
{
    const auto member = find(field);
    if (!member || member->isNull())
        json::fail(QStringLiteral("No value associated with key %1").arg(QString::fromUtf8(field)));
    return readWireValue<T>(*member);
}

template<class T>
std::optional<T> WireObject::optional(std::string_view field) const
{
    const auto member = find(field);
    if (!member || member->isNull())
        return std::nullopt;
    return readWireValue<T>(*member);
}

/// Reads a value as `T`; a failure comes back as a `DecodingError`, never as an exception.
template<class T>
Result<T, DecodingError> decodeWireValue(const WireValue &value)
{
    try {
        return readWireValue<T>(value);
    } catch (const DecodingError &error) {
        return error;
    }
}

} // namespace zavelo
