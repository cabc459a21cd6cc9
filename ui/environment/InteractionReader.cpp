/*
 * Derives an item's interaction state from keyboard focus on a watched item and from the
 * environment around its parent, then publishes it in the reader's own environment. Changes of
 * parent, target, control or focus, and of the outer interaction, lock or press, all end in
 * update, which signals only when the state differs.
 */
#include "ui/environment/InteractionReader.h"

#include "ui/environment/ZaveloEnvironment.h"

#include <QFocusEvent>

namespace zavelo::ui
{

namespace
{

// Only Tab, Backtab and shortcuts count as keyboard focus; a mouse click or any other reason does
// not.
bool isKeyboardReason(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
}

} // namespace

InteractionReader::InteractionReader(QQuickItem *parent)
    : QQuickItem(parent)
{
    connect(this, &QQuickItem::parentChanged, this, [this] {
        // The outer environment comes first because watchTarget asks it for the control.
        followOuter();
        watchTarget();
    });
}

InteractionReader::~InteractionReader()
{
    // The item's own destructor still moves it out of its parent, after this part of it is gone.
    disconnect(this, &QQuickItem::parentChanged, this, nullptr);
}

InteractionState InteractionReader::state() const
{
    return m_state;
}

QQuickItem *InteractionReader::target() const
{
    return m_target;
}

void InteractionReader::setTarget(QQuickItem *target)
{
    if (m_target == target)
        return;
    m_target = target;
    watchTarget();
    Q_EMIT targetChanged();
}

void InteractionReader::componentComplete()
{
    QQuickItem::componentComplete();
    followOuter();
    watchTarget();
}

void InteractionReader::followOuter()
{
    // A reader can move to another parent, and the environment it left must no longer drive it.
    for (const auto &connection : std::as_const(m_outerConnections))
        disconnect(connection);
    m_outerConnections.clear();
    m_outer = parentItem() ? ZaveloEnvironment::of(parentItem()) : nullptr;
    if (m_outer) {
        for (auto signal : {&ZaveloEnvironment::interactionChanged,
                            &ZaveloEnvironment::interactionLockedChanged,
                            &ZaveloEnvironment::pressedChanged})
            m_outerConnections.append(connect(m_outer, signal, this, &InteractionReader::update));
        m_outerConnections.append(
            connect(m_outer, &ZaveloEnvironment::controlChanged, this, &InteractionReader::watchTarget));
    }
    update();
}

void InteractionReader::watchTarget()
{
    QQuickItem *control = m_outer ? m_outer->control() : nullptr;
    // An explicit target wins, then the control the outer environment names, then the parent item.
    QQuickItem *watched = m_target ? m_target.data() : control ? control : parentItem();
    if (watched == m_watched)
        return;
    if (m_watched)
        m_watched->removeEventFilter(this);
    m_watched = watched;
    disconnect(m_reasonConnection);
    if (m_watched) {
        m_watched->installEventFilter(this);
        // A control keeps how its focus came, and a list that moves the focus by its own keys tells it after the
        // focus has moved.
        const QMetaObject *meta = m_watched->metaObject();
        // The watched item can be of any type, so the signal is looked up by name; an item without
        // it yields -1 and is followed through focus events alone.
        const int changed = meta->indexOfSignal("focusReasonChanged()");
        if (changed >= 0)
            m_reasonConnection = connect(m_watched,
                                         meta->method(changed),
                                         this,
                                         metaObject()->method(metaObject()->indexOfSlot("readFocus()")));
    }
    // A control may hold the focus before the reader watches it: a cell made into the focused slot of a grid, or
    // a control the content reaches only once it is placed inside it.
    readFocus();
}

void InteractionReader::readFocus()
{
    // An item without this property gives an invalid variant, so focus it already holds does not
    // count as keyboard focus.
    const QVariant reason = m_watched ? m_watched->property("focusReason") : QVariant();
    m_keyboardFocus = m_watched && m_watched->hasActiveFocus() && reason.isValid()
        && isKeyboardReason(Qt::FocusReason(reason.toInt()));
    update();
}

bool InteractionReader::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_watched && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        const auto *focus = static_cast<QFocusEvent *>(event);
        // The reason is taken from the event itself, which also works for items without a
        // focusReason property; losing focus clears the flag.
        m_keyboardFocus = event->type() == QEvent::FocusIn && isKeyboardReason(focus->reason());
        update();
    }
    return QQuickItem::eventFilter(watched, event);
}

void InteractionReader::update()
{
    const InteractionState injected = m_outer ? m_outer->interaction() : InteractionState{};
    const bool locked = m_outer && m_outer->interactionLocked();
    const bool pressed = m_outer && m_outer->pressed();
    ZaveloEnvironment *own = ZaveloEnvironment::of(this);
    InteractionState state = injected;
    // A locked outer state is taken over whole, without this reader's own focus or the press, and
    // its own overrides are withdrawn.
    if (locked) {
        own->resetInteraction();
        own->resetInteractionLocked();
    } else {
        // Focus and press are read live, while selected and disabled still come from outside.
        state = {m_keyboardFocus, pressed, injected.selected, injected.disabled};
        own->setInteraction(state);
        // The lock makes a reader that has this environment as its outer one adopt this state
        // instead of composing its own.
        own->setInteractionLocked(true);
    }
    if (state == m_state)
        return;
    m_state = state;
    Q_EMIT stateChanged();
}

} // namespace zavelo::ui
