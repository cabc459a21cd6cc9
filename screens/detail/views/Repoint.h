#pragma once

#include <QObject>
#include <QPointer>

namespace zavelo
{

/// Points `slot` at `next`, dropping every connection that `follower` has from the object it pointed at before: the
/// start of a setter through which an object follows a model it is given. False when it pointed there already.
template<typename T>
bool repoint(QPointer<T> &slot, T *next, const QObject *follower)
{
    if (slot == next)
        return false;
    if (slot)
        QObject::disconnect(slot, nullptr, follower, nullptr);
    slot = next;
    return true;
}

} // namespace zavelo
