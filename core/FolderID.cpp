/*
 * Builds folder identifiers such as "dir|lib|Films/Old" and takes them apart again. make() escapes
 * each component before joining them with slashes; parse() splits first and decodes each piece
 * afterwards, so a slash inside a name, written as %2F, stays within its component. The library ID
 * is inserted as it is, and parse() ends it at the first bar after the prefix.
 */
#include "core/FolderID.h"

#include <QStringConverter>

namespace zavelo::FolderID
{

namespace
{

const QString prefix = QStringLiteral("dir|");

// Letters, marks and numbers of any script stay readable; punctuation, symbols and spaces do not.
// The percent sign, slash and bar must stay in the escaped group, because decode() and parse()
// give them a meaning.
bool staysUnencoded(char32_t codePoint)
{
    switch (QChar::category(codePoint)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
        return true;
    default:
        return false;
    }
}

// Writes one escape per UTF-8 byte: a space becomes %20, a euro sign %E2%82%AC. The uchar casts
// matter where char is signed, as bytes above 127 would otherwise give negative indexes.
void appendEscaped(QString &out, QStringView character)
{
    static constexpr char16_t hexDigits[] = u"0123456789ABCDEF";
    for (const char byte : character.toUtf8()) {
        out += u'%';
        out += QChar(hexDigits[uchar(byte) >> 4]);
        out += QChar(hexDigits[uchar(byte) & 0xF]);
    }
}

QString encode(const QString &component)
{
    QString out;
    for (qsizetype i = 0; i < component.size();) {
        const QChar unit = component.at(i);
        qsizetype length = 1;
        char32_t codePoint = unit.unicode();
        // A surrogate pair is classified and escaped as one character, since neither half has a
        // category or UTF-8 form of its own to go by.
        if (unit.isHighSurrogate() && i + 1 < component.size() && component.at(i + 1).isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(unit, component.at(i + 1));
            length = 2;
        } else if (unit.isSurrogate()) {
            // A lone surrogate has no UTF-8 form to escape.
            return component;
        }
        const QStringView character = QStringView(component).sliced(i, length);
        if (staysUnencoded(codePoint))
            out += character;
        else
            appendEscaped(out, character);
        i += length;
    }
    return out;
}

int hexValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// Gathers raw bytes first and decodes them together at the end, because one character may be
// spread over several escapes.
std::optional<QString> decode(QStringView piece)
{
    QByteArray bytes;
    for (qsizetype i = 0; i < piece.size(); ++i) {
        if (piece[i] != u'%') {
            qsizetype end = i;
            while (end < piece.size() && piece[end] != u'%')
                ++end;
            bytes += piece.sliced(i, end - i).toUtf8();
            // The loop's own increment then lands on the percent sign, or on the end of the piece.
            i = end - 1;
            continue;
        }
        // An escape needs two digits after the sign: in "%2" the index 0 + 2 reaches the size, so
        // the piece is refused.
        if (i + 2 >= piece.size())
            return std::nullopt;
        const int high = hexValue(piece[i + 1].unicode());
        const int low = hexValue(piece[i + 2].unicode());
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes += char(high * 16 + low);
        i += 2;
    }
    // Stateless makes a truncated sequence at the end an error; a leading byte-order mark is kept as text.
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace

QString make(const QString &libraryID, const QList<QString> &components)
{
    QStringList encoded;
    encoded.reserve(components.size());
    for (const auto &component : components)
        encoded.append(encode(component));
    // Without components the text still ends in the second bar, as in "dir|lib|", which parse()
    // needs to find the library ID.
    return prefix + libraryID + u'|' + encoded.join(u'/');
}

QString root(const QString &libraryID)
{
    return make(libraryID, {});
}

std::optional<Parsed> parse(const QString &id)
{
    if (!id.startsWith(prefix))
        return std::nullopt;
    const QStringView rest = QStringView(id).sliced(prefix.size());
    const qsizetype bar = rest.indexOf(u'|');
    // Refuses both a missing bar (-1) and an empty library ID (0).
    if (bar <= 0)
        return std::nullopt;
    Parsed parsed{rest.first(bar).toString(), {}};
    // Empty pieces are skipped, so a root gives no components. A piece that cannot be decoded is
    // left out while the others are kept: "A/%2/B" gives A and B.
    for (const auto piece : rest.sliced(bar + 1).split(u'/', Qt::SkipEmptyParts))
        if (auto component = decode(piece))
            parsed.components.append(std::move(*component));
    return parsed;
}

} // namespace zavelo::FolderID
