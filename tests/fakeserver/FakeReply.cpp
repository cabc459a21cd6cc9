/*
 * Builds answers as plain values of status, content type, body and extra headers without touching
 * a socket, from JSON, text or nothing, or from a file served whole or as one byte range.
 */
#include "tests/fakeserver/FakeReply.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>

namespace zavelo
{

FakeReply FakeReply::json(const QJsonValue &value, int status)
{
    QByteArray body;
    // QJsonDocument holds only an object or an array, so a scalar is wrapped in an array and the
    // brackets are cut off again: "[true]" becomes "true".
    if (value.isObject())
        body = QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    else if (value.isArray())
        body = QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    else
        // A bare scalar, such as the boolean of /QuickConnect/Enabled.
        body = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).chopped(1).mid(1);
    return {status, "application/json; charset=utf-8", body, {}};
}

FakeReply FakeReply::text(int status, const QByteArray &message)
{
    return {status, "text/plain; charset=utf-8", message, {}};
}

FakeReply FakeReply::empty(int status)
{
    return {status, {}, {}, {}};
}

FakeReply FakeReply::file(const QByteArray &body, const QByteArray &contentType, const QByteArray &range)
{
    const QByteArray size = QByteArray::number(body.size());
    const std::pair<QByteArray, QByteArray> acceptsRanges{"Accept-Ranges", "bytes"};
    if (range.isEmpty())
        return {200, contentType, body, {acceptsRanges}};
    // One range, "bytes=first-" or "bytes=first-last", is all a player or a resumed download asks for.
    static const QRegularExpression oneRange(QStringLiteral("^bytes=(\\d+)-(\\d*)$"));
    // Several ranges or a suffix such as "bytes=-500" do not match; first is then -1 and the
    // answer is 416 with the total size.
    const auto match = oneRange.match(QString::fromLatin1(range.trimmed()));
    const qint64 first = match.hasMatch() ? match.captured(1).toLongLong() : -1;
    if (first < 0 || first >= body.size())
        return {416, {}, {}, {{"Content-Range", "bytes */" + size}}};
    // An end past the body is cut to its last byte: for 10 bytes, "bytes=4-" and "bytes=4-99" both
    // give last 9, so six bytes go out as "bytes 4-9/10".
    const qint64 last = match.captured(2).isEmpty() ? body.size() - 1
                                                    : std::min<qint64>(match.captured(2).toLongLong(), body.size() - 1);
    if (last < first)
        return {416, {}, {}, {{"Content-Range", "bytes */" + size}}};
    return {206,
            contentType,
            body.mid(first, last - first + 1),
            {acceptsRanges,
             {"Content-Range", "bytes " + QByteArray::number(first) + '-' + QByteArray::number(last) + '/' + size}}};
}

} // namespace zavelo
