#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <utility>

namespace zavelo
{

/// Points `held` at `source` for `receiver`, cutting whatever `receiver` had connected to the object it held
/// before. False, with nothing cut, when `source` is held already; the caller connects to the new one.
template<class Source>
bool holdSource(QPointer<Source> &held, Source *source, const QObject *receiver)
{
    if (held == source)
        return false;
    if (held)
        QObject::disconnect(held, nullptr, receiver, nullptr);
    held = source;
    return true;
}

/// The same for a holder that keeps its connections, to the source and to what it reaches through it: all of
/// them are cut, and the list is left empty for the new source's.
template<class Source>
bool holdSource(QPointer<Source> &held, Source *source, QList<QMetaObject::Connection> &connections)
{
    if (held == source)
        return false;
    for (const QMetaObject::Connection &connection : std::as_const(connections))
        QObject::disconnect(connection);
    connections.clear();
    held = source;
    return true;
}

} // namespace zavelo
