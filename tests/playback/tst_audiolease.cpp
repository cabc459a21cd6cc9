/*
 * Checks how PlaybackAudio shares one audio session among its leases, using a control that counts
 * activations and deactivations and can refuse. The first lease activates the session and later
 * ones join it; after the last release the session is given back on a later turn of the event
 * loop. The tests run the posted events by hand to make that turn happen. Two tables cover the
 * choice between surround and stereo.
 */
#include "playback/AudioLease.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_audiolease
{

using namespace zavelo;

namespace
{

// Kept in the test object rather than in the control, because PlaybackAudio owns the control and
// the counts are still read after it is gone.
struct ControlCalls {
    int activations = 0;
    int deactivations = 0;
    bool refuses = false;
};

class FakeControl : public AudioSessionControl
{
public:
    explicit FakeControl(ControlCalls &calls)
        : m_calls(calls)
    {
    }

    bool activate() override
    {
        ++m_calls.activations;
        return !m_calls.refuses;
    }
    void deactivate() override
    {
        ++m_calls.deactivations;
    }

private:
    ControlCalls &m_calls;
};

// The deactivation waits for a later turn of the main loop; this is that turn.
void nextTurn()
{
    // Without arguments this delivers what was posted to any object of this thread, so no event
    // loop has to run.
    QCoreApplication::sendPostedEvents();
}

} // namespace

class AudioLeaseTest : public QObject
{
    Q_OBJECT

private:
    ControlCalls m_calls;
    std::unique_ptr<PlaybackAudio> m_audio;

private Q_SLOTS:
    void init()
    {
        m_calls = {};
        m_audio = std::make_unique<PlaybackAudio>(std::make_unique<FakeControl>(m_calls));
    }
    void cleanup()
    {
        m_audio.reset();
    }

    void lastReleaseDeactivatesOnALaterTurn()
    {
        auto first = m_audio->acquire();
        auto second = m_audio->acquire();
        QCOMPARE(m_calls.activations, 1);
        QVERIFY(first->isActive() && second->isActive());

        first->release();
        // A second release of the same lease must not count: with two leases out it would take the
        // number from 2 to 0 and deactivate while the other is still held.
        first->release();
        QVERIFY(!first->isActive());
        nextTurn();
        QCOMPARE(m_calls.deactivations, 0);

        second.reset();
        QCOMPARE(m_calls.deactivations, 0);
        nextTurn();
        QCOMPARE(m_calls.deactivations, 1);
    }

    void leaseTakenInTheSameTurnBridgesTheGap()
    {
        auto current = m_audio->acquire();
        current->release();
        // Taken after the last release but before its deactivation ran, so the session simply
        // stays active: still 1 activation, and 0 deactivations after the turn.
        auto next = m_audio->acquire();
        nextTurn();
        QCOMPARE(m_calls.activations, 1);
        QCOMPARE(m_calls.deactivations, 0);
        QVERIFY(next->isActive());
    }

    void refusedActivationIsTriedAgain()
    {
        m_calls.refuses = true;
        auto refused = m_audio->acquire();
        QVERIFY(!refused->isActive());

        m_calls.refuses = false;
        auto granted = m_audio->acquire();
        QCOMPARE(m_calls.activations, 2);
        QVERIFY(granted->isActive());
        // A later grant does not reach back to a lease that was refused.
        QVERIFY(!refused->isActive());
    }

    void nothingToGiveBackAfterARefusal()
    {
        m_calls.refuses = true;
        m_audio->acquire()->release();
        nextTurn();
        QCOMPARE(m_calls.deactivations, 0);
    }

    void leaseOutlivingItsOwner()
    {
        auto lease = m_audio->acquire();
        m_audio.reset();
        // Destroying the owner deactivates at once, without a later turn. The lease left over
        // reads as inactive, and its release must not deactivate a second time.
        QCOMPARE(m_calls.deactivations, 1);
        QVERIFY(!lease->isActive());
        lease->release();
        nextTurn();
        QCOMPARE(m_calls.deactivations, 1);
    }

    void surroundOutput_data()
    {
        QTest::addColumn<bool>("multichannel");
        QTest::addColumn<qint64>("channels");
        QTest::addColumn<bool>("expected");

        QTest::newRow("5.1 output") << true << qint64(6) << true;
        QTest::newRow("three channels") << true << qint64(3) << true;
        // Both conditions must hold: multichannel support and more than 2 channels. This row fails
        // the second, the last row the first.
        QTest::newRow("stereo with multichannel support") << true << qint64(2) << false;
        QTest::newRow("stereo without") << false << qint64(2) << false;
        QTest::newRow("8 channels without multichannel support") << false << qint64(8) << false;
    }
    void surroundOutput()
    {
        QFETCH(bool, multichannel);
        QFETCH(qint64, channels);
        QFETCH(bool, expected);
        QCOMPARE(PlaybackAudio::supportsSurroundOutput(multichannel, channels), expected);
    }

    void surroundFollowsTheOpenedOutput_data()
    {
        QTest::addColumn<QList<qint64>>("opened");
        QTest::addColumn<bool>("expected");
        QTest::newRow("no output opened yet is stereo") << QList<qint64>() << false;
        QTest::newRow("5.1 output") << QList<qint64>{6} << true;
        QTest::newRow("the latest output counts") << QList<qint64>{6, 2} << false;
    }
    // A 5.1 remux asked for on a 5.1 output comes back 5.1: the sessions ask this at every start.
    void surroundFollowsTheOpenedOutput()
    {
        QFETCH(QList<qint64>, opened);
        QFETCH(bool, expected);
        auto lease = m_audio->acquire();
        // Each note replaces the one before: after 6 and then 2 the answer is stereo, not the
        // largest count seen.
        for (const auto channels : opened)
            lease->noteOutputChannels(channels);
        QCOMPARE(m_audio->supportsSurroundOutput(), expected);
    }
};

ZAVELO_TEST_GUILESS_MAIN(AudioLeaseTest)

} // namespace tst_audiolease

#include "tst_audiolease.moc"
