#pragma once

#include "ui/theme/InteractionState.h"

#include <QPointer>
#include <QQuickItem>

namespace zavelo::ui
{

class ZaveloEnvironment;

/// Turns the environment around a control into the InteractionState of its content. The outermost reader
/// derives the state: focused from the keyboard focus of `target` (unless set, the environment's control, so that
/// content at any depth inside a control draws its focus; outside one, the reader's parent item), pressed from the
/// environment, selected and disabled from the injected state; it publishes that state, locked, to its content.
/// A reader inside a locked environment passes the injected state on unchanged, so nested readers share the
/// outer control's state.
///
/// Focus counts only when it came from the keyboard (Tab, Backtab or a shortcut): a mouse click that focuses a
/// control shows no focus ring or accent fill.
class InteractionReader : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zavelo::ui::InteractionState state READ state NOTIFY stateChanged)
    Q_PROPERTY(QQuickItem *target READ target WRITE setTarget NOTIFY targetChanged)

public:
    explicit InteractionReader(QQuickItem *parent = nullptr);
    ~InteractionReader() override;

    InteractionState state() const;
    QQuickItem *target() const;
    void setTarget(QQuickItem *target);

Q_SIGNALS:
    void stateChanged();
    void targetChanged();

protected:
    void componentComplete() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private Q_SLOTS:
    void readFocus();

private:
    void followOuter();
    void watchTarget();
    void update();

    QPointer<QQuickItem> m_target;
    QPointer<QQuickItem> m_watched;
    QPointer<ZaveloEnvironment> m_outer;
    QList<QMetaObject::Connection> m_outerConnections;
    QMetaObject::Connection m_reasonConnection;
    bool m_keyboardFocus = false;
    InteractionState m_state;
};

} // namespace zavelo::ui
