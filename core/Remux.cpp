#include "core/Remux.h"

#include <QDebug>

namespace zavelo
{

namespace
{

const QString redacted = QStringLiteral("<redacted>");

} // namespace

QString RemuxStream::toString() const
{
    return QStringLiteral("RemuxStream(playSessionID: ") + playSessionID + QStringLiteral(", url: ") + redacted + u')';
}

QList<std::pair<QString, QString>> RemuxStream::mirror() const
{
    return {
        {QStringLiteral("playSessionID"), playSessionID},
        {QStringLiteral("mediaSourceID"), mediaSourceID},
        {QStringLiteral("url"), redacted},
    };
}

QDebug operator<<(QDebug debug, const RemuxStream &stream)
{
    const QDebugStateSaver saver(debug);
    debug.noquote().nospace() << stream.toString();
    return debug;
}

} // namespace zavelo
