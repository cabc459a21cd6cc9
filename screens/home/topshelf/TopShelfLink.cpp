/*
 * Turns a chosen entry into an address and reads such an address back. forEntry() fills the
 * struct, url() writes it as a path and query, and parse() rebuilds the struct from text, giving
 * up at the first broken rule. The two directions share scheme(), host(), the action words and the
 * query names, so a change to one of these must reach both.
 */
#include "screens/home/topshelf/TopShelfLink.h"

#include <QHash>
#include <QUrlQuery>
#include <limits>

namespace zavelo
{

namespace
{

bool isIdentifierCharacter(QChar c)
{
    // The ranges are plain ASCII; QChar::isLetterOrNumber() would also admit letters and digits of
    // other scripts.
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-';
}

/// The host as written: QUrl would hand it back lower-cased. Empty without an authority.
QStringView writtenHost(QStringView text)
{
    const auto colon = text.indexOf(u':');
    QStringView rest = text.mid(colon + 1);
    if (!rest.startsWith(u"//"))
        return {};
    rest = rest.mid(2);
    const auto end = std::min({rest.indexOf(u'/') < 0 ? rest.size() : rest.indexOf(u'/'),
                               rest.indexOf(u'?') < 0 ? rest.size() : rest.indexOf(u'?'),
                               rest.indexOf(u'#') < 0 ? rest.size() : rest.indexOf(u'#')});
    QStringView authority = rest.first(end);
    const auto at = authority.lastIndexOf(u'@');
    if (at >= 0)
        authority = authority.mid(at + 1);
    const auto port = authority.lastIndexOf(u':');
    if (port >= 0)
        authority = authority.first(port);
    return authority;
}

/// A decimal integer with an optional sign, within 64 bits, not negative.
std::optional<qint64> seasonFromText(const QString &text)
{
    QStringView digits(text);
    bool negative = false;
    if (digits.startsWith(u'+') || digits.startsWith(u'-')) {
        negative = digits.front() == u'-';
        digits = digits.mid(1);
    }
    if (digits.isEmpty())
        return std::nullopt;
    qint64 value = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const int digit = c.unicode() - u'0';
        // Negative values are gathered below zero so that the most negative number fits too.
        if (negative) {
            if (value < (std::numeric_limits<qint64>::min() + digit) / 10)
                return std::nullopt;
            value = value * 10 - digit;
        } else {
            // The test comes before the multiplication because signed overflow is undefined
            // behaviour. With 922337203685477580 gathered, the digit 7 gives a limit of
            // 922337203685477580 and passes, while 8 gives 922337203685477579 and is refused.
            if (value > (std::numeric_limits<qint64>::max() - digit) / 10)
                return std::nullopt;
            value = value * 10 + digit;
        }
    }
    // "-0" passes as 0; "-1" has been gathered as -1 and is refused here.
    if (value < 0)
        return std::nullopt;
    return value;
}

} // namespace

bool isTopShelfIdentifier(QStringView text)
{
    return !text.isEmpty() && text.size() <= 64 && std::all_of(text.begin(), text.end(), isIdentifierCharacter);
}

QString actionText(TopShelfLink::Action action)
{
    return action == TopShelfLink::Action::open ? QStringLiteral("open") : QStringLiteral("play");
}

QString TopShelfLink::scheme()
{
    return QStringLiteral("zavelo");
}

QString TopShelfLink::host()
{
    return QStringLiteral("top-shelf");
}

TopShelfLink TopShelfLink::forEntry(Action action, const TopShelfEntry &entry, const QString &account)
{
    TopShelfLink link;
    link.action = action;
    link.itemID = entry.itemID;
    link.kind = entry.kind;
    if (entry.kind == TopShelfEntry::Kind::episode) {
        link.seriesID = entry.seriesID;
        link.seasonNumber = entry.seasonNumber;
    }
    link.account = account;
    return link;
}

QUrl TopShelfLink::url() const
{
    QUrl url;
    url.setScheme(scheme());
    url.setHost(host());
    url.setPath(QLatin1Char('/') + actionText(action));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("item"), itemID);
    query.addQueryItem(QStringLiteral("kind"), kindText(kind));
    if (seriesID)
        query.addQueryItem(QStringLiteral("series"), *seriesID);
    if (seasonNumber)
        query.addQueryItem(QStringLiteral("season"), QString::number(*seasonNumber));
    query.addQueryItem(QStringLiteral("account"), account);
    url.setQuery(query);
    if (!url.isValid())
        return QUrl::fromLocalFile(QStringLiteral("/"));
    return url;
}

std::optional<TopShelfLink> TopShelfLink::parse(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    const auto colon = text.indexOf(u':');
    if (colon < 0 || QStringView(text).first(colon) != scheme() || writtenHost(text) != host())
        return std::nullopt;

    TopShelfLink link;
    const QString path = url.path(QUrl::FullyDecoded);
    if (path == QStringLiteral("/open"))
        link.action = Action::open;
    else if (path == QStringLiteral("/play"))
        link.action = Action::play;
    else
        return std::nullopt;

    QHash<QString, QString> items;
    // A repeated name refuses the whole link, so no value silently wins over another. This holds
    // as well for names not looked up below, which are otherwise ignored.
    for (const auto &[name, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
        // "name" alone gives a null value, "name=" an empty one.
        if (value.isNull() || items.contains(name))
            return std::nullopt;
        items.insert(name, value);
    }

    const auto item = items.constFind(QStringLiteral("item"));
    const auto account = items.constFind(QStringLiteral("account"));
    const auto kind = items.constFind(QStringLiteral("kind"));
    if (item == items.cend() || !isTopShelfIdentifier(*item) || account == items.cend()
        || !isTopShelfIdentifier(*account) || kind == items.cend())
        return std::nullopt;
    const auto parsedKind = kindFromText(*kind);
    if (!parsedKind)
        return std::nullopt;
    link.itemID = *item;
    link.account = *account;
    link.kind = *parsedKind;
    // Other kinds return here, so a series or season in their address is ignored rather than
    // checked.
    if (link.kind != TopShelfEntry::Kind::episode)
        return link;

    const auto series = items.constFind(QStringLiteral("series"));
    if (series != items.cend()) {
        if (!isTopShelfIdentifier(*series))
            return std::nullopt;
        link.seriesID = *series;
    }
    const auto season = items.constFind(QStringLiteral("season"));
    if (season != items.cend()) {
        // An absent season leaves the field empty, but one that is present and unreadable, such as
        // "season=" or "season=x", refuses the whole link.
        link.seasonNumber = seasonFromText(*season);
        if (!link.seasonNumber)
            return std::nullopt;
    }
    return link;
}

} // namespace zavelo
