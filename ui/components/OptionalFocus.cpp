/*
 * Couples a target item's active focus to a string value in both directions. Each setter stores
 * its value, emits its change signal and requests a focus check that runs later from the event
 * loop; the target's own focus changes leave as `moved`. That report never writes m_value, so the
 * loop closes only when the owner of the value sets it again.
 */
#include "ui/components/OptionalFocus.h"

#include "ui/environment/ZaveloEnvironment.h"

namespace zavelo::ui
{

OptionalFocus::OptionalFocus(QObject *parent)
    : QObject(parent)
{
}

QQuickItem *OptionalFocus::target() const
{
    return m_target;
}

void OptionalFocus::setTarget(QQuickItem *target)
{
    if (m_target == target)
        return;
    // Without this a replaced target would go on reporting its focus changes under this
    // identifier.
    for (const auto &connection : std::as_const(m_targetConnections))
        disconnect(connection);
    m_targetConnections.clear();
    m_target = target;
    if (target) {
        m_targetConnections = {
            connect(target, &QQuickItem::activeFocusChanged, this, &OptionalFocus::targetFocusChanged),
            connect(target, &QQuickItem::enabledChanged, this, &OptionalFocus::takeFocusIfAsked),
        };
    }
    Q_EMIT targetChanged();
    takeFocusIfAsked();
}

QString OptionalFocus::focusId() const
{
    return m_focusId;
}

void OptionalFocus::setFocusId(const QString &focusId)
{
    if (m_focusId == focusId)
        return;
    m_focusId = focusId;
    Q_EMIT focusIdChanged();
    takeFocusIfAsked();
}

bool OptionalFocus::bound() const
{
    return m_bound;
}

void OptionalFocus::setBound(bool bound)
{
    if (m_bound == bound)
        return;
    m_bound = bound;
    Q_EMIT boundChanged();
    takeFocusIfAsked();
}

QString OptionalFocus::value() const
{
    return m_value;
}

void OptionalFocus::setValue(const QString &value)
{
    if (m_value == value)
        return;
    m_value = value;
    Q_EMIT valueChanged();
    takeFocusIfAsked();
}

void OptionalFocus::takeFocusIfAsked()
{
    // Later, not while the screen's value is being handed round: moving the focus makes the control that loses
    // it report, and every tie of the screen should see the new value before that.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Tested when the queued call runs, not when it was requested, so several properties
            // set in one go are judged by their final values, and a target destroyed meanwhile
            // reads as null through the QPointer.
            if (!m_bound || !m_target || m_focusId.isEmpty() || m_value != m_focusId || !m_target->isEnabled()
                || m_target->hasActiveFocus())
                return;
            const bool tv = ZaveloEnvironment::of(m_target)->theme().platform == ZaveloPlatform::Television;
            m_target->forceActiveFocus(tv ? Qt::TabFocusReason : Qt::OtherFocusReason);
        },
        Qt::QueuedConnection);
}

void OptionalFocus::targetFocusChanged()
{
    if (!m_bound || !m_target || m_focusId.isEmpty())
        return;
    if (m_target->hasActiveFocus()) {
        // Silent when the value already names this control, as after a focus taken on request. On
        // loss, a value that already names another control is likewise left alone.
        if (m_value != m_focusId)
            Q_EMIT moved(m_focusId);
    } else if (m_value == m_focusId) {
        Q_EMIT moved(QString());
    }
}

} // namespace zavelo::ui
