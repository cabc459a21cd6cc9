/*
 * Drives a TopShelfDelivery against a scripted application that supplies its state through
 * callbacks and logs the actions asked of it. receive() holds a link, and deliver() keeps it,
 * drops it or acts on it, depending on phase, splash and account. Acting dismisses covers,
 * supersedes plays, closes a showing player, settles positions for a play link, and then opens or
 * plays. A gate can suspend one awaited step, so that a test changes the state midway and reads
 * from the log which steps still followed.
 */
#include "screens/home/topshelf/runs/TopShelfDelivery.h"
#include "tests/support/ScriptedCall.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_topshelfdelivery
{

using namespace zavelo;
using Phase = TopShelfDelivery::Phase;
using Decision = TopShelfDelivery::Decision;

namespace
{

// Default account of both the links and the application, so the two match unless a test changes
// one.
const QString signedIn = QStringLiteral("acc-1");

// Builds the text through TopShelfLink itself, so the tests also rely on url() and parse()
// agreeing with each other.
QString linkText(TopShelfLink::Action action, const QString &itemID, const QString &account = signedIn)
{
    TopShelfLink link;
    link.action = action;
    link.itemID = itemID;
    link.account = account;
    return link.url().toString(QUrl::FullyEncoded);
}

/// The application as the delivery sees it, writing down what it was asked to do. The awaited action named by
/// `gated` waits until the test opens its gate.
struct ScriptedApplication {
    // The defaults describe an application ready to act on a link, so a test sets only what it
    // varies.
    Phase phase = Phase::ready;
    bool splashFinished = true;
    std::optional<QString> account = signedIn;
    bool playerShowing = false;
    // Lets closePlayer finish while the player remains showing.
    bool playerStaysUp = false;
    // Counts plays: supersedePlays raises it, and so does a test that stands in for a user
    // pressing play.
    qint64 playRequest = 0;
    qint64 browseRevision = 0;
    // Compared with the whole logged name, so a play would be gated as "play:film-1".
    QString gated;
    // Empty until the delivery reaches the gated action.
    std::optional<test::Call<bool>> gate;
    QStringList log;

    static Task<> awaited(ScriptedApplication *app, QString name)
    {
        // Logged before the wait, so a step during which the delivery is ended still appears in
        // the expected logs.
        app->log.append(name);
        if (app->gated == name) {
            app->gate.emplace(name);
            const bool opened = co_await *app->gate;
            Q_UNUSED(opened);
        }
        // Read after the gate opens, so a test can still decide during the wait whether the player
        // goes away.
        if (name == QLatin1String("closePlayer") && !app->playerStaysUp)
            app->playerShowing = false;
    }

    void openGate()
    {
        // Fails the test if the delivery never got as far as the gated action.
        QVERIFY(gate);
        gate->give(true);
    }

    // The callbacks are matched to the fields of Actions by position. Neighbours such as
    // playRequest and browseRevision have the same type, so swapping them would still compile.
    // They capture this, so the application has to outlive the delivery; the tests declare it
    // first.
    TopShelfDelivery::Actions actions()
    {
        return {
            [this] {
                return phase;
            },
            [this] {
                return splashFinished;
            },
            [this] {
                return account;
            },
            [this] {
                return playerShowing;
            },
            [this] {
                return playRequest;
            },
            [this] {
                return browseRevision;
            },
            [this] {
                return awaited(this, QStringLiteral("dismissCovers"));
            },
            [this] {
                log.append(QStringLiteral("supersedePlays"));
                // The raised count is the number of the link's own play. If playRequest starts at
                // 0 this returns 1, and a user play during a later wait makes it 2, which tells
                // the delivery that its play is outdated.
                return ++playRequest;
            },
            [this] {
                return awaited(this, QStringLiteral("closePlayer"));
            },
            [this] {
                return awaited(this, QStringLiteral("settleFlush"));
            },
            [this](const TopShelfLink &link) {
                log.append(QStringLiteral("open:") + link.itemID);
            },
            [this](const QString &itemID) {
                return awaited(this, QStringLiteral("play:") + itemID);
            },
        };
    }
};

} // namespace

class TopShelfDeliveryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decidesByPhaseSplashAndAccount_data()
    {
        QTest::addColumn<Phase>("phase");
        QTest::addColumn<bool>("splashFinished");
        QTest::addColumn<std::optional<QString>>("account");
        QTest::addColumn<Decision>("decision");
        const std::optional<QString> same = signedIn;
        const std::optional<QString> other = QStringLiteral("acc-2");
        const std::optional<QString> none;
        // The first three rows use the link's own account and a finished splash, so the phase
        // alone decides them.
        QTest::newRow("restoring holds") << Phase::restoring << true << same << Decision::hold;
        QTest::newRow("signed out drops") << Phase::signedOut << true << same << Decision::drop;
        QTest::newRow("offline drops") << Phase::offline << true << same << Decision::drop;
        // Uses the other account on purpose: while the splash is up the link is held, and the
        // account is judged only afterwards.
        QTest::newRow("splash still up holds") << Phase::ready << false << other << Decision::hold;
        QTest::newRow("nobody signed in drops") << Phase::ready << true << none << Decision::drop;
        QTest::newRow("the link's account acts") << Phase::ready << true << same << Decision::act;
        QTest::newRow("another account drops") << Phase::ready << true << other << Decision::drop;
    }

    void decidesByPhaseSplashAndAccount()
    {
        QFETCH(Phase, phase);
        QFETCH(bool, splashFinished);
        QFETCH(std::optional<QString>, account);
        QFETCH(Decision, decision);
        // Checks the static rule on plain values first; the second half checks that the member
        // overload reads the same values through the callbacks.
        QCOMPARE(TopShelfDelivery::decide(phase, splashFinished, signedIn, account), decision);

        ScriptedApplication app;
        app.phase = phase;
        app.splashFinished = splashFinished;
        app.account = account;
        const TopShelfDelivery delivery(app.actions());
        const auto link = TopShelfLink::parse(linkText(TopShelfLink::Action::open, QStringLiteral("film-1")));
        QVERIFY(link);
        QCOMPARE(delivery.decide(*link), decision);
    }

    void aLinkHeldWhileRestoringIsActedOnOnceTheSplashFinished()
    {
        ScriptedApplication app;
        app.phase = Phase::restoring;
        TopShelfDelivery delivery(app.actions());
        delivery.receive(linkText(TopShelfLink::Action::open, QStringLiteral("film-1")));
        QCOMPARE(delivery.generation(), 1);
        // A held link does not keep the task waiting: deliver() finishes at once and has to be
        // called again when the state changes.
        QVERIFY(delivery.deliver().isFinished());
        QVERIFY(delivery.held());

        app.phase = Phase::ready;
        app.splashFinished = false;
        QVERIFY(delivery.deliver().isFinished());
        QVERIFY(delivery.held());
        // Two deliveries have run by now, and neither may have touched the application.
        QVERIFY(app.log.isEmpty());

        app.splashFinished = true;
        QVERIFY(delivery.deliver().isFinished());
        QVERIFY(!delivery.held());
        QCOMPARE(
            app.log,
            QStringList(
                {QStringLiteral("dismissCovers"), QStringLiteral("supersedePlays"), QStringLiteral("open:film-1")}));
        // Delivering does not change the generation, which still counts the single receive().
        QCOMPARE(delivery.generation(), 1);
    }

    void aLinkForAnotherAccountIsDroppedForGood()
    {
        ScriptedApplication app;
        app.account = QStringLiteral("acc-2");
        TopShelfDelivery delivery(app.actions());
        delivery.receive(linkText(TopShelfLink::Action::play, QStringLiteral("film-1")));
        QVERIFY(delivery.deliver().isFinished());
        QVERIFY(!delivery.held());

        // The right account comes back, but the drop already cleared the link, so a further
        // delivery finds nothing to do.
        app.account = signedIn;
        QVERIFY(delivery.deliver().isFinished());
        QVERIFY(app.log.isEmpty());
    }

    void whatIsNoTopShelfLinkChangesNothing_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("web page") << QStringLiteral("https://jellyfin.org/docs/");
        // This row and the next each spoil one part of an otherwise complete link: first the host,
        // then the missing account.
        QTest::newRow("another host") << QStringLiteral("zavelo://elsewhere/open?item=film-1&kind=movie&account=acc-1");
        QTest::newRow("no account") << QStringLiteral("zavelo://top-shelf/open?item=film-1&kind=movie");
    }

    void whatIsNoTopShelfLinkChangesNothing()
    {
        QFETCH(QString, url);
        ScriptedApplication app;
        TopShelfDelivery delivery(app.actions());
        // A good link comes first, so the test shows that unusable text neither displaces the held
        // link nor raises the generation.
        delivery.receive(linkText(TopShelfLink::Action::open, QStringLiteral("film-1")));
        delivery.receive(url);
        QCOMPARE(delivery.generation(), 1);
        QVERIFY(delivery.held());
        QCOMPARE(delivery.held()->itemID, QStringLiteral("film-1"));
    }

    void invalidatingDropsTheHeldLink()
    {
        ScriptedApplication app;
        app.phase = Phase::restoring;
        TopShelfDelivery delivery(app.actions());
        delivery.receive(linkText(TopShelfLink::Action::open, QStringLiteral("film-1")));
        delivery.invalidate();
        QVERIFY(!delivery.held());
        // receive() made it 1 and invalidate() raised it to 2.
        QCOMPARE(delivery.generation(), 2);
        app.phase = Phase::ready;
        QVERIFY(delivery.deliver().isFinished());
        QVERIFY(app.log.isEmpty());
    }

    // Each row names the step to stop at, what happens during that stop, and the complete log
    // expected once the gate has opened. The log thus shows both the order of the steps and the
    // point at which the delivery gave up.
    void whatHappensWhileADeliveryWaits_data()
    {
        QTest::addColumn<TopShelfLink::Action>("action");
        QTest::addColumn<bool>("playerUp");
        QTest::addColumn<QString>("gated");
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QStringList>("log");
        const auto open = TopShelfLink::Action::open;
        const auto play = TopShelfLink::Action::play;
        const QString dismiss = QStringLiteral("dismissCovers");
        const QString supersede = QStringLiteral("supersedePlays");
        const QString close = QStringLiteral("closePlayer");
        const QString settle = QStringLiteral("settleFlush");
        const QString opened = QStringLiteral("open:film-1");
        const QString played = QStringLiteral("play:film-1");

        QTest::newRow("open link, nothing in the way")
            << open << false << dismiss << QString() << QStringList{dismiss, supersede, opened};
        // An open link closes the player but does not settle positions; settleFlush appears only
        // in the rows for play links.
        QTest::newRow("open link over a player")
            << open << true << close << QString() << QStringList{dismiss, supersede, close, opened};
        QTest::newRow("play link over a player")
            << play << true << settle << QString() << QStringList{dismiss, supersede, close, settle, played};
        // The browse revision changes during the first step, so the delivery ends before it
        // supersedes any play.
        QTest::newRow("navigation while covers go opens nothing")
            << open << false << dismiss << QStringLiteral("navigate") << QStringList{dismiss};
        QTest::newRow("navigation while the player closes opens nothing")
            << open << true << close << QStringLiteral("navigate") << QStringList{dismiss, supersede, close};
        // The play count goes from 0 to 1 by supersedePlays and to 2 by the user, so the link's
        // play stops before settleFlush.
        QTest::newRow("a user play while the player closes cancels the link's play")
            << play << true << close << QStringLiteral("user play") << QStringList{dismiss, supersede, close};
        QTest::newRow("a user play while positions settle cancels the link's play")
            << play << true << settle << QStringLiteral("user play") << QStringList{dismiss, supersede, close, settle};
        // Here the user play comes before supersedePlays: it makes the count 1, the link then
        // takes 2, and nothing newer follows, so the link plays. No player is showing, so
        // closePlayer is absent.
        QTest::newRow("a play asked for while covers go is outdated by the link")
            << play << false << dismiss << QStringLiteral("user play")
            << QStringList{dismiss, supersede, settle, played};
        QTest::newRow("a second link while covers go ends the first")
            << open << false << dismiss << QStringLiteral("second link") << QStringList{dismiss};
        QTest::newRow("a second link while positions settle ends the first")
            << play << true << settle << QStringLiteral("second link")
            << QStringList{dismiss, supersede, close, settle};
        QTest::newRow("signing out while covers go ends it")
            << open << false << dismiss << QStringLiteral("sign out") << QStringList{dismiss};
        // Positions are still settled after the failed close; only the play itself is withheld.
        QTest::newRow("a player that stays up stops the play")
            << play << true << close << QStringLiteral("player stays")
            << QStringList{dismiss, supersede, close, settle};
    }

    void whatHappensWhileADeliveryWaits()
    {
        QFETCH(TopShelfLink::Action, action);
        QFETCH(bool, playerUp);
        QFETCH(QString, gated);
        QFETCH(QString, meanwhile);
        QFETCH(QStringList, log);

        ScriptedApplication app;
        app.playerShowing = playerUp;
        app.gated = gated;
        TopShelfDelivery delivery(app.actions());
        delivery.receive(linkText(action, QStringLiteral("film-1")));
        const auto running = delivery.deliver();
        // Still running means that the gated step was reached.
        QVERIFY(!running.isFinished());
        // The link is taken out of the held place as soon as the delivery acts on it, which leaves
        // room for a second link to arrive during the wait.
        QVERIFY(!delivery.held());

        if (meanwhile == QLatin1String("navigate"))
            ++app.browseRevision;
        else if (meanwhile == QLatin1String("user play"))
            ++app.playRequest;
        else if (meanwhile == QLatin1String("second link"))
            delivery.receive(linkText(TopShelfLink::Action::open, QStringLiteral("film-2")));
        else if (meanwhile == QLatin1String("sign out"))
            app.phase = Phase::signedOut;
        else if (meanwhile == QLatin1String("player stays"))
            app.playerStaysUp = true;
        // Opening the gate resumes the delivery within this call, so the task can be checked on
        // the next line without an event loop.
        app.openGate();
        QVERIFY(running.isFinished());
        QCOMPARE(app.log, log);

        if (meanwhile != QLatin1String("second link"))
            return;
        // The second link waited for a delivery of its own.
        QVERIFY(delivery.held());
        // Without a gate the second delivery runs straight through, and the cleared log can only
        // contain its steps.
        app.gated.clear();
        app.log.clear();
        QVERIFY(delivery.deliver().isFinished());
        // The second link asks to open even in the row whose first link asked to play, so both
        // rows end in the same entry.
        QCOMPARE(app.log.last(), QStringLiteral("open:film-2"));
    }
};

ZAVELO_TEST_GUILESS_MAIN(TopShelfDeliveryTest)

} // namespace tst_topshelfdelivery

#include "tst_topshelfdelivery.moc"
