/*
 * Renders a session as text, with the string form and the debug stream both built from one list of
 * labelled fields.
 */
#include "core/Session.h"

#include <QDebug>

namespace zavelo
{

// A new Session field stays out of the printed forms until it is listed here; avatar and userID
// are not.
QList<std::pair<QString, QString>> Session::mirror() const
{
    return {
        {QStringLiteral("userName"), userName},
        {QStringLiteral("serverName"), serverName},
        {QStringLiteral("accessToken"), QStringLiteral("<redacted>")},
    };
}

QString Session::toString() const
{
    QStringList fields;
    for (const auto &[label, text] : mirror())
        fields.append(QStringLiteral("%1: %2").arg(label, text));
    return QStringLiteral("Session(%1)").arg(fields.join(QStringLiteral(", ")));
}

QDebug operator<<(QDebug debug, const Session &session)
{
    QDebugStateSaver saver(debug);
    debug.noquote().nospace() << session.toString();
    return debug;
}

} // namespace zavelo
