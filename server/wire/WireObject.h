#pragma once

#include "core/Json.h"

#include <map>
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
    explicit WireObject(const Json &value);

    /// The server key with its first character lower-cased and the rest unchanged: "Id" and "id" both give "id",
    /// "ID" gives "iD".
    static std::string wireKey(std::string_view serverKey);

    /// The member a field names, or null when there is none; of two keys that give the same field, the first wins.
    const Json *find(std::string_view field) const;

    /// Missing or null fails the value being read, as does a value of another type.
    template<class T>
    T require(std::string_view field) const
    {
        const Json *member = find(field);
        if (!member || member->is_null())
            json::fail(QStringLiteral("No value associated with key %1").arg(QString::fromUtf8(field)));
        return json::read<T>(*member);
    }

    /// Missing or null reads as absent; a present value of another type fails.
    template<class T>
    std::optional<T> optional(std::string_view field) const
    {
        const Json *member = find(field);
        if (!member || member->is_null())
            return std::nullopt;
        return json::read<T>(*member);
    }

private:
    std::map<std::string, const Json *, std::less<>> m_members;
};

} // namespace zavelo
