#include "server/wire/WireObject.h"

#include <QTextBoundaryFinder>

namespace zavelo
{

namespace
{

bool isAscii(char c)
{
    return static_cast<unsigned char>(c) < 0x80;
}

/// An ASCII character followed by another (or by nothing) is a whole character on its own; the only pair that joins,
/// CR LF, has no case.
bool startsWithAsciiCharacter(std::string_view key)
{
    return isAscii(key[0]) && (key.size() == 1 || isAscii(key[1]));
}

char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

} // namespace

WireObject::WireObject(const WireValue &value)
    : m_document(value.m_document)
{
    if (!value.isObject())
        json::fail(QStringLiteral("Expected an object"));
    m_members.reserve(qsizetype(value.size()));
    WireValue key = value.first();
    for (std::uint32_t i = 0; i < value.size(); ++i) {
        const WireValue member = key.next();
        const std::string_view text = key.toText();
        if (text.empty()) {
            m_members.append(Member{text, 0, '\0', {}, member.m_index});
        } else if (startsWithAsciiCharacter(text)) {
            m_members.append(Member{text, text.size(), lowerAscii(text[0]), text.substr(1), member.m_index});
        } else {
            const std::string_view field = m_convertedKeys.emplace_front(wireKey(text));
            m_members.append(
                Member{text, field.size(), field.empty() ? '\0' : field[0], field.substr(1), member.m_index});
        }
        key = member.next();
    }
}

std::string WireObject::wireKey(std::string_view serverKey)
{
    if (serverKey.empty())
        return {};
    if (startsWithAsciiCharacter(serverKey)) {
        std::string result(serverKey);
        result[0] = lowerAscii(result[0]);
        return result;
    }
    // Otherwise the first character is a whole grapheme cluster, and lower-casing may change its length ("İ").
    const QString key = QString::fromUtf8(serverKey.data(), qsizetype(serverKey.size()));
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, key);
    const qsizetype end = finder.toNextBoundary();
    const qsizetype split = end > 0 ? end : key.size();
    return (key.left(split).toLower() + key.mid(split)).toStdString();
}

std::optional<WireValue> WireObject::find(std::string_view field) const
{
    const Member *found = nullptr;
    for (const Member &member : m_members) {
        if (member.fieldSize != field.size())
            continue;
        if (!field.empty() && (member.fieldFirst != field[0] || member.fieldRest != field.substr(1)))
            continue;
        // As a JSON object holds its members: sorted by key, a repeated key keeping its last value.
        if (!found || member.key <= found->key)
            found = &member;
    }
    if (!found)
        return std::nullopt;
    return WireValue(*m_document, found->value);
}

} // namespace zavelo
