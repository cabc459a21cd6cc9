// A live session whose stream breaks while it plays, with the real engine against the fake server: the stream is
// cut or held mid-body by the media server, and the session reconnects behind a frozen picture.

#include "playback/MpvPlayer.h"
#include "support/CutLiveStream.h"
#include "support/LiveSessionFixture.h"
#include "tests/support/PlayerTestMain.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace tst_livesession_reconnect
{

using namespace zavelo;
using namespace zavelo::test;

namespace
{

constexpr int wait = 20000;

/// The state at each change, with whether the player shown then was the first one.
struct Change {
    LiveSessionState state;
    bool firstPlayer;
    friend bool operator==(const Change &, const Change &) = default;
};

} // namespace

class LiveSessionReconnectTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    QByteArray m_live;
    std::unique_ptr<LiveSessionFixture> m_fixture;
    CutLiveStream m_stream;

    LiveSessionFixture &fixture()
    {
        return *m_fixture;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_live = LiveSessionFixture::liveMedia(m_folder.filePath(QStringLiteral("live.ts")));
        QVERIFY(!m_live.isEmpty());
    }

    void init()
    {
        m_fixture = std::make_unique<LiveSessionFixture>();
        QVERIFY(fixture().listen());
        QVERIFY(m_stream.serve(fixture(), m_live));
    }

    void cleanup()
    {
        m_fixture.reset();
        m_stream = {};
    }

    void aCutStreamIsReplacedBehindTheFrozenPicture()
    {
        auto session = fixture().makeSession();
        QList<Change> changes;
        std::shared_ptr<MpvPlayer> first;
        connect(session.get(), &LiveSession::stateChanged, this, [&] {
            changes.append({session->state(), session->player() == first});
        });
        QTRY_COMPARE_WITH_TIMEOUT(session->state(), LiveSessionState::playing(), wait);
        first = session->player();
        QTRY_COMPARE_WITH_TIMEOUT(changes.size(), 3, wait);
        QCOMPARE(changes.at(1), (Change{LiveSessionState::reconnecting(), true}));
        QCOMPARE(changes.at(2), (Change{LiveSessionState::playing(), false}));
        QVERIFY(session->player());
        QVERIFY(!first->hasFile());
        QCOMPARE(fixture().enginesMade, 2);

        QTRY_COMPARE_WITH_TIMEOUT(fixture().liveCalls().size(), 6, wait);
        session->stop();
        QVERIFY(finishes(session->waitForClose(), wait));
        auto sent = fixture().liveCalls();
        QCOMPARE(sent.size(), 8);
        // Each stream's stopped report and close go out together; the new stream is asked for after the close.
        std::sort(sent.begin() + 2, sent.begin() + 4);
        std::sort(sent.begin() + 6, sent.end());
        QCOMPARE(sent, calls("open, start A, close A, stopped A, open, start B, close B, stopped B"));
        QCOMPARE(fixture().activity->begun, fixture().activity->ended);
    }

    void aKeptPlayerTakesTheNewStreamItself()
    {
        const auto session = fixture().makeSession();
        QSignalSpy players(session.get(), &LiveSession::playerChanged);
        session->setKeepsPlayer(true);
        QTRY_COMPARE_WITH_TIMEOUT(session->state(), LiveSessionState::playing(), wait);
        const auto shown = session->player();
        QTRY_COMPARE_WITH_TIMEOUT(session->state(), LiveSessionState::reconnecting(), wait);
        QTRY_COMPARE_WITH_TIMEOUT(session->state(), LiveSessionState::playing(), wait);
        QCOMPARE(session->player(), shown);
        QCOMPARE(players.count(), 1);
        QCOMPARE(fixture().enginesMade, 2);
        QVERIFY(shown->hasFile());
        QTRY_COMPARE_WITH_TIMEOUT(shown->property(QStringLiteral("pause")), QVariant(false), wait);

        session->stop();
        QVERIFY(!shown->hasFile());
        QVERIFY(finishes(session->waitForClose(), wait));
        QCOMPARE(fixture().closedStreams().size(), 2);
    }
};

ZAVELO_PLAYER_TEST_GUILESS_MAIN(LiveSessionReconnectTest)

} // namespace tst_livesession_reconnect

#include "tst_livesession_reconnect.moc"
