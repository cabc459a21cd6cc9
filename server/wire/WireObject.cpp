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
    m_lastInBucket.fill(-1);
    m_members.reserve(qsizetype(value.size()));
    WireValue key = value.first();
    for (std::uint32_t i = 0; i < value.size(); ++i) {
        const WireValue member = key.next();
        const std::string_view text = key.toText();
        if (text.empty() || startsWithAsciiCharacter(text))
            append(text, text, member.m_index);
        else
            append(text, m_convertedKeys.emplace_front(wireKey(text)), member.m_index);
        key = member.next();
    }
}

void WireObject::append(std::string_view key, std::string_view field, std::uint32_t value)
{
    // A key matched in place differs from its field only in the case of its first byte.
    const char first = field.empty() ? '\0' : lowerAscii(field[0]);
    auto &last = m_lastInBucket[bucket(field.size(), first)];
    m_members.append(Member{key, field.size(), first, field.empty() ? field : field.substr(1), value, last});
    last = m_members.size() - 1;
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
    const char first = field.empty() ? '\0' : field[0];
    const std::string_view rest = field.empty() ? field : field.substr(1);
    const Member *found = nullptr;
    for (qsizetype i = m_lastInBucket[bucket(field.size(), first)]; i >= 0; i = m_members[i].earlierInBucket) {
        const Member &member = m_members[i];
        if (member.fieldSize != field.size() || member.fieldFirst != first || member.fieldRest != rest)
            continue;
        // As a JSON object holds its members: sorted by key, a repeated key keeping its last value (the bucket runs
        // from the last member back).
        if (!found || member.key < found->key)
            found = &member;
    }
    if (!found)
        return std::nullopt;
    return WireValue(*m_document, found->value);
}

} // namespace zavelo
