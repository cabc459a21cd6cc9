#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <optional>

class QQuickItem;

namespace zavelo::ui
{

/// The two flags that list rows read from their surroundings, written on any item for its whole subtree (like
/// ZaveloEnvironment's values) and false unless written:
/// - `disabledByLift`: a row that its surroundings disable keeps its enabled colours;
/// - `ignoresPress`: a press does not change a row's look.
///
///     Item { RowEnvironment.ignoresPress: true; ZaveloRowButton { ... } }
class RowEnvironment : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("read and written as attached properties")
    // With its namespace: the QML type information names the attached type as written here.
    QML_ATTACHED(zavelo::ui::RowEnvironment)
    Q_PROPERTY(bool disabledByLift READ disabledByLift WRITE setDisabledByLift RESET resetDisabledByLift NOTIFY
                   disabledByLiftChanged)
    Q_PROPERTY(
        bool ignoresPress READ ignoresPress WRITE setIgnoresPress RESET resetIgnoresPress NOTIFY ignoresPressChanged)

public:
    explicit RowEnvironment(QObject *owner);

    static RowEnvironment *qmlAttachedProperties(QObject *object);

    bool disabledByLift() const;
    void setDisabledByLift(bool lifted);
    void resetDisabledByLift();

    bool ignoresPress() const;
    void setIgnoresPress(bool ignores);
    void resetIgnoresPress();

Q_SIGNALS:
    void disabledByLiftChanged();
    void ignoresPressChanged();

private:
    struct Flag {
        std::optional<bool> own;
        bool resolved = false;
    };

    void followParent();
    void refresh();

    QQuickItem *m_item = nullptr;
    QPointer<RowEnvironment> m_parent;
    QList<QMetaObject::Connection> m_parentConnections;
    Flag m_disabledByLift;
    Flag m_ignoresPress;
};

} // namespace zavelo::ui
