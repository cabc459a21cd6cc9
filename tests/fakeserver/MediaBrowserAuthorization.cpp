/*
 * Reads the client's identity and token from an Authorization header: the scheme is checked first,
 * then the rest is cut into parameters, and each value is cleaned before it is stored under its
 * name.
 */
#include "tests/fakeserver/MediaBrowserAuthorization.h"

#include "tests/fakeserver/FormDecoding.h"

#include <QList>

namespace zavelo
{

namespace
{

// A comma inside quotes doesn't split, so Device="Den, TV" stays one part. The text after the last
// comma is always added, even when empty.
QList<QByteArray> splitOutsideQuotes(const QByteArray &text)
{
    QList<QByteArray> parts;
    bool quoted = false;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '"')
            quoted = !quoted;
        else if (text[i] == ',' && !quoted) {
            parts.append(text.mid(start, i - start));
            start = i + 1;
        }
    }
    parts.append(text.mid(start));
    return parts;
}

QString unquoted(QByteArray value)
{
    value = value.trimmed();
    while (value.startsWith('"'))
        value.remove(0, 1);
    while (value.endsWith('"'))
        value.chop(1);
    // Decoding comes after the quotes are stripped, so a quote that was itself encoded stays in
    // the value.
    return formDecoded(value);
}

} // namespace

std::optional<MediaBrowserAuthorization> MediaBrowserAuthorization::parse(const QByteArray &header)
{
    const auto space = header.indexOf(' ');
    if (space < 0 || header.left(space).compare("MediaBrowser", Qt::CaseInsensitive) != 0)
        return std::nullopt;

    MediaBrowserAuthorization result;
    for (const auto &part : splitOutsideQuotes(header.mid(space + 1))) {
        const auto equals = part.indexOf('=');
        if (equals < 0)
            continue;
        const auto name = part.left(equals).trimmed();
        const auto value = unquoted(part.mid(equals + 1));
        // Unknown names are ignored, and a repeated name keeps its last value.
        if (name == "Client")
            result.client = value;
        else if (name == "Device")
            result.device = value;
        else if (name == "DeviceId")
            result.deviceId = value;
        else if (name == "Version")
            result.version = value;
        else if (name == "Token")
            result.token = value;
    }
    return result;
}

} // namespace zavelo
