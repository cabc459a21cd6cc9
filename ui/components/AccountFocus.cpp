/*
 * Ties one control's active focus to a focus value, in both directions. A change of target,
 * identifier, binding or value queues an attempt to focus the target; a focus change on the target
 * emits `moved` with the value it now stands for. `moved` does not write `m_value`, so the
 * receiver has to pass the new value back through `setValue`.
 */
#include "ui/components/AccountFocus.h"

namespace zavelo::ui
{

AccountFocus::AccountFocus(QObject *parent)
    : QObject(parent)
{
}

QQuickItem *AccountFocus::target() const
{
    return m_target;
}

void AccountFocus::setTarget(QQuickItem *target)
{
    if (m_target == target)
        return;
    // Otherwise the former target's focus changes would still be judged against this identifier.
    disconnect(m_targetConnection);
    m_target = target;
    if (target)
        m_targetConnection = connect(target, &QQuickItem::activeFocusChanged, this, &AccountFocus::targetFocusChanged);
    Q_EMIT targetChanged();
    takeFocusIfAsked();
}

QString AccountFocus::focusId() const
{
    return m_focusId;
}

void AccountFocus::setFocusId(const QString &focusId)
{
    if (m_focusId == focusId)
        return;
    m_focusId = focusId;
    Q_EMIT focusIdChanged();
    takeFocusIfAsked();
}

bool AccountFocus::bound() const
{
    return m_bound;
}

void AccountFocus::setBound(bool bound)
{
    if (m_bound == bound)
        return;
    m_bound = bound;
    Q_EMIT boundChanged();
    takeFocusIfAsked();
}

QString AccountFocus::value() const
{
    return m_value;
}

void AccountFocus::setValue(const QString &value)
{
    if (m_value == value)
        return;
    m_value = value;
    Q_EMIT valueChanged();
    takeFocusIfAsked();
}

void AccountFocus::takeFocusIfAsked()
{
    // Later, not while the screen's value is being handed round: moving the focus makes the control that loses
    // it report, and every tie of the screen should see the new value before that.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Tested when the queued call runs, so several setters in a row are judged by their
            // final state, and a repeated attempt finds the focus already there.
            if (m_bound && m_target && !m_focusId.isEmpty() && m_value == m_focusId && !m_target->hasActiveFocus())
                m_target->forceActiveFocus(Qt::OtherFocusReason);
        },
        Qt::QueuedConnection);
}

void AccountFocus::targetFocusChanged()
{
    if (!m_bound || !m_target || m_focusId.isEmpty())
        return;
    if (m_target->hasActiveFocus()) {
        // Focus that came from the value itself is not reported back.
        if (m_value != m_focusId)
            Q_EMIT moved(m_focusId);
    } else if (m_value == m_focusId) {
        // Cleared only while the value still names this control. If the value has gone from "a" to
        // "b", the tie for "a" already holds "b" when its control loses focus, and stays silent
        // instead of wiping the new choice.
        Q_EMIT moved(QString());
    }
}

} // namespace zavelo::ui
