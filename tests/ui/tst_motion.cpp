/*
 * Checks that the reduced-motion flag is the opposite of the desktop's enable-animations setting,
 * first as read from the settings portal over D-Bus and then as changed by its signals. A fake
 * portal is published on the session bus before the test first asks for the Motion instance.
 * Answers and signals arrive through the event loop, so the test waits for them.
 */
#include "tests/support/TestMain.h"
#include "ui/environment/Motion.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QSignalSpy>
#include <QTest>
#include <utility>

namespace tst_motion
{

using namespace zavelo::ui;

namespace
{

// A stand-in for the desktop's settings portal on the test's private session bus.
class FakeSettingsPortal : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    // Off, so that the portal's answer differs from the flag's starting value and its arrival can
    // be seen.
    bool animations = false;

public Q_SLOTS:
    // Called over the bus by name, so the slot's name, capital letter included, and its parameters
    // are part of the D-Bus interface.
    QDBusVariant Read(const QString &group, const QString &key)
    {
        if (group != QLatin1String("org.gnome.desktop.interface") || key != QLatin1String("enable-animations"))
            return QDBusVariant(QVariant());
        // The portal answers a variant inside a variant.
        return QDBusVariant(QVariant::fromValue(QDBusVariant(animations)));
    }
};

} // namespace

class MotionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void followsTheDesktopAnimationsSetting()
    {
        if (!QDBusConnection::sessionBus().isConnected())
            QSKIP("no session bus");
        // The portal has a connection of its own, as it would in its own process.
        QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("portal"));
        QVERIFY(bus.isConnected());
        FakeSettingsPortal portal;
        // The object is exported before the service name is claimed: whoever finds the name can
        // already call it.
        QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"),
                                   &portal,
                                   QDBusConnection::ExportAllSlots));
        QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));

        Motion *motion = Motion::instance();
        // Nothing is reduced at first. QTRY_VERIFY then runs the event loop, in which the fake's
        // answer can arrive.
        QVERIFY(!motion->reduceMotion());
        QTRY_VERIFY(motion->reduceMotion());

        QDBusMessage changed = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/portal/desktop"),
                                                          QStringLiteral("org.freedesktop.portal.Settings"),
                                                          QStringLiteral("SettingChanged"));
        // The arguments are the group, the key and the new value inside a variant. Animations on
        // means reduced motion off.
        changed << QStringLiteral("org.gnome.desktop.interface") << QStringLiteral("enable-animations")
                << QVariant::fromValue(QDBusVariant(true));
        QVERIFY(bus.send(changed));
        QTRY_VERIFY(!motion->reduceMotion());

        // Another setting of the group leaves it alone: of the two signals below only the second changes it.
        QSignalSpy spy(motion, &Motion::reduceMotionChanged);
        // Both signals leave on one connection and D-Bus keeps their order, so cursor-size arrives
        // before enable-animations.
        for (const auto &[key, value] :
             {std::pair{QStringLiteral("cursor-size"), false}, std::pair{QStringLiteral("enable-animations"), false}}) {
            changed = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/portal/desktop"),
                                                 QStringLiteral("org.freedesktop.portal.Settings"),
                                                 QStringLiteral("SettingChanged"));
            changed << QStringLiteral("org.gnome.desktop.interface") << key << QVariant::fromValue(QDBusVariant(value));
            QVERIFY(bus.send(changed));
        }
        QTRY_VERIFY(motion->reduceMotion());
        QCOMPARE(spy.count(), 1);

        // The name goes first, so that no new caller finds the service, then the object, which is
        // a local, and last the named connection, which Qt would otherwise keep.
        bus.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
        bus.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
        QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
    }
};

ZAVELO_TEST_GUILESS_MAIN(MotionTest)

} // namespace tst_motion

#include "tst_motion.moc"
