#include "server/wire/Account.h"

#include "server/wire/WireObject.h"

#include <QDebug>

namespace zavelo::Wire
{

QString QuickConnect::toString() const
{
    return QStringLiteral("QuickConnect(<redacted>)");
}

QList<std::pair<QString, QString>> QuickConnect::mirror() const
{
    return {};
}

QString AuthResult::toString() const
{
    return QStringLiteral("AuthResult(<redacted>)");
}

QList<std::pair<QString, QString>> AuthResult::mirror() const
{
    return {};
}

void from_json(const Json &json, User &user)
{
    const WireObject object(json);
    user.id = object.require<QString>("id");
    user.name = object.optional<QString>("name");
    user.primaryImageTag = object.optional<QString>("primaryImageTag");
}

void from_json(const Json &json, PublicInfo &info)
{
    const WireObject object(json);
    info.serverName = object.require<QString>("serverName");
}

void from_json(const Json &json, QuickConnect &state)
{
    const WireObject object(json);
    state.code = object.optional<QString>("code");
    state.secret = object.optional<QString>("secret");
    state.authenticated = object.optional<bool>("authenticated");
}

void from_json(const Json &json, AuthResult &result)
{
    const WireObject object(json);
    result.accessToken = object.require<QString>("accessToken");
    result.user = object.require<User>("user");
}

QDebug operator<<(QDebug debug, const QuickConnect &state)
{
    QDebugStateSaver saver(debug);
    debug.noquote().nospace() << state.toString();
    return debug;
}

QDebug operator<<(QDebug debug, const AuthResult &result)
{
    QDebugStateSaver saver(debug);
    debug.noquote().nospace() << result.toString();
    return debug;
}

} // namespace zavelo::Wire
