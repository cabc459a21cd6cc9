#pragma once

#include <QObject>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zavelo::ui
{

/// The actions a screen reader offers on an episode row, by name: the row's own press when the row runs `select`,
/// the screen's extra actions in their order, then "Play" when the row shows its play button. Qt Quick offers only
/// its standard actions to QML, so the row gets an accessible interface of its own that lists these and runs them
/// through this object; declaring one inside an item is what gives the item that interface.
///
///     EpisodeRowActions {
///         names: root.accessibilityActions
///         pressable: root.selectable
///         playable: root.row.showsPlayButton
///         onPress: root.select()
///         onPlay: root.play()
///         onTriggered: name => root.accessibilityAction(name)
///     }
class EpisodeRowActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// The extra actions' names, in order; the row keys its actions by name, so a repeated name is offered once.
    Q_PROPERTY(QStringList names READ names WRITE setNames NOTIFY namesChanged)
    Q_PROPERTY(bool pressable READ pressable WRITE setPressable NOTIFY pressableChanged)
    Q_PROPERTY(bool playable READ playable WRITE setPlayable NOTIFY playableChanged)

public:
    explicit EpisodeRowActions(QObject *parent = nullptr);

    /// The name of the action that plays the row's title.
    static QString playName();
    /// The names a screen reader lists, in order.
    static QStringList actionNames(bool pressable, const QStringList &names, bool playable);

    QStringList names() const;
    void setNames(const QStringList &names);
    bool pressable() const;
    void setPressable(bool pressable);
    bool playable() const;
    void setPlayable(bool playable);

    QStringList actionNames() const;
    /// Runs the action of that name; false when the row offers none by that name.
    bool trigger(const QString &name);

Q_SIGNALS:
    void namesChanged();
    void pressableChanged();
    void playableChanged();
    void press();
    void play();
    /// One of the extra actions ran.
    void triggered(const QString &name);

private:
    QStringList m_names;
    bool m_pressable = false;
    bool m_playable = false;
};

} // namespace zavelo::ui
