// Where focus goes between the television root's sidebar and its content: the rail at launch, the request for the
// first or the last item, the drawer that keeps the sidebar collapsed while focus crosses over, and the account
// entry's hold while its overlay comes and goes.

#include "core/async/ManualClock.h"
#include "screens/window/tv/TvRootFocus.h"
#include "tests/support/TestMain.h"

#include <QTest>

#include <memory>

namespace tst_tvrootfocus
{

using namespace zavelo;
using namespace Qt::StringLiterals;
using Request = ui::ContentFocusRequest;

namespace
{

// One step of a script: u"focus:<id>"_s (empty: focus left the sidebar), u"honour"_s, u"choose"_s, u"account"_s,
// u"return:<id>"_s, u"dismiss"_s, u"cover"_s, u"uncover"_s, u"pagesLeft"_s, u"wait:<milliseconds>"_s.
void play(TvRootFocus &focus, ManualClock &clock, const QStringList &script)
{
    // The steps act on one object in order, so a step's effect depends on those before it.
    for (const QString &step : script) {
        // The text before the first colon is the verb and the rest the argument. A step without a
        // colon has an empty argument, as has "focus:", which is how a script says that focus left
        // the sidebar.
        const QString verb = step.section(u':', 0, 0);
        const QString argument = step.section(u':', 1);
        if (verb == u"focus")
            focus.setSidebarFocus(argument);
        else if (verb == u"honour")
            focus.contentHonoured();
        else if (verb == u"choose")
            focus.destinationChosen();
        else if (verb == u"account")
            focus.accountChosen();
        else if (verb == u"return")
            focus.returnToSidebar(argument);
        else if (verb == u"dismiss")
            focus.accountDismissed();
        else if (verb == u"cover" || verb == u"uncover")
            focus.setContentCovered(verb == u"cover");
        else if (verb == u"pagesLeft")
            focus.pagesLeft();
        else if (verb == u"wait")
            clock.advance(Duration::milliseconds(argument.toLongLong()));
        else
            QFAIL(qPrintable(u"unknown step "_s + step));
    }
}

} // namespace

class TvRootFocusTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A new object already has a request for the first item pending and the drawer held, before
    // anything took focus. The scripts in the rules table start from this state.
    void launch()
    {
        TvRootFocus focus;
        QCOMPARE(focus.sidebarFocus(), QString());
        QCOMPARE(focus.wantsContentFocus(), std::optional(Request::First));
        QVERIFY(focus.drawerHeld());
        QVERIFY(!focus.expanded());
        QVERIFY(!focus.accountHoldsFocus());
    }

    // A script that begins with "honour" first settles the launch request while focus is outside
    // the sidebar, which also frees the drawer. Without that step, the First request and the held
    // drawer are still in force when the next step runs.
    void rules_data()
    {
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QString>("sidebarFocus");
        QTest::addColumn<std::optional<Request>>("request");
        QTest::addColumn<bool>("held");
        QTest::addColumn<bool>("accountHolds");

        const std::optional<Request> none;
        const std::optional<Request> first = Request::First;
        const std::optional<Request> resume = Request::Resume;
        QTest::newRow("at launch the sidebar stays a rail when it takes focus")
            << QStringList{u"focus:home"_s} << u"home"_s << first << true << false;
        // Honouring clears the request but leaves the drawer held, because the sidebar has focus
        // at that moment; the next row does the same two steps the other way round.
        QTest::newRow("honoured while the sidebar has focus, the rail stays")
            << QStringList{u"focus:home"_s, u"honour"_s} << u"home"_s << none << true << false;
        QTest::newRow("honoured outside the sidebar, entering widens it")
            << QStringList{u"honour"_s, u"focus:home"_s} << u"home"_s << none << false << false;
        // Moving within the sidebar shows that the user is there on purpose, so both parts of the
        // launch state go at once.
        QTest::newRow("entry to entry releases the drawer and the pending request")
            << QStringList{u"focus:home"_s, u"focus:movies"_s} << u"movies"_s << none << false << false;
        QTest::newRow("leaving without a pending first asks to resume")
            << QStringList{u"honour"_s, u"focus:home"_s, u"focus:"_s} << u""_s << resume << false << false;
        // Leaving frees the drawer, but the pending First is not replaced by Resume.
        QTest::newRow("leaving with first pending keeps first")
            << QStringList{u"focus:home"_s, u"focus:"_s} << u""_s << first << false << false;
        // Here the request is already settled while the drawer is still held. Leaving only frees
        // the drawer, and no Resume follows, unlike the row that honours before entering.
        QTest::newRow("leaving while the drawer is held asks nothing")
            << QStringList{u"focus:home"_s, u"honour"_s, u"focus:"_s} << u""_s << none << false << false;
        QTest::newRow("leaving over covered content asks nothing")
            << QStringList{u"honour"_s, u"focus:home"_s, u"cover"_s, u"focus:"_s} << u""_s << none << false << false;
        QTest::newRow("choosing a destination asks first and holds the drawer")
            << QStringList{u"honour"_s, u"focus:home"_s, u"choose"_s} << u"home"_s << first << true << false;
        QTest::newRow("choosing the entry again while first is pending still holds")
            << QStringList{u"honour"_s, u"focus:home"_s, u"focus:"_s, u"focus:home"_s, u"choose"_s} << u"home"_s
            << first << true << false;
        // Starts from the launch state too, but unlike plain focus, returning drops the pending
        // First and frees the drawer in the same step.
        QTest::newRow("back from the content lands on the destination's entry, widened")
            << QStringList{u"return:movies"_s} << u"movies"_s << none << false << false;
        // The same exit without "account" would ask to resume. The hold suppresses that and itself
        // survives focus leaving the sidebar.
        QTest::newRow("the account hold occupies the content: leaving asks nothing")
            << QStringList{u"honour"_s, u"focus:account"_s, u"account"_s, u"focus:"_s} << u""_s << none << false
            << true;
        QTest::newRow("another entry taking focus lets go of the account")
            << QStringList{u"honour"_s, u"focus:account"_s, u"account"_s, u"focus:home"_s} << u"home"_s << none << false
            << false;
        // There is no "honour" in this script, so the request and the held drawer are simply the
        // launch state, which closing the overlay leaves alone.
        QTest::newRow("closing the overlay over the focused account entry lets go at once")
            << QStringList{u"focus:account"_s, u"account"_s, u"dismiss"_s} << u"account"_s << first << true << false;
        // Closing the overlay moves focus back to the account entry by itself. No time has passed
        // on the clock, so the hold is still on.
        QTest::newRow("closing the overlay with focus elsewhere puts focus on the entry, still marked")
            << QStringList{u"honour"_s, u"focus:account"_s, u"account"_s, u"focus:"_s, u"dismiss"_s} << u"account"_s
            << none << false << true;
        QTest::newRow("leaving the pushed pages asks the content to resume")
            << QStringList{u"honour"_s, u"pagesLeft"_s} << u""_s << resume << false << false;
        // "return" has put focus in the sidebar before the pages go, so the content must not ask
        // for it back.
        QTest::newRow("pages left on the way to the sidebar ask nothing")
            << QStringList{u"honour"_s, u"return:home"_s, u"pagesLeft"_s} << u"home"_s << none << false << false;
        // Choosing asks for First, leaving the sidebar keeps it, and leaving the pages must not
        // weaken it to Resume: the new destination starts at its first item.
        QTest::newRow("pages left for a new destination keep its first")
            << QStringList{u"honour"_s, u"focus:movies"_s, u"choose"_s, u"focus:"_s, u"pagesLeft"_s} << u""_s << first
            << false << false;
        QTest::newRow("focus still on the entry when the wait ends: the hold stays")
            << QStringList{u"honour"_s, u"focus:account"_s, u"account"_s, u"focus:"_s, u"dismiss"_s, u"wait:400"_s}
            << u"account"_s << none << false << true;
        // The second "focus:" takes focus away again after the overlay closed, and the hold is
        // dropped when the wait runs out. Together with the next row, which stops at 399
        // milliseconds, this pins the wait to 400.
        QTest::newRow("focus gone from the sidebar when the wait ends: the hold goes")
            << QStringList{u"honour"_s,
                           u"focus:account"_s,
                           u"account"_s,
                           u"focus:"_s,
                           u"dismiss"_s,
                           u"focus:"_s,
                           u"wait:400"_s}
            << u""_s << none << false << false;
        QTest::newRow("focus gone, but the wait not over yet") << QStringList{u"honour"_s,
                                                                              u"focus:account"_s,
                                                                              u"account"_s,
                                                                              u"focus:"_s,
                                                                              u"dismiss"_s,
                                                                              u"focus:"_s,
                                                                              u"wait:399"_s}
                                                               << u""_s << none << false << true;
    }
    void rules()
    {
        QFETCH(QStringList, script);
        QFETCH(QString, sidebarFocus);
        QFETCH(std::optional<Request>, request);
        QFETCH(bool, held);
        QFETCH(bool, accountHolds);

        // Declared before the focus object, so the clock is destroyed after it.
        ManualClock clock;
        TvRootFocus focus;
        // Has to come before the script, whose "dismiss" may start a wait that "wait" steps then
        // run out by hand.
        focus.setClock(clock);
        play(focus, clock, script);

        QCOMPARE(focus.sidebarFocus(), sidebarFocus);
        QCOMPARE(focus.wantsContentFocus(), request);
        QCOMPARE(focus.drawerHeld(), held);
        QCOMPARE(focus.accountHoldsFocus(), accountHolds);
        // Needs no column of its own: the sidebar is wide exactly when it has focus and the drawer
        // is not held. With focus on home and the drawer held it stays a rail.
        QCOMPARE(focus.expanded(), !sidebarFocus.isEmpty() && !held);
    }

    // The script ends with the overlay closed and focus gone, so the wait is still running when
    // the object is destroyed. There is nothing to compare: the test passes if running out the
    // wait does not touch the destroyed object.
    void accountWaitOutlivesTheRoot()
    {
        ManualClock clock;
        auto focus = std::make_unique<TvRootFocus>();
        focus->setClock(clock);
        play(*focus, clock, {u"honour"_s, u"focus:account"_s, u"account"_s, u"focus:"_s, u"dismiss"_s, u"focus:"_s});
        focus.reset();
        // Advances by the class's own hold time, so the wait falls due even if that length
        // changes.
        clock.advance(TvRootFocus::accountHold());
    }

    // QML reads the request as a QVariant. When none is pending the variant is invalid, which QML
    // sees as undefined, rather than one holding an empty optional.
    void requestForQml()
    {
        TvRootFocus focus;
        QCOMPARE(focus.wantsContentFocusValue(), QVariant::fromValue(Request::First));
        focus.contentHonoured();
        QVERIFY(!focus.wantsContentFocusValue().isValid());
    }
};

ZAVELO_TEST_GUILESS_MAIN(TvRootFocusTest)

} // namespace tst_tvrootfocus

#include "tst_tvrootfocus.moc"
