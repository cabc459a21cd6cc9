#pragma once

#include "tests/fakeserver/FakeReply.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

namespace zavelo
{

struct RecordedRequest;

/// What ASP.NET answers before an endpoint with a JSON body runs: 415 when the body is not declared as JSON,
/// 400 when it is empty, malformed or not an object. Absent when the body is acceptable.
std::optional<FakeReply> bodyRefusal(const RecordedRequest &request);

/// The body of a request that `bodyRefusal` accepted.
QJsonObject bodyObject(const RecordedRequest &request);

/// A member of a request body, its name compared without case as ASP.NET binds bodies; undefined when missing.
QJsonValue memberOf(const QJsonObject &object, const QString &name);

/// A member that must be text when present. Absent for a missing or null member; a member of any other type
/// refuses the whole body, which `valid` reports.
struct OptionalText {
    std::optional<QString> value;
    bool valid = true;
};
OptionalText textMember(const QJsonObject &object, const QString &name);

} // namespace zavelo
