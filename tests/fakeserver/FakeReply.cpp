#include "tests/fakeserver/FakeReply.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace zavelo
{

FakeReply FakeReply::json(const QJsonValue &value, int status)
{
    QByteArray body;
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

} // namespace zavelo
