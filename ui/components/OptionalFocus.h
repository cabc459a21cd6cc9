#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>

namespace zavelo::ui
{

/// Ties a control's keyboard focus to a focus value that the screen owns, under a fixed identifier: when the
/// value becomes the identifier the control takes the focus, and while the control holds the focus the value
/// reads the identifier (it is emptied when the focus leaves). The screen keeps the value and writes back what
/// `moved` reports; without `bound` nothing is tied. A value that is already the identifier when the control
/// appears focuses it then; a disabled control refuses the focus until it is enabled again.
///
/// This is the one way a screen moves focus by its own state (a focus key). Under the television family the
/// focus comes as from the keyboard, so the control shows its focus as it does for an arrow or Tab; under the
/// desktop family only Tab and shortcuts show it.
///
///     OptionalFocus {
///         target: signOutButton
///         focusId: AccountRules.signOutFocusId
///         bound: root.focusBound
///         value: root.focusedId
///         onMoved: value => root.focusedId = value
///     }
class OptionalFocus : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(QString focusId READ focusId WRITE setFocusId NOTIFY focusIdChanged)
    Q_PROPERTY(bool bound READ bound WRITE setBound NOTIFY boundChanged)
    Q_PROPERTY(QString value READ value WRITE setValue NOTIFY valueChanged)

public:
    explicit OptionalFocus(QObject *parent = nullptr);

    QQuickItem *target() const;
    void setTarget(QQuickItem *target);
    QString focusId() const;
    void setFocusId(const QString &focusId);
    bool bound() const;
    void setBound(bool bound);
    QString value() const;
    void setValue(const QString &value);

Q_SIGNALS:
    void targetChanged();
    void focusIdChanged();
    void boundChanged();
    void valueChanged();
    /// The focus moved onto the control (the identifier) or off it (empty).
    void moved(const QString &value);

private:
    void takeFocusIfAsked();
    void targetFocusChanged();

    QPointer<QQuickItem> m_target;
    QList<QMetaObject::Connection> m_targetConnections;
    QString m_focusId;
    bool m_bound = false;
    QString m_value;
};

} // namespace zavelo::ui
