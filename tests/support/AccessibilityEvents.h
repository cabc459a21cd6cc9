#pragma once

#include <QAccessible>
#include <QList>
#include <QPointer>
#include <QStringList>

// Records what reaches assistive technology while it lives: Qt's accessibility events come here instead of the
// platform's bridge, with the role and name of their element at the moment they were posted. One at a time.
//
// Qt passes events on only while its bridge is active, so the first recorder starts the bridge as a screen
// reader does (see listening()): from then on the process's accessibility stays on.
//
//     AccessibilityEvents events;
//     announcer.announce(u"Skip Intro available"_s);
//     QCOMPARE(events.spoken(), QStringList{u"Skip Intro available"_s});

class AccessibilityEvents
{
public:
    struct Event {
        QAccessible::Event type;
        QPointer<QObject> object;
        QAccessible::Role role;
        QString name;
    };

    /// Starts recording once Qt's bridge is active; active() tells whether it came up.
    AccessibilityEvents();
    ~AccessibilityEvents();
    AccessibilityEvents(const AccessibilityEvents &) = delete;
    AccessibilityEvents &operator=(const AccessibilityEvents &) = delete;

    const QList<Event> &events() const
    {
        return m_events;
    }
    /// The names that alert messages took, in order: what a screen reader on Linux speaks.
    QStringList spoken() const;
    void clear()
    {
        m_events.clear();
    }
    /// Qt's accessibility bridge is active, so events are passed on.
    static bool active();

private:
    static void record(QAccessibleEvent *event);

    QList<Event> m_events;
};

/// Qt's accessibility switched on or off as the platform's bridge does when a screen reader comes or goes, for as
/// long as it lives.
class ScreenReader
{
public:
    explicit ScreenReader(bool listening)
    {
        QAccessible::setActive(listening);
    }
    ~ScreenReader()
    {
        QAccessible::setActive(false);
    }
    ScreenReader(const ScreenReader &) = delete;
    ScreenReader &operator=(const ScreenReader &) = delete;
};
