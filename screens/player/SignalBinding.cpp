/*
 * Runs a pass that reads, connects and applies, then waits for a signal the read named. The first
 * one drops all the connections and queues the next pass, so a burst of changes costs a single
 * pass.
 */
#include "screens/player/SignalBinding.h"

namespace zavelo
{

SignalBindingBase::SignalBindingBase(QObject *parent)
    : QObject(parent)
{
}

void SignalBindingBase::stop()
{
    m_stopped = true;
    disconnectAll();
}

void SignalBindingBase::pass()
{
    disconnectAll();
    ChangeTracker tracker;
    read(tracker);
    // The slot is found by its text signature, which must follow any renaming of changed(); with
    // no match the method is invalid and nothing connects.
    static const QMetaMethod slot = staticMetaObject.method(staticMetaObject.indexOfSlot("changed()"));
    for (const auto &source : tracker.sources()) {
        if (source.sender)
            m_connections.append(connect(source.sender.data(), source.signal, this, slot));
    }
    applyRead();
}

void SignalBindingBase::changed()
{
    // Tracking is one-shot per pass: the pass re-reads and names its sources again.
    disconnectAll();
    if (m_scheduled || m_stopped)
        return;
    m_scheduled = true;
    QMetaObject::invokeMethod(this, &SignalBindingBase::scheduledPass, Qt::QueuedConnection);
}

void SignalBindingBase::scheduledPass()
{
    // Cleared before the pass: a change made while applying would otherwise find the flag set and
    // queue nothing, after its connections were already dropped.
    m_scheduled = false;
    if (!m_stopped)
        pass();
}

void SignalBindingBase::disconnectAll()
{
    for (const auto &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
}

} // namespace zavelo
