#include "core/ServerAddress.h"

#include <QStringList>
#include <algorithm>
#include <arpa/inet.h>

namespace zavelo::ServerAddress
{

namespace
{

const QString schemeSeparator = QStringLiteral("://");

// Strict parsing refuses what a user cannot mean as an address (blanks, stray '%', '|' and the like) instead
// of quietly percent-encoding it.
std::optional<QUrl> parsed(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

// A typed address often is the browser address of the server's web client; the server itself sits above "web".
std::optional<QUrl> cleaned(QUrl url)
{
    url.setQuery(QString());
    url.setFragment(QString());
    // The encoded path keeps an escaped "/" inside its piece.
    const auto pieces = url.path(QUrl::FullyEncoded).split(u'/', Qt::SkipEmptyParts);
    const auto web = std::ranges::find_if(pieces, [](const QString &piece) {
        return piece.toLower() == u"web";
    });
    if (web != pieces.end()) {
        const QStringList before(pieces.begin(), web);
        url.setPath(before.isEmpty() ? QString() : QLatin1Char('/') + before.join(u'/'), QUrl::StrictMode);
    }
    if (!url.isValid())
        return std::nullopt;
    return url;
}

bool isLocalIPv6(const QString &text)
{
    // The zone index ("%en0") names an interface, not part of the address.
    const auto address = text.section(u'%', 0, 0).toUtf8();
    // inet_pton reads up to the first NUL; text carrying one is no address at all.
    if (address.contains('\0'))
        return false;
    unsigned char bytes[16];
    if (inet_pton(AF_INET6, address.constData(), bytes) != 1)
        return false;
    static constexpr unsigned char loopback[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    return std::ranges::equal(bytes, loopback) || bytes[0] == 0xFC || bytes[0] == 0xFD
        || (bytes[0] == 0xFE && bytes[1] >= 0x80 && bytes[1] <= 0xBF);
}

// A number from 0 to 255 in decimal: an optional sign, then ASCII digits ("-0" is zero).
std::optional<int> octet(QStringView text)
{
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        text = text.sliced(1);
    if (text.isEmpty())
        return std::nullopt;
    int value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
        if (value > 255 || (negative && value > 0))
            return std::nullopt;
    }
    return value;
}

// Whether the text is a dotted IPv4 address, and if so whether it is a private or link-local one.
std::optional<bool> isLocalIPv4(const QString &text)
{
    const auto pieces = text.split(u'.');
    if (pieces.size() != 4)
        return std::nullopt;
    int numbers[4];
    for (int i = 0; i < 4; ++i) {
        const auto number = octet(pieces[i]);
        if (!number)
            return std::nullopt;
        numbers[i] = *number;
    }
    const int first = numbers[0];
    const int second = numbers[1];
    return first == 10 || (first == 172 && second >= 16 && second <= 31) || (first == 192 && second == 168)
        || (first == 169 && second == 254);
}

// QUrl reads a dotted address as the C library does: a leading zero makes a piece octal ("010.0.0.5" is 8.0.0.5,
// a public host) and fewer than four pieces fill the gaps ("10.1" is 10.0.0.1). A user means every piece in
// decimal, so the typed host is read here first: four decimal pieces are written out in their canonical form,
// and any other host of only digits and dots is no address. Absent when the text must be refused.
std::optional<QString> withDecimalHost(const QString &text)
{
    const auto separator = text.indexOf(schemeSeparator);
    const qsizetype authorityStart = separator < 0 ? 0 : separator + schemeSeparator.size();
    qsizetype authorityEnd = authorityStart;
    while (authorityEnd < text.size() && text[authorityEnd] != u'/' && text[authorityEnd] != u'?'
           && text[authorityEnd] != u'#')
        ++authorityEnd;
    const auto at = text.lastIndexOf(u'@', authorityEnd - 1);
    const qsizetype hostStart = at >= authorityStart ? at + 1 : authorityStart;
    qsizetype hostEnd = hostStart;
    while (hostEnd < authorityEnd && text[hostEnd] != u':')
        ++hostEnd;
    const auto host = QStringView(text).sliced(hostStart, hostEnd - hostStart);
    if (host.isEmpty() || !std::ranges::all_of(host, [](QChar c) {
            return c == u'.' || (c >= u'0' && c <= u'9');
        }))
        return text;
    const auto pieces = host.split(u'.');
    if (pieces.size() != 4)
        return std::nullopt;
    QStringList canonical;
    for (const auto piece : pieces) {
        // Digits only: a sign cannot stand here.
        const auto number = octet(piece);
        if (!number)
            return std::nullopt;
        canonical.append(QString::number(*number));
    }
    return text.left(hostStart) + canonical.join(u'.') + text.sliced(hostEnd);
}

} // namespace

std::optional<QUrl> normalizedServerURL(const QString &text)
{
    const auto typed = text.trimmed();
    if (typed.isEmpty())
        return std::nullopt;
    const auto decimal = withDecimalHost(typed);
    if (!decimal)
        return std::nullopt;
    const auto &trimmed = *decimal;
    if (trimmed.contains(schemeSeparator)) {
        const auto url = parsed(trimmed);
        return url ? cleaned(*url) : std::nullopt;
    }
    const auto probe = parsed(QStringLiteral("http://") + trimmed);
    if (!probe || probe->host().isEmpty())
        return std::nullopt;
    const auto scheme = isLocalHost(probe->host().toLower()) ? QStringLiteral("http://") : QStringLiteral("https://");
    const auto url = parsed(scheme + trimmed);
    return url ? cleaned(*url) : std::nullopt;
}

QList<QUrl> candidateServerURLs(const QString &text)
{
    const auto url = normalizedServerURL(text);
    if (!url)
        return {};
    // Only a local address typed bare may be a server on its plain port; a typed scheme or port is taken as meant.
    if (!text.trimmed().contains(schemeSeparator) && url->port() == -1 && url->scheme() == u"http") {
        auto withPort = *url;
        withPort.setPort(defaultPort);
        if (withPort.isValid())
            return {*url, withPort};
    }
    return {*url};
}

bool isLocalHost(const QString &host)
{
    auto text = QStringView(host);
    while (text.startsWith(u'[') || text.startsWith(u']'))
        text = text.sliced(1);
    while (text.endsWith(u'[') || text.endsWith(u']'))
        text.chop(1);
    const auto trimmed = text.toString();

    if (trimmed.contains(u':'))
        return isLocalIPv6(trimmed);
    if (trimmed == u"localhost" || trimmed == u"127.0.0.1" || trimmed.endsWith(u".local"))
        return true;
    if (const auto ipv4 = isLocalIPv4(trimmed))
        return *ipv4;
    // A single-label name, such as a computer's name on the home network.
    const auto codePoints = trimmed.toUcs4();
    return !trimmed.isEmpty() && !trimmed.contains(u'.') && std::ranges::any_of(codePoints, [](char32_t c) {
        return !QChar::isNumber(c);
    });
}

bool isInsecureRemote(const QUrl &url)
{
    return url.scheme().toLower() == u"http" && !isLocalHost(url.host().toLower());
}

std::optional<QString> displayText(const QUrl &url)
{
    const QString host = url.host();
    if (host.isEmpty())
        return std::nullopt;
    // An IPv6 host needs its brackets, or its last group reads as the port.
    QString text = host.contains(u':') ? u'[' + host + u']' : host;
    if (url.port() != -1)
        text += u':' + QString::number(url.port());
    // A server behind a proxy lives under its base path: without it, the address leads elsewhere.
    if (url.path() != u"/")
        text += url.path();
    return text;
}

} // namespace zavelo::ServerAddress
