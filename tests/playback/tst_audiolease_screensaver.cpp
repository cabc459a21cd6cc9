/*
 * Checks over a session bus that PlaybackAudio inhibits the desktop's screensaver while a lease
 * plays, and lifts that when playing stops. A fake screensaver on a second connection records the
 * calls it gets as text, and the tests compare the record with an expected list. D-Bus calls
 * arrive through the event loop, so most comparisons poll. The last test goes through a whole
 * playback session with a scripted engine, to show that the session's playing state reaches the
 * lease.
 */
#include "playback/AudioLease.h"
#include "support/ScriptedEngine.h"
#include "support/SessionFixture.h"
#include "tests/fakeserver/FakeCatalog.h"
#include "tests/support/PlayerTestMain.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QTest>

namespace tst_audiolease_screensaver
{

using namespace zavelo;
using namespace zavelo::test;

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
        // The caller has to hand this cookie back to UnInhibit, so the record shows whether the
        // release belongs to this request.
        return 4711;
    }
    void UnInhibit(uint cookie)
    {
        record(QStringLiteral("UnInhibit %1").arg(cookie));
    }

private:
    void record(const QString &call)
    {
        // For a received call service() is the unique bus name of the sender. It equals
        // baseService() only when the call came over this process's default session connection.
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
    TestMedia m_media;

    void publishScreenSaver()
    {
        m_screenSaver = std::make_unique<FakeScreenSaver>();
        // A connection with its own name gets its own unique bus name, so calls from the default
        // connection really travel over the bus.
        QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, fakeConnection);
        QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"),
                                   m_screenSaver.get(),
                                   QDBusConnection::ExportAllSlots));
        // The name comes after the object: whoever sees the name on the bus already finds the
        // object behind it.
        QVERIFY(bus.registerService(screenSaverName));
    }

    // One full hold. The first entry alone, taken with mid(0, 1), means held and not yet released.
    const QStringList inhibitThenUnInhibit{QStringLiteral("Inhibit Zavelo: Playing video"),
                                           QStringLiteral("UnInhibit 4711")};

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_media.make());
    }
    void init()
    {
        // As the desktop has it: the screensaver on the session bus.
        m_audio = std::make_unique<PlaybackAudio>();
    }
    void cleanup()
    {
        // The audio goes while the screensaver can still be reached, and the connection goes
        // before the object it exports. Closing the connection also gives up the bus name, which
        // the test without a screensaver needs to find unregistered.
        m_audio.reset();
        QDBusConnection::disconnectFromBus(fakeConnection);
        m_screenSaver.reset();
    }

    void heldOnlyWhileALeasesVideoPlays()
    {
        publishScreenSaver();
        auto lease = m_audio->acquire();
        QVERIFY(lease->isActive());
        lease->setPlaying(true);
        QTRY_COMPARE(m_screenSaver->calls, inhibitThenUnInhibit.mid(0, 1));

        lease->setPlaying(false);
        QTRY_COMPARE(m_screenSaver->calls, inhibitThenUnInhibit);
        // Playing again on the same lease asks for a new inhibition. The release below has to lift
        // it, although nobody called setPlaying(false).
        lease->setPlaying(true);
        QTRY_COMPARE(m_screenSaver->calls, inhibitThenUnInhibit + inhibitThenUnInhibit.mid(0, 1));
        lease->release();
        QTRY_COMPARE(m_screenSaver->calls, inhibitThenUnInhibit + inhibitThenUnInhibit);
    }

    void aLeaseOutWithoutPlayingHoldsNothing()
    {
        publishScreenSaver();
        auto paused = m_audio->acquire();
        auto playing = m_audio->acquire();
        playing->setPlaying(true);
        QTRY_COMPARE(m_screenSaver->calls, inhibitThenUnInhibit.mid(0, 1));
        // Dropping the playing lease lifts the inhibition even though the other lease is still out
        // and active: what counts is playing, not the number of leases.
        playing.reset();
        QTRY_COMPARE(m_screenSaver->calls, inhibitThenUnInhibit);
        QVERIFY(paused->isActive());
    }

    void stoppedBeforeTheScreenSaverAnswered()
    {
        publishScreenSaver();
        auto lease = m_audio->acquire();
        lease->setPlaying(true);
        // The event loop does not run between these two calls, so no answer delivered through it
        // can have brought the cookie yet. The stop has to be remembered and UnInhibit sent once
        // the cookie is known; otherwise the record would end at Inhibit.
        lease->setPlaying(false);
        QTRY_COMPARE(m_screenSaver->calls, inhibitThenUnInhibit);
    }

    void withoutAScreenSaverPlaybackGoesOn()
    {
        QVERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(screenSaverName));
        auto lease = m_audio->acquire();
        QVERIFY(lease->isActive());
        lease->setPlaying(true);
        lease->release();
        // The bus answers one connection's calls in order: once this returns, the refused Inhibit is answered too.
        QVERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(screenSaverName));
        // Lets the refusal be handled before a screensaver is published, so that the next lease
        // starts from a settled state.
        QCoreApplication::processEvents();

        // A screensaver that turns up later is held by the next title.
        publishScreenSaver();
        auto next = m_audio->acquire();
        next->setPlaying(true);
        QTRY_COMPARE(m_screenSaver->calls, inhibitThenUnInhibit.mid(0, 1));
    }

    void followsTheSessionsPlayingState_data()
    {
        QTest::addColumn<PlayerEvent::Kind>("stop");
        QTest::newRow("pause") << PlayerEvent::Kind::paused;
        QTest::newRow("end") << PlayerEvent::Kind::ended;
        QTest::newRow("failure") << PlayerEvent::Kind::interrupted;
    }

    void followsTheSessionsPlayingState()
    {
        QFETCH(PlayerEvent::Kind, stop);
        publishScreenSaver();
        SessionFixture fixture;
        QVERIFY(fixture.setUp());
        QVERIFY(fixture.streamDirectly(catalogid::arrival, m_media.mp4()));
        auto setup = fixture.setup(movie(catalogid::arrival), mp4Source(catalogid::arrival));
        // The session takes its lease from this object, whose calls the fake screensaver records.
        setup.audio = m_audio.get();
        ScriptedEngines engines;
        setup.makePlayer = [&engines](const PlayerRequest &request) -> std::unique_ptr<PlayerEngine> {
            auto engine = std::make_unique<ScriptedEngine>(request, nullptr);
            // The returned pointer carries the ownership; the list only lets the test send events
            // to the engine.
            engines.append(engine.get());
            return engine;
        };
        auto *session = fixture.play(std::move(setup));
        QTRY_COMPARE(engines.size(), 1);
        QVERIFY(engines.first());
        engines.first()->send(PlayerEvent::Kind::ready);
        // Ready is not playing yet, so nothing may be inhibited here.
        QCOMPARE(m_screenSaver->calls, QStringList());

        engines.first()->send(PlayerEvent::Kind::playing);
        QCOMPARE(session->state().kind(), PlaybackState::Kind::playing);
        QTRY_COMPARE(m_screenSaver->calls, inhibitThenUnInhibit.mid(0, 1));
        engines.first()->send(stop);
        // Pause, end and failure lead to different states, but each must leave playing and bring
        // exactly one UnInhibit.
        QVERIFY(session->state().kind() != PlaybackState::Kind::playing);
        QTRY_COMPARE(m_screenSaver->calls, inhibitThenUnInhibit);
        QVERIFY(fixture.finish());
    }
};

ZAVELO_PLAYER_TEST_GUILESS_MAIN(ScreenSaverTest)

} // namespace tst_audiolease_screensaver

#include "tst_audiolease_screensaver.moc"
