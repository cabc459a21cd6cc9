#pragma once

#include <QAccessibleObject>
#include <QPointer>

class QQuickItem;

namespace zavelo::ui
{

class EpisodeRowActions;

/// What a screen reader sees of an episode row: the row's own name, description, role and state from its
/// `Accessible` properties, its accessible items as children (the play button stays reachable on its own), and
/// the row's named actions. It stands in for Qt Quick's interface of the item, whose actions QML cannot extend.
class EpisodeRowAccessible : public QAccessibleObject, public QAccessibleActionInterface
{
public:
    EpisodeRowAccessible(QQuickItem *row, EpisodeRowActions *actions);

    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QString text(QAccessible::Text type) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString &name) override;
    QStringList keyBindingsForAction(const QString &name) const override;

private:
    QQuickItem *row() const;
    QObject *attached() const;
    QList<QQuickItem *> accessibleChildren() const;

    QPointer<EpisodeRowActions> m_actions;
};

/// Gives an item that holds an EpisodeRowActions the row's interface; every other object is left to Qt.
QAccessibleInterface *episodeRowAccessibleFactory(const QString &className, QObject *object);

} // namespace zavelo::ui
