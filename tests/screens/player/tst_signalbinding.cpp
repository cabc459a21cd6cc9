/*
 * Tests a binding that derives a value, hands it to an apply function and does so again after the
 * signals it read have fired. The first pass runs inside the constructor; later ones are queued,
 * so the tests call processEvents() before they look at the applied values. Small sums show how
 * changes are merged, stopped and made from within apply. The last test binds the state of the
 * on-demand player in the same way and triggers its inputs one at a time, to prove that none is
 * missing from the derivation.
 */
#include "core/async/ManualClock.h"
#include "screens/player/SignalBinding.h"
#include "screens/player/OnDemandHostState.h"
#include "tests/support/TestMain.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_signalbinding
{

using namespace zavelo;

/// Two observable values.
class Pair : public QObject
{
    Q_OBJECT

public:
    int first = 0;
    int second = 0;

    // Emits even when the value stays the same. The value is stored first, so whoever reads it on
    // the signal finds the new one.
    void setFirst(int value)
    {
        first = value;
        Q_EMIT firstChanged();
    }
    void setSecond(int value)
    {
        second = value;
        Q_EMIT secondChanged(value);
    }

Q_SIGNALS:
    void firstChanged();
    // Carries an argument where firstChanged() has none, so the tracker is tried with both forms
    // of signal.
    void secondChanged(int value);
};

/// Stands for the application model that replaces or drops the session.
class Holder : public QObject
{
    Q_OBJECT

public:
    std::unique_ptr<PlaybackSession> session;

    void replace(std::unique_ptr<PlaybackSession> next)
    {
        // The assignment destroys the previous session, so by the time the signal fires a raw
        // pointer to it is dangling and has to be fetched again.
        session = std::move(next);
        Q_EMIT sessionChanged();
    }

Q_SIGNALS:
    void sessionChanged();
};

namespace
{

// The caller owns the returned binding. It refers to `pair` and `applied`, so both have to outlive
// it.
SignalBinding<int> *sumBinding(Pair &pair, QList<int> &applied)
{
    // The first function does two jobs: it names the signals to follow and returns the value. A
    // signal it does not read causes no new pass.
    return new SignalBinding<int>(
        [&pair](ChangeTracker &tracker) {
            tracker.read(&pair, &Pair::firstChanged);
            tracker.read(&pair, &Pair::secondChanged);
            return pair.first + pair.second;
        },
        [&applied](const int &value) {
            applied.append(value);
        });
}

/// A session that cannot play: it starts nothing, so the test drives its signals alone.
std::unique_ptr<PlaybackSession> idleSession(const QString &name)
{
    PlaybackSessionSetup setup;
    setup.item.id = QStringLiteral("item");
    setup.item.name = name;
    // The tests count on this container and codec being refused: the first state of such a session
    // shows the cannotPlay overlay.
    setup.source.container = Container::other(QStringLiteral("avi"));
    setup.source.videoCodec = VideoCodec::other(QStringLiteral("vp6"));
    setup.clock = std::make_shared<ManualClock>();
    return std::make_unique<PlaybackSession>(std::move(setup));
}

// A lookup that fails without waiting for anything, so its result is there after a single round of
// events.
Task<NextEpisodeOutcome> unreachable()
{
    co_return NextEpisodeOutcome::unreachable();
}

} // namespace

class SignalBindingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void changesAreCoalescedIntoOneQueuedPass()
    {
        Pair pair;
        QList<int> applied;
        std::unique_ptr<SignalBinding<int>> binding(sumBinding(pair, applied));
        // The 0 comes from the pass in the constructor, before any event is processed.
        QCOMPARE(applied, QList<int>{0});
        pair.setFirst(1);
        pair.setSecond(2);
        pair.setFirst(3);
        // Never inside the change itself.
        QCOMPARE(applied, QList<int>{0});
        QCoreApplication::processEvents();
        // Three changes make one entry, 3 + 2 = 5. The intermediate sums 1 and 3 are never
        // applied.
        QCOMPARE(applied, (QList<int>{0, 5}));
        // A change after a finished pass must be noticed again, which gives 3 + 4 = 7. Without it
        // a binding that fires only once would go unseen.
        pair.setSecond(4);
        QCoreApplication::processEvents();
        QCOMPARE(applied, (QList<int>{0, 5, 7}));
    }

    void stoppingBeforeThePassEndsIt()
    {
        Pair pair;
        QList<int> applied;
        std::unique_ptr<SignalBinding<int>> binding(sumBinding(pair, applied));
        pair.setFirst(1);
        // A pass is already queued at this point, so stop() has to cancel that one as well as
        // ignore the later change.
        binding->stop();
        QCoreApplication::processEvents();
        pair.setFirst(2);
        QCoreApplication::processEvents();
        QCOMPARE(applied, QList<int>{0});
    }

    void aReleasedBindingAppliesNothing()
    {
        Pair pair;
        QList<int> applied;
        auto *binding = sumBinding(pair, applied);
        pair.setFirst(1);
        // Deleted with a pass still queued. That pass must not run, since it would use a binding
        // that is gone.
        delete binding;
        QCoreApplication::processEvents();
        pair.setFirst(2);
        QCoreApplication::processEvents();
        QCOMPARE(applied, QList<int>{0});
    }

    void aChangeMadeByApplyComesInALaterPass()
    {
        Pair pair;
        QList<int> applied;
        // Here apply changes the very value the binding follows, starting inside the constructor:
        // applying 0 sets 1, applying 1 sets 2, and at 2 it stops.
        SignalBinding<int> binding(
            [&pair](ChangeTracker &tracker) {
                tracker.read(&pair, &Pair::firstChanged);
                return pair.first;
            },
            [&pair, &applied](const int &value) {
                applied.append(value);
                // The limit ends the chain; without it each pass would queue another.
                if (value < 2)
                    pair.setFirst(value + 1);
            });
        QCOMPARE(applied, QList<int>{0});
        // More rounds than the two remaining passes need, so a surplus pass would show up as an
        // extra entry.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(applied, (QList<int>{0, 1, 2}));
    }

    void everyInputOfTheHostStateIsFollowed_data()
    {
        QTest::addColumn<QString>("input");
        // Each name has to match a key of `changes` below. An unknown one would look up an empty
        // function, and calling that throws.
        for (const char *input : {"state",
                                  "player",
                                  "skip offer",
                                  "remux tracks",
                                  "remux indexes",
                                  "track kinds",
                                  "direct indexes",
                                  "audio map",
                                  "ending",
                                  "countdown",
                                  "session replaced"})
            QTest::newRow(input) << QString::fromLatin1(input);
    }
    void everyInputOfTheHostStateIsFollowed()
    {
        QFETCH(QString, input);
        Holder holder;
        holder.session = idleSession(QStringLiteral("First"));
        PlayerEndingModel::Setup setup;
        // Asks the holder each time instead of keeping the pointer, so the model finds the new
        // session after a replacement.
        setup.currentSession = [&holder] {
            return holder.session.get();
        };
        // Tells the model which signal announces that currentSession would now answer differently.
        setup.sessionSources = {ChangeSource::of(&holder, &Holder::sessionChanged)};
        setup.ticket = [] {
            return std::optional(PlaybackTicket{1});
        };
        setup.loadNextEpisode = [] {
            return unreachable();
        };
        setup.clock = std::make_shared<ManualClock>();
        PlayerEndingModel model(std::move(setup));
        QList<PlayerHostState> applied;
        SignalBinding<PlayerHostState> binding(
            [&model](ChangeTracker &tracker) {
                return OnDemandHostState::derive(model, tracker, ZaveloPlatform::Desktop, false);
            },
            [&applied](const PlayerHostState &state) {
                applied.append(state);
            });
        // Exactly one state before the change, so the count of 2 further down can only come from
        // the input under test.
        QCOMPARE(applied.size(), 1);
        QCOMPARE(applied.last().overlay->kind, OverlayContent::Kind::cannotPlay);

        // Valid only until the holder replaces its session. The row that does so uses `holder` and
        // does not touch this pointer afterwards.
        auto *session = holder.session.get();
        // Most entries only emit a signal and change no value. That is enough, because the test
        // asks whether the signal is followed, not whether the state differs.
        const QHash<QString, std::function<void()>> changes{
            {QStringLiteral("state"),
             [session] {
                 Q_EMIT session->stateChanged();
             }},
            {QStringLiteral("player"),
             [session] {
                 Q_EMIT session->playerChanged();
             }},
            {QStringLiteral("skip offer"),
             [session] {
                 Q_EMIT session->skipOfferChanged();
             }},
            {QStringLiteral("remux tracks"),
             [session] {
                 Q_EMIT session->remuxTracksChanged();
             }},
            {QStringLiteral("remux indexes"),
             [session] {
                 Q_EMIT session->currentRemuxIndexesChanged();
             }},
            {QStringLiteral("track kinds"),
             [session] {
                 Q_EMIT session->trackKindsNeedingControlChanged();
             }},
            {QStringLiteral("direct indexes"),
             [session] {
                 Q_EMIT session->directTrackIndexesChanged();
             }},
            {QStringLiteral("audio map"),
             [session] {
                 Q_EMIT session->audioMapChanged();
             }},
            {QStringLiteral("ending"),
             [&model] {
                 // Starts the failing lookup from above, so this input changes the state as well
                 // and its overlay is checked at the end.
                 model.startLookup();
             }},
            {QStringLiteral("countdown"),
             [&model] {
                 Q_EMIT model.countdownChanged();
             }},
            {QStringLiteral("session replaced"),
             [&holder] {
                 holder.replace(idleSession(QStringLiteral("Second")));
             }},
        };
        changes.value(input)();
        QCoreApplication::processEvents();
        // One more state, no matter how many signals the change set off: they are merged into one
        // pass.
        QCOMPARE(applied.size(), 2);
        if (input == QStringLiteral("ending"))
            QCOMPARE(applied.last().overlay->kind, OverlayContent::Kind::lookupFailed);
        // A new count alone could come from the old data. The name "Second" proves that the state
        // was derived from the new session.
        if (input == QStringLiteral("session replaced"))
            QCOMPARE(applied.last().metadata.first().value, QStringLiteral("Second"));
    }
};

ZAVELO_TEST_GUILESS_MAIN(SignalBindingTest)

} // namespace tst_signalbinding

#include "tst_signalbinding.moc"
