#include "server/wire/WireDocument.h"

#include "core/Json.h"

#include <bit>
#include <limits>

namespace zavelo
{

namespace
{

/// The standard allocator under a name of its own. nlohmann's lexer gathers every text one character at a time
/// into a `std::string`, whose members the standard library builds once in its own binary and so are called, never
/// inlined; a string type with another allocator is built here, where the compiler can inline the appends.
template<class T>
struct TextAllocator : std::allocator<T> {
    TextAllocator() = default;
    template<class U>
    TextAllocator(const TextAllocator<U> &) noexcept
    {
    }
};

using ParsedJson =
    nlohmann::basic_json<std::map, std::vector, std::basic_string<char, std::char_traits<char>, TextAllocator<char>>>;

/// What a body can hold at most: its values and keys, and the bytes of its texts.
struct Capacity {
    std::size_t entries = 1;
    std::size_t textBytes = 0;
};

/// Counts, in one pass, what the document of `body` will hold. Every key and value after the first of its container
/// follows a ',' or a ':', and a first one follows its '[' or '{', so those characters outside texts bound the
/// entries (exactly, but for empty containers); a text unescaped is never longer than it is written. Reserving this
/// instead of a multiple of the body keeps a large answer from holding twice its size in unused room.
Capacity capacityOf(QByteArrayView body)
{
    Capacity capacity;
    const char *at = body.data();
    const char *const end = at + body.size();
    while (at < end) {
        switch (*at++) {
        case '"': {
            const char *const start = at;
            while (at < end && *at != '"') {
                // An escaped character, a quote among them, belongs to the text.
                if (*at == '\\' && end - at > 1)
                    ++at;
                ++at;
            }
            capacity.textBytes += std::size_t(at - start);
            if (at < end)
                ++at;
            break;
        }
        case ',':
        case ':':
        case '[':
        case '{':
            ++capacity.entries;
            break;
        default:
            break;
        }
    }
    return capacity;
}

} // namespace

/// Receives nlohmann's parse events and appends them as entries.
class WireDocumentBuilder
{
public:
    using Kind = WireDocument::Kind;

    explicit WireDocumentBuilder(WireDocument &document)
        : m_document(document)
    {
    }

    bool null()
    {
        return add(Kind::null, 0);
    }
    bool boolean(bool value)
    {
        return add(Kind::boolean, value ? 1 : 0);
    }
    bool number_integer(ParsedJson::number_integer_t value)
    {
        return add(Kind::integer, std::uint64_t(value));
    }
    bool number_unsigned(ParsedJson::number_unsigned_t value)
    {
        return add(Kind::unsignedInteger, value);
    }
    // The binary formats, which share the parser, pass the number's text as a plain `std::string`.
    template<class Text>
    bool number_float(ParsedJson::number_float_t value, const Text &)
    {
        return add(Kind::floating, std::bit_cast<std::uint64_t>(value));
    }
    bool string(ParsedJson::string_t &text)
    {
        countElement();
        m_document.m_entries.push_back({Kind::string, std::uint32_t(text.size()), m_document.m_texts.size()});
        m_document.m_texts.append(text.data(), text.size());
        return true;
    }
    bool binary(ParsedJson::binary_t &)
    {
        // Only binary formats carry these; JSON text never does.
        return false;
    }
    bool start_object(std::size_t)
    {
        return open(Kind::object);
    }
    bool key(ParsedJson::string_t &text)
    {
        // A key and its value count as one member; the key's own entry must not count again.
        m_document.m_entries.push_back({Kind::string, std::uint32_t(text.size()), m_document.m_texts.size()});
        m_document.m_texts.append(text.data(), text.size());
        return true;
    }
    bool end_object()
    {
        return close();
    }
    bool start_array(std::size_t)
    {
        return open(Kind::array);
    }
    bool end_array()
    {
        return close();
    }
    bool parse_error(std::size_t, const std::string &, const nlohmann::detail::exception &)
    {
        return false;
    }

private:
    void countElement()
    {
        if (!m_open.empty())
            ++m_document.m_entries[m_open.back()].length;
    }
    bool add(Kind kind, std::uint64_t payload)
    {
        countElement();
        m_document.m_entries.push_back({kind, 0, payload});
        return true;
    }
    bool open(Kind kind)
    {
        countElement();
        m_open.push_back(m_document.m_entries.size());
        m_document.m_entries.push_back({kind, 0, 0});
        return true;
    }
    bool close()
    {
        m_document.m_entries[m_open.back()].payload = m_document.m_entries.size();
        m_open.pop_back();
        return true;
    }

    WireDocument &m_document;
    std::vector<std::size_t> m_open;
};

std::optional<WireDocument> WireDocument::parse(QByteArrayView body)
{
    // Entries and texts are counted in 32 bits; no answer comes near that, and one that did is not read at all.
    if (std::uint64_t(body.size()) >= std::numeric_limits<std::uint32_t>::max())
        return std::nullopt;
    WireDocument document;
    // One allocation each, of the size the document will have: nothing is moved while it grows.
    const auto capacity = capacityOf(body);
    document.m_texts.reserve(capacity.textBytes);
    document.m_entries.reserve(capacity.entries);
    WireDocumentBuilder builder(document);
    if (!ParsedJson::sax_parse(body.begin(), body.end(), &builder))
        return std::nullopt;
    return document;
}

bool WireValue::toBool() const
{
    if (!isBoolean())
        json::fail(QStringLiteral("Expected a Boolean"));
    return entry().payload != 0;
}

qint64 WireValue::toInteger() const
{
    const auto &e = entry();
    if (e.kind == WireDocument::Kind::unsignedInteger) {
        if (e.payload > std::uint64_t(std::numeric_limits<qint64>::max()))
            json::fail(QStringLiteral("Number does not fit in a 64-bit integer"));
        return qint64(e.payload);
    }
    if (e.kind != WireDocument::Kind::integer)
        json::fail(QStringLiteral("Expected an integer"));
    return qint64(e.payload);
}

double WireValue::toDouble() const
{
    const auto &e = entry();
    switch (e.kind) {
    case WireDocument::Kind::integer:
        return double(qint64(e.payload));
    case WireDocument::Kind::unsignedInteger:
        return double(e.payload);
    case WireDocument::Kind::floating:
        return std::bit_cast<double>(e.payload);
    default:
        json::fail(QStringLiteral("Expected a number"));
    }
}

std::string_view WireValue::toText() const
{
    if (!isString())
        json::fail(QStringLiteral("Expected a string"));
    const auto &e = entry();
    return std::string_view(m_document->m_texts).substr(std::size_t(e.payload), e.length);
}

} // namespace zavelo
