/*
 * Copies a QHttpServerRequest into a plain record that outlives the request. The query is kept
 * both raw and decoded, with order and repeated names preserved, and the authorization is parsed
 * from the headers already copied.
 */
#include "tests/fakeserver/RecordedRequest.h"

#include "tests/fakeserver/FormDecoding.h"

#include <QHttpServerRequest>
#include <QMetaEnum>

namespace zavelo
{

namespace
{

QByteArray methodName(QHttpServerRequest::Method method)
{
    // The enum key `Post` becomes `POST`.
    return QByteArray(QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(method))).toUpper();
}

QList<std::pair<QString, QString>> decodedQuery(const QByteArray &raw)
{
    QList<std::pair<QString, QString>> items;
    if (raw.isEmpty())
        return items;
    for (const auto &item : raw.split('&')) {
        // Only the first equals sign separates: `a=b=c` gives `a` and `b=c`. An item without one
        // gets a null value.
        const auto equals = item.indexOf('=');
        if (equals < 0)
            items.append({formDecoded(item), QString()});
        else
            items.append({formDecoded(item.left(equals)), formDecoded(item.mid(equals + 1))});
    }
    return items;
}

} // namespace

RecordedRequest RecordedRequest::from(const QHttpServerRequest &request)
{
    RecordedRequest recorded;
    recorded.method = methodName(request.method());
    recorded.path = request.url().path(QUrl::FullyDecoded);
    // Taken in encoded form so that an escaped `&` or `=` inside a value does not split it in
    // decodedQuery().
    recorded.rawQuery = request.url().query(QUrl::FullyEncoded).toUtf8();
    recorded.query = decodedQuery(recorded.rawQuery);
    for (const auto &[name, value] : request.headers())
        recorded.headers.append({name, value});
    recorded.body = request.body();
    // Has to follow the loop above, since header() searches the copied list.
    recorded.authorization = MediaBrowserAuthorization::parse(recorded.header("Authorization"));
    return recorded;
}

QByteArray RecordedRequest::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

std::optional<QString> RecordedRequest::queryItem(const QString &name) const
{
    for (const auto &[key, value] : query) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return std::nullopt;
}

} // namespace zavelo
