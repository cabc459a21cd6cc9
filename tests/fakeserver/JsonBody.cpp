/*
 * Checks a request's JSON body and reads members from it. bodyRefusal has to run first, because
 * bodyObject parses the same bytes again and turns anything that is not an object into an empty
 * one.
 */
#include "tests/fakeserver/JsonBody.h"

#include "tests/fakeserver/RecordedRequest.h"

#include <QJsonDocument>

namespace zavelo
{

namespace
{

bool declaredJson(const QByteArray &contentType)
{
    // Parameters are cut off first, so "application/json; charset=utf-8" passes, as does
    // "application/problem+json".
    const auto mediaType = contentType.split(';').constFirst().trimmed().toLower();
    return mediaType == "application/json" || mediaType == "text/json"
        || (mediaType.startsWith("application/") && mediaType.endsWith("+json"));
}

} // namespace

std::optional<FakeReply> bodyRefusal(const RecordedRequest &request)
{
    // The type is checked before the body, so an empty body without a declared type gets 415, not
    // 400.
    if (!declaredJson(request.header("Content-Type")))
        return FakeReply::empty(415);
    if (request.body.isEmpty())
        return FakeReply::text(400, "A non-empty request body is required.");
    if (!QJsonDocument::fromJson(request.body).isObject())
        return FakeReply::text(400, "The request body is not a valid JSON object.");
    return std::nullopt;
}

QJsonObject bodyObject(const RecordedRequest &request)
{
    return QJsonDocument::fromJson(request.body).object();
}

QJsonValue memberOf(const QJsonObject &object, const QString &name)
{
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.value();
    }
    return QJsonValue(QJsonValue::Undefined);
}

OptionalText textMember(const QJsonObject &object, const QString &name)
{
    const auto value = memberOf(object, name);
    if (value.isUndefined() || value.isNull())
        return {};
    if (!value.isString())
        return {std::nullopt, false};
    // An empty string counts as present: value then holds "" rather than nothing.
    return {value.toString(), true};
}

} // namespace zavelo
