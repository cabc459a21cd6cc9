#include "server/RequestParts.h"

#include "core/ServerAddress.h"

namespace zavelo
{

namespace
{

bool isControlOrFormat(char32_t c)
{
    const auto category = QChar::category(c);
    return category == QChar::Other_Control || category == QChar::Other_Format;
}

// What may stand unencoded in a query value: sub-delimiters and ":@/?" but not the "&", "=" and "+" that would
// change how the server splits or reads the query.
const QByteArray queryValueSafe = "!$'()*,;:@/?";

} // namespace

Result<void> checkScheme(const QUrl &url)
{
    const auto scheme = url.scheme().toLower();
    if (scheme == u"https")
        return {};
    if (scheme == u"http") {
        const auto host = url.host(QUrl::FullyEncoded).toLower();
        if (!host.isEmpty() && ServerAddress::isLocalHost(host))
            return {};
    }
    return ZaveloError::unreachable();
}

QString sanitizeHeaderValue(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (const char32_t c : text.toUcs4()) {
        if (c == U'"' || c == U'\\' || isControlOrFormat(c))
            continue;
        result.append(QString::fromUcs4(&c, 1));
    }
    return result;
}

bool isHeaderSafe(const QString &text)
{
    return sanitizeHeaderValue(text) == text;
}

QString pathSegment(const QString &identifier)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(identifier));
}

Result<QUrl> endpointURL(const QUrl &serverURL, const QString &encodedPath, const QueryItems &query)
{
    if (const auto scheme = checkScheme(serverURL); !scheme)
        return scheme.error();
    QUrl url = serverURL;
    auto path = serverURL.path(QUrl::FullyEncoded);
    if (path.endsWith(u'/'))
        path.chop(1);
    url.setPath(path + encodedPath, QUrl::StrictMode);
    // A dot segment would let the server's path normalisation climb to another endpoint; no identifier the
    // server hands out is one, and "%2E" escapes do not survive URL normalisation.
    const auto segments = url.path(QUrl::FullyEncoded).split(u'/');
    if (segments.contains(QStringLiteral(".")) || segments.contains(QStringLiteral("..")))
        return ZaveloError::unreachable();
    url.setFragment(QString());
    if (query.isEmpty()) {
        url.setQuery(QString());
    } else {
        QStringList pieces;
        pieces.reserve(query.size());
        for (const auto &[name, value] : query)
            pieces.append(QString::fromLatin1(QUrl::toPercentEncoding(name) + '='
                                              + QUrl::toPercentEncoding(value, queryValueSafe)));
        url.setQuery(pieces.join(u'&'), QUrl::StrictMode);
    }
    if (!url.isValid())
        return ZaveloError::unreachable();
    return url;
}

QByteArray authorizationValue(const QString &deviceName,
                              const QString &deviceID,
                              const QString &appVersion,
                              const std::optional<QString> &accessToken)
{
    auto value = QStringLiteral("MediaBrowser Client=\"Zavelo\", Device=\"") + deviceName
        + QStringLiteral("\", DeviceId=\"") + deviceID + QStringLiteral("\", Version=\"") + appVersion + u'"';
    if (accessToken)
        value += QStringLiteral(", Token=\"") + *accessToken + u'"';
    return value.toUtf8();
}

std::optional<QUrl> resolveServerURL(const QString &text, const QUrl &serverURL)
{
    if (!text.startsWith(u'/') || text.startsWith(QStringLiteral("//"))) {
        const QUrl relative(text, QUrl::StrictMode);
        if (!relative.isValid())
            return std::nullopt;
        return serverURL.resolved(relative);
    }
    const QUrl relative(text, QUrl::StrictMode);
    if (!relative.isValid() || !serverURL.isValid())
        return std::nullopt;
    QUrl url = serverURL;
    auto basePath = serverURL.path(QUrl::FullyEncoded);
    if (basePath.endsWith(u'/'))
        basePath.chop(1);
    url.setPath(basePath + relative.path(QUrl::FullyEncoded), QUrl::StrictMode);
    url.setQuery(relative.hasQuery() ? relative.query(QUrl::FullyEncoded) : QString(), QUrl::StrictMode);
    url.setFragment(QString());
    if (!url.isValid())
        return std::nullopt;
    return url;
}

} // namespace zavelo
