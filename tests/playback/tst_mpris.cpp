/*
 * Publishes the media player service on the session bus and uses it over a second connection, as a
 * desktop widget would, to check what clients can read, what they are told and which of their
 * calls reach playback. Calls to the service block, so they go through fromClient, which makes
 * them on a thread of their own while the main thread's event loop answers. Commands that get
 * through end as text in one log, emptied before each test; signals are collected by a recorder.
 * The client connection is opened by name once, before the tests, and afterwards looked up by that
 * name.
 */
#include "playback/MprisCommands.h"
#include "playback/MprisService.h"
#include "tests/support/TestMain.h"

#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>
#include <QEventLoop>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <limits>

namespace tst_mpris
{

using namespace zavelo;

namespace
{

// QDBusConnection(clientName) only finds a connection already opened under this name; without
// initTestCase() it would give one that is not connected.
const QString clientName = QStringLiteral("mpris-test-client");
const QString objectPath = QStringLiteral("/org/mpris/MediaPlayer2");
const QString playerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");

// Writes each command down as a line of text, in order of arrival. Tests compare the whole list,
// so a command too many fails them just as a missing one does.
class RecordingCommands : public MprisCommands
{
public:
    void play() override
    {
        log.append(QStringLiteral("play"));
    }
    void pause() override
    {
        log.append(QStringLiteral("pause"));
    }
    void togglePlayPause() override
    {
        log.append(QStringLiteral("toggle"));
    }
    void seekBy(Duration offset) override
    {
        // Written in milliseconds, while clients send microseconds, so the log also shows the
        // conversion: -10'000'000 from the bus becomes "seek by -10000 ms".
        log.append(QStringLiteral("seek by %1 ms").arg(offset.toMilliseconds()));
    }
    void setPosition(Duration position) override
    {
        log.append(QStringLiteral("position %1 ms").arg(position.toMilliseconds()));
    }
    void next() override
    {
        log.append(QStringLiteral("next"));
    }
    void previous() override
    {
        log.append(QStringLiteral("previous"));
    }
    void raise() override
    {
        log.append(QStringLiteral("raise"));
    }

    QStringList log;
};

// A desktop widget is another process whose calls block it, not us: the client side runs on a thread of its own
// while the main thread keeps serving the bus.
template<typename Work>
auto fromClient(Work work) -> decltype(work())
{
    // Needs a result type that can be made empty and assigned, so work that returns void does not
    // fit. The thread writes to this local through a reference, which holds because the function
    // does not go on before the thread has finished.
    decltype(work()) result{};
    std::unique_ptr<QThread> thread(QThread::create([&] {
        result = work();
    }));
    QEventLoop loop;
    // Connected before the thread starts, so that its end cannot be missed. The loop belongs to
    // the main thread, so the quit is queued, and work that finishes before exec() still ends the
    // loop.
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    thread->start();
    loop.exec();
    return result;
}

// An error comes back as a message like any other, so a caller that needs the call to have
// succeeded has to check its type.
QDBusMessage callFromClient(const QString &service,
                            const QString &method,
                            const QVariantList &arguments = {},
                            const QString &interface = playerInterface)
{
    return fromClient([&] {
        // Made inside the work, not outside it: the constructor itself asks the remote object for
        // its description and blocks, which on the main thread would keep the service from
        // answering.
        QDBusInterface player(service, objectPath, interface, QDBusConnection(clientName));
        return player.callWithArgumentList(QDBus::Block, method, arguments);
    });
}

QVariant propertyFromClient(const QString &service, const QString &interface, const char *name)
{
    return fromClient([&] {
        QDBusInterface object(service, objectPath, interface, QDBusConnection(clientName));
        // Reading a property of the interface object makes a blocking call over the bus. A
        // property that the service does not have comes back as an invalid variant.
        return object.property(name);
    });
}

// The second text is what clients later read as the artist.
NowPlayingMetadata episodeMetadata()
{
    return nowPlayingMetadata(QStringLiteral("The Reckoning"), QStringLiteral("Northern Lights · Season 2"));
}

} // namespace

// Keeps signals in order of arrival. The slots are connected by the text of their signatures, so a
// changed name or parameter type shows only at run time, as a failed connect.
class SignalRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QVariantMap> changes;
    QList<qlonglong> seeks;

public Q_SLOTS:
    void propertiesChanged(const QString &interface, const QVariantMap &changed, const QStringList &)
    {
        // One object carries several interfaces and all of them announce changes through this
        // signal, so those of other interfaces are left out.
        if (interface == playerInterface)
            changes.append(changed);
    }
    void seeked(qlonglong position)
    {
        seeks.append(position);
    }
};

class MprisTest : public QObject
{
    Q_OBJECT

private:
    // Declared before the service that is handed it, so it is destroyed after it.
    RecordingCommands m_commands;
    std::unique_ptr<MprisService> m_service;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "the tests run inside a private session bus");
        QVERIFY(QDBusConnection::connectToBus(QDBusConnection::SessionBus, clientName).isConnected());
    }
    void init()
    {
        m_commands.log.clear();
        // The service must get the plain name, which also shows that the previous test's service
        // gave it up. cleanup() has to reset it for that: an assignment builds the new object
        // before it destroys the old one, and the new one would find the name taken.
        m_service = std::make_unique<MprisService>(QDBusConnection::sessionBus(), m_commands);
        QCOMPARE(m_service->serviceName(), QStringLiteral("org.mpris.MediaPlayer2.zavelo"));
    }
    void cleanup()
    {
        m_service.reset();
    }
    void cleanupTestCase()
    {
        QDBusConnection::disconnectFromBus(clientName);
    }

    void publishesTitleEpisodeLineAndState()
    {
        const QUrl poster(QStringLiteral("http://media.example:8096/Items/e5/Images/Primary?maxWidth=512&tag=c4"));
        m_service->setTrack(episodeMetadata(), poster);
        // Clients read microseconds: 2520 seconds become 2'520'000'000, more than a signed 32-bit
        // number can hold, and the 90'500 ms below become 90'500'000.
        m_service->setLength(Duration::seconds(2520));
        m_service->setPlaybackStatus(MprisPlaybackStatus::playing);
        m_service->setPosition(Duration::milliseconds(90'500));
        const QString service = m_service->serviceName();

        QCOMPARE(propertyFromClient(service, QStringLiteral("org.mpris.MediaPlayer2"), "Identity"),
                 QStringLiteral("Zavelo"));
        const QVariantMap metadata = propertyFromClient(service, playerInterface, "Metadata").toMap();
        QCOMPARE(metadata.value(QStringLiteral("xesam:title")), QStringLiteral("The Reckoning"));
        QCOMPARE(metadata.value(QStringLiteral("xesam:artist")).toStringList(),
                 QStringList{QStringLiteral("Northern Lights · Season 2")});
        QCOMPARE(metadata.value(QStringLiteral("mpris:length")).toLongLong(), 2'520'000'000LL);
        QCOMPARE(metadata.value(QStringLiteral("mpris:artUrl")), poster.toString());
        QCOMPARE(metadata.value(QStringLiteral("mpris:trackid")).value<QDBusObjectPath>(), m_service->trackId());
        QCOMPARE(propertyFromClient(service, playerInterface, "PlaybackStatus"), QStringLiteral("Playing"));
        QCOMPARE(propertyFromClient(service, playerInterface, "Position").toLongLong(), 90'500'000LL);
        // Seeking is possible because a length was set; there is no next title because
        // setCanGoNext() was not called.
        QCOMPARE(propertyFromClient(service, playerInterface, "CanSeek"), true);
        QCOMPARE(propertyFromClient(service, playerInterface, "CanGoNext"), false);
    }

    void rootNamesTheProgramForTheDesktop()
    {
        // The desktop shows the player with the name and icon of the launcher entry the application names itself
        // with, as its window does.
        QGuiApplication::setDesktopFileName(QStringLiteral("dev.brellum.zavelo"));
        const QString service = m_service->serviceName();
        const QString root = QStringLiteral("org.mpris.MediaPlayer2");
        QCOMPARE(propertyFromClient(service, root, "Identity"), QStringLiteral("Zavelo"));
        QCOMPARE(propertyFromClient(service, root, "DesktopEntry"), QStringLiteral("dev.brellum.zavelo"));
    }

    void mediaKeysReachPlayback()
    {
        const QString service = m_service->serviceName();
        // Without a track the call still gets a normal reply, not an error, but no command is
        // passed on.
        QVERIFY(callFromClient(service, QStringLiteral("PlayPause")).type() == QDBusMessage::ReplyMessage);
        QCOMPARE(m_commands.log, QStringList{}); // nothing to play yet

        m_service->setTrack(episodeMetadata());
        // Five calls leave three entries. Stop has no command to call, and Next is dropped because
        // no following title was announced.
        for (const char *method : {"PlayPause", "Play", "Pause", "Stop", "Next"})
            callFromClient(service, QString::fromLatin1(method));
        QCOMPARE(m_commands.log,
                 (QStringList{QStringLiteral("toggle"), QStringLiteral("play"), QStringLiteral("pause")}));

        m_commands.log.clear();
        callFromClient(service, QStringLiteral("Seek"), {qlonglong(-10'000'000)});
        QCOMPARE(m_commands.log, QStringList{}); // a title of unknown length cannot seek
        m_service->setLength(Duration::seconds(60));
        callFromClient(service, QStringLiteral("Seek"), {qlonglong(-10'000'000)});
        QCOMPARE(m_commands.log, QStringList{QStringLiteral("seek by -10000 ms")});
    }

    void skipKeysFollowTheTitle_data()
    {
        QTest::addColumn<bool>("knownLength");
        // The value given to setCanGoNext(). Previous does not depend on it, only on whether the
        // length is known.
        QTest::addColumn<bool>("follows");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("a live stream with nothing after it: neither") << false << false << QStringList{};
        QTest::newRow("an episode that can seek, the next one known: both")
            << true << true << QStringList{QStringLiteral("next"), QStringLiteral("previous")};
        QTest::newRow("a last episode: Previous restarts it, Next does nothing")
            << true << false << QStringList{QStringLiteral("previous")};
    }
    void skipKeysFollowTheTitle()
    {
        QFETCH(bool, knownLength);
        QFETCH(bool, follows);
        QFETCH(QStringList, expected);
        const QString service = m_service->serviceName();
        m_service->setTrack(episodeMetadata());
        if (knownLength)
            m_service->setLength(Duration::seconds(60));
        m_service->setCanGoNext(follows);

        QCOMPARE(propertyFromClient(service, playerInterface, "CanGoNext"), follows);
        QCOMPARE(propertyFromClient(service, playerInterface, "CanGoPrevious"), knownLength);
        // Both keys are pressed in each row, whatever the properties say, so the log shows that
        // the service itself drops a key it has announced as unavailable.
        callFromClient(service, QStringLiteral("Next"));
        callFromClient(service, QStringLiteral("Previous"));
        QCOMPARE(m_commands.log, expected);
    }

    void raiseBringsTheWindowForward()
    {
        const QString service = m_service->serviceName();
        const QString rootInterface = QStringLiteral("org.mpris.MediaPlayer2");
        QCOMPARE(propertyFromClient(service, rootInterface, "CanRaise"), true);
        // Raise belongs to the root interface, not to the player's, and works although this test
        // sets no track.
        QVERIFY(callFromClient(service, QStringLiteral("Raise"), {}, rootInterface).type()
                == QDBusMessage::ReplyMessage);
        QCOMPARE(m_commands.log, QStringList{QStringLiteral("raise")});
    }

    void microseconds_data()
    {
        QTest::addColumn<Duration>("duration");
        QTest::addColumn<qlonglong>("expected");
        QTest::newRow("an hour") << Duration::seconds(3600) << qlonglong(3'600'000'000);
        QTest::newRow("minus a second") << -Duration::seconds(1) << qlonglong(-1'000'000);
        // 1e297 seconds are 1e303 microseconds, far above the largest 64-bit number of about
        // 9.2e18. The result must stop at that limit, since converting such a double directly is
        // undefined in C++.
        QTest::newRow("a file read as 1e297 s long")
            << Duration::fromSeconds(1e297) << qlonglong(std::numeric_limits<qint64>::max());
        QTest::newRow("minus 1e297 s") << Duration::fromSeconds(-1e297)
                                       << qlonglong(std::numeric_limits<qint64>::min());
    }
    void microseconds()
    {
        QFETCH(Duration, duration);
        QFETCH(qlonglong, expected);
        QCOMPARE(mprisMicroseconds(duration), expected);
    }

    void setPosition_data()
    {
        QTest::addColumn<bool>("currentTrack");
        QTest::addColumn<qlonglong>("position");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("within the title")
            << true << qlonglong(30'000'000) << QStringList{QStringLiteral("position 30000 ms")};
        // The end itself is a valid position: 60'000'000 µs is exactly the 60 seconds set below,
        // and the next row is one microsecond further and is dropped.
        QTest::newRow("at the end") << true << qlonglong(60'000'000)
                                    << QStringList{QStringLiteral("position 60000 ms")};
        QTest::newRow("past the end ignored") << true << qlonglong(60'000'001) << QStringList{};
        // A negative position is dropped, not moved to the start.
        QTest::newRow("negative ignored") << true << qlonglong(-1) << QStringList{};
        QTest::newRow("replaced title ignored") << false << qlonglong(30'000'000) << QStringList{};
    }
    void setPosition()
    {
        QFETCH(bool, currentTrack);
        QFETCH(qlonglong, position);
        QFETCH(QStringList, expected);
        m_service->setTrack(episodeMetadata());
        // The same metadata is set twice, and the second call must still give a new id. If it did
        // not, the id kept here would equal the current one and the row for a replaced title would
        // move the position.
        const QDBusObjectPath earlier = m_service->trackId();
        m_service->setTrack(episodeMetadata());
        m_service->setLength(Duration::seconds(60));
        const QDBusObjectPath track = currentTrack ? m_service->trackId() : earlier;
        // The id is sent as an object path. A plain string is a different type on the bus and
        // would not match the method's signature.
        callFromClient(m_service->serviceName(), QStringLiteral("SetPosition"), {QVariant::fromValue(track), position});
        QCOMPARE(m_commands.log, expected);
    }

    void clientsHearOfChanges()
    {
        SignalRecorder recorder;
        QDBusConnection client(clientName);
        QVERIFY(client.connect(m_service->serviceName(),
                               objectPath,
                               QStringLiteral("org.freedesktop.DBus.Properties"),
                               QStringLiteral("PropertiesChanged"),
                               &recorder,
                               SLOT(propertiesChanged(QString, QVariantMap, QStringList))));
        QVERIFY(client.connect(m_service->serviceName(),
                               objectPath,
                               playerInterface,
                               QStringLiteral("Seeked"),
                               &recorder,
                               SLOT(seeked(qlonglong))));

        m_service->setTrack(episodeMetadata());
        // Waiting for an exact number of signals after each step keeps the indexes below tied to
        // the call that caused them.
        QTRY_COMPARE(recorder.changes.size(), 1);
        const QVariantMap published = recorder.changes.at(0);
        // A map inside a variant arrives still packed, and qdbus_cast unpacks it.
        QCOMPARE(
            qdbus_cast<QVariantMap>(published.value(QStringLiteral("Metadata"))).value(QStringLiteral("xesam:title")),
            QStringLiteral("The Reckoning"));
        QCOMPARE(published.value(QStringLiteral("CanPlay")), true);
        // Only what changed is sent. A track without a length still cannot seek, so CanSeek is
        // left out.
        QVERIFY(!published.contains(QStringLiteral("CanSeek")));

        m_service->setPlaybackStatus(MprisPlaybackStatus::playing);
        m_service->setPlaybackStatus(MprisPlaybackStatus::playing);
        m_service->setPosition(Duration::seconds(5));
        // This last change also tests the silence before it: had the repeated status or the new
        // position sent a signal, that would stand at index 2 in place of "Paused".
        m_service->setPlaybackStatus(MprisPlaybackStatus::paused);
        QTRY_COMPARE(recorder.changes.size(), 3);
        QCOMPARE(recorder.changes.at(1), (QVariantMap{{QStringLiteral("PlaybackStatus"), QStringLiteral("Playing")}}));
        QCOMPARE(recorder.changes.at(2), (QVariantMap{{QStringLiteral("PlaybackStatus"), QStringLiteral("Paused")}}));

        // Unlike setPosition(), this sends Seeked. The list has just this one entry, 42 s as
        // 42'000'000 µs, so the position set earlier sent none.
        m_service->setSeekedPosition(Duration::seconds(42));
        QTRY_COMPARE(recorder.seeks, QList<qlonglong>{42'000'000});

        // The length turns on two abilities, and both arrive in one message.
        m_service->setLength(Duration::seconds(60));
        QTRY_COMPARE(recorder.changes.size(), 4);
        QCOMPARE(recorder.changes.at(3).value(QStringLiteral("CanSeek")), true);
        QCOMPARE(recorder.changes.at(3).value(QStringLiteral("CanGoPrevious")), true);
        m_service->setCanGoNext(true);
        // The repeated call must send nothing; otherwise its signal would take index 5, where the
        // cleared track is expected.
        m_service->setCanGoNext(true);
        QTRY_COMPARE(recorder.changes.size(), 5);
        QCOMPARE(recorder.changes.at(4), (QVariantMap{{QStringLiteral("CanGoNext"), true}}));

        // Clearing empties the metadata and withdraws the abilities in a single message, so
        // clients do not see keys offered for a title that is gone.
        m_service->clearTrack();
        QTRY_COMPARE(recorder.changes.size(), 6);
        const QVariantMap cleared = recorder.changes.at(5);
        QCOMPARE(qdbus_cast<QVariantMap>(cleared.value(QStringLiteral("Metadata"))), QVariantMap());
        QCOMPARE(cleared.value(QStringLiteral("CanPlay")), false);
        QCOMPARE(cleared.value(QStringLiteral("CanGoNext")), false);
        QCOMPARE(cleared.value(QStringLiteral("CanGoPrevious")), false);
    }

    void takesAnInstanceNameWhenTheNameIsHeld()
    {
        // The test's own service has to give up the name first, or the other connection could not
        // take it.
        m_service.reset();
        const QString name = QStringLiteral("org.mpris.MediaPlayer2.zavelo");
        // A connection of its own is needed, because a name is held per connection: on the shared
        // session bus connection, the service would not find it taken by somebody else.
        QDBusConnection other = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("other"));
        QVERIFY(other.registerService(name));

        {
            MprisService second(QDBusConnection::sessionBus(), m_commands);
            // The fallback adds the process id, so process 4242 would get
            // "org.mpris.MediaPlayer2.zavelo.instance4242".
            QCOMPARE(second.serviceName(),
                     QStringLiteral("%1.instance%2").arg(name).arg(QCoreApplication::applicationPid()));
            QVERIFY(QDBusConnection(clientName).interface()->isServiceRegistered(second.serviceName()));
        }
        // The inner block has ended and destroyed the second service, which must take its name off
        // the bus.
        QVERIFY(!QDBusConnection(clientName)
                     .interface()
                     ->isServiceRegistered(
                         QStringLiteral("%1.instance%2").arg(name).arg(QCoreApplication::applicationPid())));
        // This drops the name of the connection; the local variable still refers to it, so it
        // closes when the function returns.
        QDBusConnection::disconnectFromBus(QStringLiteral("other"));
    }
};

ZAVELO_TEST_GUILESS_MAIN(MprisTest)

} // namespace tst_mpris

#include "tst_mpris.moc"
