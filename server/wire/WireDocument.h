#pragma once

#include <QByteArrayView>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zavelo
{

class WireValue;

/// A server answer parsed once into a flat list of values.
///
/// A library list answer runs to megabytes, and a tree of JSON values (one allocation per value and key, freed one by
/// one) costs several times what the few members we read are worth. Here every value is one fixed-size entry and all
/// texts share one buffer; a container knows where it ends, so the members we never read are stepped over whole.
class WireDocument
{
public:
    /// Nothing unless the body is one complete, valid JSON value (UTF-8 checked in every text, read or not).
    static std::optional<WireDocument> parse(QByteArrayView body);

    WireValue root() const;

private:
    friend class WireValue;
    friend class WireDocumentBuilder;

    enum class Kind : std::uint8_t { null, boolean, integer, unsignedInteger, floating, string, object, array };

    /// For texts, `length` bytes at `payload` in `m_texts`; for containers, `length` elements (members of an object,
    /// each a key entry followed by its value) and `payload` the index just past the last of them.
    struct Entry {
        Kind kind;
        std::uint32_t length;
        std::uint64_t payload;
    };

    std::vector<Entry> m_entries;
    std::string m_texts;
};

/// One value of a `WireDocument`, which must outlive it.
class WireValue
{
public:
    WireValue(const WireDocument &document, std::uint32_t index)
        : m_document(&document)
        , m_index(index)
    {
    }

    bool isNull() const
    {
        return kind() == WireDocument::Kind::null;
    }
    bool isBoolean() const
    {
        return kind() == WireDocument::Kind::boolean;
    }
    bool isString() const
    {
        return kind() == WireDocument::Kind::string;
    }
    bool isObject() const
    {
        return kind() == WireDocument::Kind::object;
    }
    bool isArray() const
    {
        return kind() == WireDocument::Kind::array;
    }

    /// Fails unless the value has the type asked for; integers must fit.
    bool toBool() const;
    qint64 toInteger() const;
    double toDouble() const;
    std::string_view toText() const;

    /// Elements of an array, members of an object.
    std::uint32_t size() const
    {
        return entry().length;
    }

    /// The first element of an array, or the first member's key of an object; then `next()` steps over a whole
    /// value, nested ones included. Only meaningful while fewer than `size()` values have been stepped over.
    WireValue first() const
    {
        return WireValue(*m_document, m_index + 1);
    }
    WireValue next() const
    {
        const auto &e = entry();
        const bool container = e.kind == WireDocument::Kind::object || e.kind == WireDocument::Kind::array;
        return WireValue(*m_document, container ? std::uint32_t(e.payload) : m_index + 1);
    }

private:
    friend class WireObject;

    const WireDocument::Entry &entry() const
    {
        return m_document->m_entries[m_index];
    }
    WireDocument::Kind kind() const
    {
        return entry().kind;
    }

    const WireDocument *m_document;
    std::uint32_t m_index;
};

inline WireValue WireDocument::root() const
{
    return WireValue(*this, 0);
}

} // namespace zavelo
