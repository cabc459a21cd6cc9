/*
 * Re-runs a read whenever something it read changes: pass connects the sources that read names to
 * changed(), which queues one further pass however many signals arrive. After stop, a pass already
 * queued does nothing.
 */
#include "screens/player/ChangeObserver.h"

namespace zavelo
{

ChangeObserverBase::ChangeObserverBase(QObject *parent)
    : QObject(parent)
{
}

void ChangeObserverBase::stop()
{
    m_stopped = true;
    disconnectAll();
}

void ChangeObserverBase::pass()
{
    disconnectAll();
    ChangeTracker tracker;
    read(tracker);
    // Looked up by name, so changed() must remain a slot with this exact signature.
    static const QMetaMethod slot = staticMetaObject.method(staticMetaObject.indexOfSlot("changed()"));
    for (const auto &source : tracker.sources()) {
        if (source.sender)
            m_connections.append(connect(source.sender.data(), source.signal, this, slot));
    }
    // Runs after connecting, so a source changed by applying queues another pass.
    applyRead();
}

void ChangeObserverBase::changed()
{
    // Tracking is one-shot per pass: the pass re-reads and names its sources again.
    disconnectAll();
    if (m_scheduled || m_stopped)
        return;
    m_scheduled = true;
    QMetaObject::invokeMethod(this, &ChangeObserverBase::scheduledPass, Qt::QueuedConnection);
}

void ChangeObserverBase::scheduledPass()
{
    m_scheduled = false;
    if (!m_stopped)
        pass();
}

void ChangeObserverBase::disconnectAll()
{
    for (const auto &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
}

} // namespace zavelo
