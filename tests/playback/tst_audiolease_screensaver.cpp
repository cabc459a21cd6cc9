#include "playback/AudioLeaseScreenSaver.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QTest>

using namespace zavelo;

namespace
{

const QString screenSaverName = QStringLiteral("org.freedesktop.ScreenSaver");
const QString fakeConnection = QStringLiteral("fake-screensaver");

} // namespace

// Stands in for the desktop's screensaver on the test bus, from a connection of its own as another process would.
// Other test programs share the bus, so only this program's calls are recorded.
class FakeScreenSaver : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    QStringList calls;

public Q_SLOTS:
    uint Inhibit(const QString &application, const QString &reason)
    {
        record(QStringLiteral("Inhibit %1: %2").arg(application, reason));
        return 4711;
    }
    void UnInhibit(uint cookie)
    {
        record(QStringLiteral("UnInhibit %1").arg(cookie));
    }

private:
    void record(const QString &call)
    {
        if (message().service() == QDBusConnection::sessionBus().baseService())
            calls.append(call);
    }
};

class ScreenSaverTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeScreenSaver> m_screenSaver;
    std::unique_ptr<PlaybackAudio> m_audio;

    void publishScreenSaver()
    {
        m_screenSaver = std::make_unique<FakeScreenSaver>();
        QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, fakeConnection);
        QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"),
                                   m_screenSaver.get(),
                                   QDBusConnection::ExportAllSlots));
        QVERIFY(bus.registerService(screenSaverName));
    }

    const QStringList inhibitThenUnInhibit{QStringLiteral("Inhibit Zavelo: Playing video"),
                                           QStringLiteral("UnInhibit 4711")};

private Q_SLOTS:
    void init()
    {
        m_audio =
            std::make_unique<PlaybackAudio>(std::make_unique<ScreenSaverInhibitor>(QDBusConnection::sessionBus()));
    }
    void cleanup()
    {
        m_audio.reset();
        QDBusConnection::disconnectFromBus(fakeConnection);
        m_screenSaver.reset();
    }

    void heldWhileALeaseIsOut()
    {
        publishScreenSaver();
        auto lease = m_audio->acquire();
        QVERIFY(lease->isActive());
        QTRY_COMPARE(m_screenSaver->calls, inhibitThenUnInhibit.mid(0, 1));

        lease->release();
        QTRY_COMPARE(m_screenSaver->calls, inhibitThenUnInhibit);
    }

    void releasedBeforeTheScreenSaverAnswered()
    {
        publishScreenSaver();
        m_audio->acquire()->release();
        QTRY_COMPARE(m_screenSaver->calls, inhibitThenUnInhibit);
    }

    void withoutAScreenSaverPlaybackGoesOn()
    {
        QVERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(screenSaverName));
        auto lease = m_audio->acquire();
        QVERIFY(lease->isActive());
        lease->release();
        // The bus answers one connection's calls in order: once this returns, the refused Inhibit is answered too.
        QVERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(screenSaverName));
        QCoreApplication::processEvents();

        // A screensaver that turns up later is held by the next title.
        publishScreenSaver();
        auto next = m_audio->acquire();
        QTRY_COMPARE(m_screenSaver->calls, inhibitThenUnInhibit.mid(0, 1));
    }
};

QTEST_GUILESS_MAIN(ScreenSaverTest)
#include "tst_audiolease_screensaver.moc"
