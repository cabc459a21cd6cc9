/*
 * Fills the sign-in and server-check structs from wire values and gives the two that carry
 * credentials a fixed printed form. Each reader wraps its value in a WireObject and pulls members
 * out by key; the sign-in answer hands its user on to the User reader. Both debug operators print
 * toString(), so the redacted text is set in one place per type.
 */
#include "server/wire/Account.h"

#include "server/wire/WireObject.h"

#include <QDebug>

namespace zavelo::Wire
{

QString QuickConnect::toString() const
{
    return QStringLiteral("QuickConnect(<redacted>)");
}

// The empty list leaves a dump without a pair to print, so the code stays out of it as well as the
// secret.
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

void readWire(const WireValue &value, User &user)
{
    const WireObject object(value);
    user.id = object.require<QString>("id");
    user.name = object.optional<QString>("name");
    user.primaryImageTag = object.optional<QString>("primaryImageTag");
}

void readWire(const WireValue &value, PublicInfo &info)
{
    const WireObject object(value);
    info.serverName = object.require<QString>("serverName");
}

void readWire(const WireValue &value, QuickConnect &state)
{
    const WireObject object(value);
    state.code = object.optional<QString>("code");
    state.secret = object.optional<QString>("secret");
    // An absent flag stays distinct from false.
    state.authenticated = object.optional<bool>("authenticated");
}

void readWire(const WireValue &value, AuthResult &result)
{
    const WireObject object(value);
    result.accessToken = object.require<QString>("accessToken");
    result.user = object.require<User>("user");
}

QDebug operator<<(QDebug debug, const QuickConnect &state)
{
    // Restores the caller's quoting and spacing when the function returns; without it noquote and
    // nospace would carry over to whatever is streamed next.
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
