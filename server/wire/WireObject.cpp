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

} // namespace

WireObject::WireObject(const Json &value)
{
    for (const auto &[key, member] : json::object(value).items())
        m_members.try_emplace(wireKey(key), &member);
}

std::string WireObject::wireKey(std::string_view serverKey)
{
    if (serverKey.empty())
        return {};
    // An ASCII character followed by another (or by nothing) is a whole character on its own; the only pair that
    // joins, CR LF, has no case.
    if (isAscii(serverKey[0]) && (serverKey.size() == 1 || isAscii(serverKey[1]))) {
        std::string result(serverKey);
        if (result[0] >= 'A' && result[0] <= 'Z')
            result[0] = char(result[0] - 'A' + 'a');
        return result;
    }
    // Otherwise the first character is a whole grapheme cluster, and lower-casing may change its length ("İ").
    const QString key = QString::fromUtf8(serverKey.data(), qsizetype(serverKey.size()));
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, key);
    const qsizetype end = finder.toNextBoundary();
    const qsizetype split = end > 0 ? end : key.size();
    return (key.left(split).toLower() + key.mid(split)).toStdString();
}

const Json *WireObject::find(std::string_view field) const
{
    const auto it = m_members.find(field);
    return it == m_members.end() ? nullptr : it->second;
}

} // namespace zavelo
