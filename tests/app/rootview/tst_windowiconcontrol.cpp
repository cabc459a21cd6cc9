/*
 * Checks that a chosen window icon is shown, kept in the preference file and brought back by the
 * next control, and that a name without a version follows the desktop's colour scheme. A test sets
 * an icon through WindowIconControl or lets it read one from a temporary defaults.json, then
 * compares the pixels of the application's window icon with a picture drawn the same way from the
 * resources. That icon is shared by the whole process, so it is cleared before each test. The
 * scheme test also plays the desktop's part on the session bus and registers its portal before it
 * makes the control.
 */
#include "app/view/WindowIconControl.h"
#include "screens/settings/AppIconPictures.h"
#include "tests/support/AwaitTask.h"
#include "tests/support/TestMain.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace tst_windowiconcontrol
{

using namespace zavelo;

namespace
{

const QString portalName = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
// Q_CLASSINFO below needs a literal and repeats this name; the two must stay equal, or Read and
// the SettingChanged signal would belong to different interfaces.
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");

// A stand-in for the desktop's settings portal on the test's private session bus.
class FakeSettingsPortal : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    // 1 asks for dark. The type travels over the bus with the value, so it has to stay uint: the
    // scheme test expects the string "1" to read as light.
    uint colorScheme = 1;

public Q_SLOTS:
    QDBusVariant Read(const QString &group, const QString &key)
    {
        if (group != QLatin1String("org.freedesktop.appearance") || key != QLatin1String("color-scheme"))
            return QDBusVariant(QVariant());
        // The portal answers a variant inside a variant.
        return QDBusVariant(QVariant::fromValue(QDBusVariant(colorScheme)));
    }
};

// One size and one pixel format for both sides of a comparison, so that images differ only where
// the drawing does.
QImage pictureOf(const QIcon &icon)
{
    return icon.pixmap(48).toImage().convertToFormat(QImage::Format_ARGB32);
}

// "Sleepy" and "Dark" give IconPreview-Sleepy-Dark.svg. The primary design is "Play" here, though
// icon names leave it out: AppIcon-Light is drawn as Play, Light.
QImage picture(const char *design, const char *version)
{
    return pictureOf(QIcon(QStringLiteral(":/ZaveloUi/appicons/IconPreview-%1-%2.svg")
                               .arg(QLatin1String(design), QLatin1String(version))));
}

QImage windowIcon()
{
    return pictureOf(QGuiApplication::windowIcon());
}

} // namespace

class WindowIconControlTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Pictures that fail to load would all compare equal.
        QVERIFY(!picture("Play", "Light").isNull());
        // Versions and designs must differ as pixels too, or the later comparisons could not tell
        // a wrong icon from the right one.
        QVERIFY(picture("Play", "Light") != picture("Play", "Dark"));
        QVERIFY(picture("Play", "Dark") != picture("Sleepy", "Dark"));
    }

    // Runs before each data row as well, so no row can pass on the icon the one before it left.
    void init()
    {
        QGuiApplication::setWindowIcon(QIcon());
    }

    void anIconIsKeptAndShownAgainByTheNextControl_data()
    {
        QTest::addColumn<IconName>("name");
        QTest::addColumn<QImage>("shown");

        QTest::newRow("dark version of an alternate")
            << IconName(QStringLiteral("AppIcon-Sleepy-Dark")) << picture("Sleepy", "Dark");
        QTest::newRow("light version of the primary icon")
            << IconName(QStringLiteral("AppIcon-Light")) << picture("Play", "Light");
        // An IconName without a value is the primary icon in its automatic version, which is light
        // while no portal answers.
        QTest::newRow("back to the primary icon") << IconName() << picture("Play", "Light");
    }

    void anIconIsKeptAndShownAgainByTheNextControl()
    {
        QFETCH(IconName, name);
        QFETCH(QImage, shown);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("defaults.json"));
        {
            // The block ends this control before the next one opens the same path, so the name can
            // pass between them through the file alone.
            WindowIconControl control(std::make_shared<PreferenceFile>(path));
            // Another icon first, so that the change to the primary icon changes something.
            QVERIFY(control.set(QStringLiteral("AppIcon-EyesClosed-Dark")).ok());
            QCOMPARE(windowIcon(), picture("EyesClosed", "Dark"));
            const AppIconControl platform = control.control();
            QCOMPARE(platform.options, AppIconOption::all());
            const auto applied = awaitTask(platform.set(name));
            QVERIFY(applied && applied->ok());
            QCOMPARE(platform.current(), name);
            QCOMPARE(windowIcon(), shown);
        }
        // Without this the icon left by the first control would satisfy the last comparison even
        // if the next control drew nothing.
        QGuiApplication::setWindowIcon(QIcon());
        WindowIconControl next(std::make_shared<PreferenceFile>(path));
        QCOMPARE(next.current(), name);
        QCOMPARE(windowIcon(), shown);
    }

    void anUnknownNameIsRefused()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("defaults.json"));
        WindowIconControl control(std::make_shared<PreferenceFile>(path));
        // A known name first, so that the refusal has something to leave untouched: the current
        // name, the icon shown and the stored value.
        QVERIFY(control.set(QStringLiteral("AppIcon-Sleepy-Light")).ok());

        const auto refused = awaitTask(control.control().set(QStringLiteral("AppIcon-Gone")));
        QVERIFY(refused && !refused->ok());
        QCOMPARE(control.current(), IconName(QStringLiteral("AppIcon-Sleepy-Light")));
        QCOMPARE(windowIcon(), picture("Sleepy", "Light"));
        // A new PreferenceFile reads from disk, where a refused name written by mistake would
        // show.
        QCOMPARE(PreferenceFile(path).string(QStringLiteral("windowIconName")),
                 std::optional(QStringLiteral("AppIcon-Sleepy-Light")));
    }

    void theAutomaticVersionFollowsTheDesktopScheme()
    {
        if (!QDBusConnection::sessionBus().isConnected())
            QSKIP("no session bus");
        // The portal has a connection of its own, as it would in its own process.
        QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("portal"));
        QVERIFY(bus.isConnected());
        FakeSettingsPortal portal;
        // The object is in place before the name is taken, so whoever sees the name finds
        // something to call.
        QVERIFY(bus.registerObject(portalPath, &portal, QDBusConnection::ExportAllSlots));
        QVERIFY(bus.registerService(portalName));

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("defaults.json"));
        // No version in the name means the automatic one. It is written before the control exists,
        // as the control picks it up when it is made.
        PreferenceFile(path).set(QStringLiteral("windowIconName"), QStringLiteral("AppIcon-NoddingOff"));
        WindowIconControl control(std::make_shared<PreferenceFile>(path));
        // Light until the portal answers, then dark as it asks.
        QTRY_COMPARE(windowIcon(), picture("NoddingOff", "Dark"));

        // Sends the signal alone and leaves the portal's colorScheme at 1, so a reader that starts
        // later is still told dark. The value is wrapped in one variant here, not in two as in the
        // answer of Read.
        const auto change = [&](const QVariant &value) {
            QDBusMessage changed =
                QDBusMessage::createSignal(portalPath, settingsInterface, QStringLiteral("SettingChanged"));
            changed << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme")
                    << QVariant::fromValue(QDBusVariant(value));
            return bus.send(changed);
        };
        // No preference reads as light; a light preference and an unreadable value too.
        QVERIFY(change(0u));
        QTRY_COMPARE(windowIcon(), picture("NoddingOff", "Light"));
        QVERIFY(change(1u));
        QTRY_COMPARE(windowIcon(), picture("NoddingOff", "Dark"));
        QVERIFY(change(2u));
        QTRY_COMPARE(windowIcon(), picture("NoddingOff", "Light"));
        QVERIFY(change(1u));
        QTRY_COMPARE(windowIcon(), picture("NoddingOff", "Dark"));
        QVERIFY(change(QStringLiteral("1")));
        QTRY_COMPARE(windowIcon(), picture("NoddingOff", "Light"));

        // A kept version stays whatever the desktop asks. A second reader of the portal tells when its signal has
        // come: the control hears it in the same turn.
        QVERIFY(change(1u));
        QTRY_COMPARE(windowIcon(), picture("NoddingOff", "Dark"));
        DesktopColorScheme witness;
        // It listens once it has read the portal's dark.
        QTRY_COMPARE(witness.scheme(), ColorScheme::dark);
        QVERIFY(control.set(QStringLiteral("AppIcon-Sleepy-Dark")).ok());
        // Set up before the signal is sent, so it cannot be missed. The change asks for light,
        // which would turn the icon to Sleepy's light picture if the control still followed.
        QSignalSpy followed(&witness, &DesktopColorScheme::schemeChanged);
        QVERIFY(change(0u));
        QVERIFY(followed.wait());
        QCOMPARE(windowIcon(), picture("Sleepy", "Dark"));

        bus.unregisterService(portalName);
        bus.unregisterObject(portalPath);
        QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
    }
};

ZAVELO_TEST_MAIN(WindowIconControlTest)

} // namespace tst_windowiconcontrol

#include "tst_windowiconcontrol.moc"
