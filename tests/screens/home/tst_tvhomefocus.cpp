// Where focus lands on the television Home page: the target of a request for the first or the last focused card,
// how each phase takes a request, a target on another band that waits for its band and then lands, and the band
// that follows focus.

#include "screens/home/views/tv/TvHomeFocus.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_tvhomefocus
{

using namespace zavelo;
using namespace Qt::StringLiterals;
using TvHomeFocus::Page;
using Phase = HomePages::Phase;
using Request = ui::ContentFocusRequest;
using Key = std::optional<QString>;

namespace
{

// Card keys begin with the id of their band. The order matters: "continue" comes first, so its
// first card is the general fallback, and "latest" has one card, which is therefore also its
// first.
const QList<Page> bands{{u"continue"_s, {u"continue/a"_s, u"continue/b"_s}},
                        {u"whatsOn"_s, {u"whatsOn/1"_s, u"whatsOn/2"_s}},
                        {u"latest"_s, {u"latest/x"_s}}};

} // namespace

// Covers focus decisions as functions over a state that the caller keeps. lastFocus and lastBand
// remember where focus was, bandShelf is the current band, stagedKey is a target waiting to
// arrive, and reveal counts row resets per band. apply() changes that state and reports which key
// to focus now and whether the request is finished.
class HomeFocusTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The fallback runs from the remembered card to the first card of its band, then to the first
    // card of the first band. Without restore, the first two steps are skipped.
    void target_data()
    {
        QTest::addColumn<bool>("restore");
        QTest::addColumn<QList<Page>>("pages");
        QTest::addColumn<Key>("current");
        QTest::addColumn<Key>("lastPage");
        QTest::addColumn<Key>("expected");

        QTest::newRow("first: the first card of the first band")
            << false << bands << Key(u"whatsOn/2"_s) << Key(u"whatsOn"_s) << Key(u"continue/a"_s);
        // The card is on whatsOn although the remembered band is latest; a card that still exists
        // wins over the band.
        QTest::newRow("restore: the card that still exists")
            << true << bands << Key(u"whatsOn/2"_s) << Key(u"latest"_s) << Key(u"whatsOn/2"_s);
        // The band is used only because whatsOn/9 is no longer in any page.
        QTest::newRow("restore: a gone card gives its band's first card")
            << true << bands << Key(u"whatsOn/9"_s) << Key(u"whatsOn"_s) << Key(u"whatsOn/1"_s);
        QTest::newRow("restore: a gone band gives the first card")
            << true << bands << Key(u"gone/1"_s) << Key(u"gone"_s) << Key(u"continue/a"_s);
        QTest::newRow("restore: nothing remembered gives the first card")
            << true << bands << Key() << Key() << Key(u"continue/a"_s);
        // A band that exists but holds no cards must not end the search; it falls through to the
        // first band.
        QTest::newRow("restore: an empty remembered band gives the first card")
            << true << QList<Page>{{u"continue"_s, {u"continue/a"_s}}, {u"whatsOn"_s, {}}} << Key() << Key(u"whatsOn"_s)
            << Key(u"continue/a"_s);
        QTest::newRow("no pages: nowhere") << false << QList<Page>{} << Key() << Key() << Key();
        // Only the first page is tried, so latest/x is not offered even though it exists.
        QTest::newRow("a first page without cards: nowhere")
            << false << QList<Page>{{u"whatsOn"_s, {}}, {u"latest"_s, {u"latest/x"_s}}} << Key() << Key() << Key();
    }
    void target()
    {
        QFETCH(bool, restore);
        QFETCH(QList<Page>, pages);
        QFETCH(Key, current);
        QFETCH(Key, lastPage);
        QFETCH(Key, expected);

        QCOMPARE(TvHomeFocus::target(restore, pages, current, lastPage), expected);
    }

    // An empty "lands" has two meanings, told apart by "finished": false leaves the request
    // pending so it can be applied again, true drops it. "arriving" is the key that has just
    // become available, and "before" and "after" are the state around the call.
    void apply_data()
    {
        QTest::addColumn<Request>("request");
        QTest::addColumn<Phase>("phase");
        QTest::addColumn<bool>("hasShelves");
        QTest::addColumn<bool>("settled");
        QTest::addColumn<bool>("sidebar");
        QTest::addColumn<Key>("focused");
        QTest::addColumn<TvHomeFocus::State>("before");
        QTest::addColumn<Key>("arriving");
        QTest::addColumn<Key>("lands");
        QTest::addColumn<bool>("finished");
        QTest::addColumn<TvHomeFocus::State>("after");

        // Nothing remembered, staged or revealed, and no current band.
        const TvHomeFocus::State fresh;
        // Builds a state that remembers a card and its band, with the current band given
        // separately so that the two can differ.
        const auto remembering = [](Key key, Key band, Key current = Key()) {
            TvHomeFocus::State state;
            state.lastFocus = key;
            state.lastBand = band;
            state.bandShelf = current;
            return state;
        };
        // A reveal of 0 adds no entry, because the maps are compared whole and a stored zero would
        // differ from a missing one. A nonzero count needs a band, since the band is dereferenced.
        const auto staged = [](Key key, Key band, int reveal = 0) {
            TvHomeFocus::State state;
            state.stagedKey = key;
            state.bandShelf = band;
            if (reveal)
                state.reveal.insert(*band, reveal);
            return state;
        };

        // Going back to loading clears the staged key but keeps the band; the request itself
        // survives until there is something to focus.
        QTest::newRow("first while loading waits") << Request::First << Phase::loading << false << false << false
                                                   << Key() << staged(u"continue/a"_s, Key(u"continue"_s)) << Key()
                                                   << Key() << false << staged(Key(), Key(u"continue"_s));
        // Unlike First, a resume does not wait for loading to end: it finishes without focusing
        // anything.
        QTest::newRow("resume while loading is dropped") << Request::Resume << Phase::loading << false << false << false
                                                         << Key() << fresh << Key() << Key() << true << fresh;
        QTest::newRow("first before any shelf has settled waits")
            << Request::First << Phase::shelves << false << false << false << Key() << fresh << Key() << Key() << false
            << fresh;
        // No band is current yet, so focus cannot land in this call. The target is staged, its
        // band becomes current and the reset count goes from none to 1.
        QTest::newRow("first on the bands: the band moves and its row resets first")
            << Request::First << Phase::shelves << true << true << false << Key() << fresh << Key() << Key() << false
            << staged(u"continue/a"_s, Key(u"continue"_s), 1);
        // A count is already there from an earlier reset. It must rise from 1 to 2, since setting
        // it to 1 again would look like no change.
        TvHomeFocus::State revealedBefore;
        revealedBefore.bandShelf = u"latest"_s;
        revealedBefore.reveal.insert(u"continue"_s, 1);
        QTest::newRow("each new staging of a band's first card resets its row again")
            << Request::First << Phase::shelves << true << true << false << Key() << revealedBefore << Key() << Key()
            << false << staged(u"continue/a"_s, Key(u"continue"_s), 2);
        // The arriving key matches the staged one, so focus lands and the staged key is cleared.
        // The band and the count stay, as landing is not another reset.
        QTest::newRow("staged, then its key arrives: lands")
            << Request::First << Phase::shelves << true << true << false << Key()
            << staged(u"continue/a"_s, Key(u"continue"_s), 1) << Key(u"continue/a"_s) << Key(u"continue/a"_s) << true
            << staged(Key(), Key(u"continue"_s), 1);
        // The request is applied again while its target is still on the way. The count stays at 1,
        // so repeated calls do not keep resetting the row.
        QTest::newRow("staged, another key arriving changes nothing")
            << Request::First << Phase::shelves << true << true << false << Key()
            << staged(u"continue/a"_s, Key(u"continue"_s), 1) << Key(u"whatsOn/1"_s) << Key() << false
            << staged(u"continue/a"_s, Key(u"continue"_s), 1);
        // Focus is already where it should be, so the request finishes without staging, even with
        // no current band and the sidebar flag set.
        QTest::newRow("focus already on the target lands")
            << Request::First << Phase::shelves << true << true << true << Key(u"continue/a"_s) << fresh << Key()
            << Key(u"continue/a"_s) << true << fresh;
        // The remembered card is on whatsOn while the current band is continue. With the sidebar
        // not focused, the resume lands directly and leaves bandShelf alone.
        QTest::newRow("resume inside a band lands at once")
            << Request::Resume << Phase::shelves << true << true << false << Key()
            << remembering(u"whatsOn/2"_s, u"whatsOn"_s, u"continue"_s) << Key() << Key(u"whatsOn/2"_s) << true
            << remembering(u"whatsOn/2"_s, u"whatsOn"_s, u"continue"_s);
        // The sidebar has focus, but the card's band is already current, so there is nothing to
        // wait for.
        QTest::newRow("resume inside the current band with the sidebar focused lands")
            << Request::Resume << Phase::shelves << true << true << true << Key()
            << remembering(u"whatsOn/2"_s, u"whatsOn"_s, u"whatsOn"_s) << Key() << Key(u"whatsOn/2"_s) << true
            << remembering(u"whatsOn/2"_s, u"whatsOn"_s, u"whatsOn"_s);
        // Expected result of the row below: the band moves and the card is staged, but no reset is
        // counted, because whatsOn/2 is not the first card of its band.
        TvHomeFocus::State movedBand = remembering(u"whatsOn/2"_s, u"whatsOn"_s, u"whatsOn"_s);
        movedBand.stagedKey = u"whatsOn/2"_s;
        QTest::newRow("resume on another band with the sidebar focused moves the band first")
            << Request::Resume << Phase::shelves << true << true << true << Key()
            << remembering(u"whatsOn/2"_s, u"whatsOn"_s, u"continue"_s) << Key() << Key() << false << movedBand;
        // The gone whatsOn/9 is replaced by whatsOn/1. Its band is already current, yet the target
        // is staged and not focused, because falling back to a first card resets the row.
        TvHomeFocus::State revealed = remembering(u"whatsOn/9"_s, u"whatsOn"_s, u"whatsOn"_s);
        revealed.stagedKey = u"whatsOn/1"_s;
        revealed.reveal.insert(u"whatsOn"_s, 1);
        QTest::newRow("resume to a gone card: its band's first card, row reset")
            << Request::Resume << Phase::shelves << true << true << false << Key()
            << remembering(u"whatsOn/9"_s, u"whatsOn"_s, u"whatsOn"_s) << Key() << Key() << false << revealed;
        // Both readiness flags are false, which makes First wait in the same phase; a resume with
        // a remembered card lands regardless.
        QTest::newRow("resume on the bands before any shelf settled still goes there")
            << Request::Resume << Phase::shelves << false << false << false << Key()
            << remembering(u"continue/b"_s, u"continue"_s) << Key() << Key(u"continue/b"_s) << true
            << remembering(u"continue/b"_s, u"continue"_s);
        // Until the shelves have settled, the failure may still pass, so First stays pending and
        // no notice is focused.
        QTest::newRow("unreachable before settling: first waits")
            << Request::First << Phase::unreachable << false << false << false << Key() << fresh << Key() << Key()
            << false << fresh;
        QTest::newRow("unreachable before settling: resume is dropped")
            << Request::Resume << Phase::unreachable << false << false << false << Key() << fresh << Key() << Key()
            << true << fresh;
        // "settled" is the one input that differs from the waiting row above; it turns the wait
        // into landing on the notice.
        QTest::newRow("unreachable once settled: the retry button")
            << Request::First << Phase::unreachable << false << true << false << Key() << fresh << Key()
            << Key(u"notice"_s) << true << fresh;
        QTest::newRow("unreachable once settled: resume too")
            << Request::Resume << Phase::unreachable << false << true << false << Key() << fresh << Key()
            << Key(u"notice"_s) << true << fresh;
        // With no shelves the target is a fixed key and not a card from the bands, so nothing is
        // staged and the state is unchanged.
        QTest::newRow("empty server: the first library button")
            << Request::First << Phase::empty << false << true << true << Key() << fresh << Key() << Key(u"library-0"_s)
            << true << fresh;
        QTest::newRow("empty server: resume too") << Request::Resume << Phase::empty << false << true << false << Key()
                                                  << fresh << Key() << Key(u"library-0"_s) << true << fresh;
        // Settled or not, this phase gives First nothing to land on, so the request stays pending.
        QTest::newRow("no video libraries: first waits") << Request::First << Phase::noLibraries << false << true
                                                         << false << Key() << fresh << Key() << Key() << false << fresh;
    }
    void apply()
    {
        QFETCH(Request, request);
        QFETCH(Phase, phase);
        QFETCH(bool, hasShelves);
        QFETCH(bool, settled);
        QFETCH(bool, sidebar);
        QFETCH(Key, focused);
        QFETCH(TvHomeFocus::State, before);
        QFETCH(Key, arriving);
        QFETCH(Key, lands);
        QFETCH(bool, finished);
        QFETCH(TvHomeFocus::State, after);

        TvHomeFocus::State state = before;
        // Every row gets the same three bands, even those whose phase shows no shelves, so the
        // phase and flags must decide by themselves when cards are not to be used.
        const TvHomeFocus::Inputs inputs{phase, hasShelves, settled, bands, focused, sidebar};
        const auto outcome = TvHomeFocus::apply(state, request, inputs, arriving);
        QCOMPARE(outcome.focus, lands);
        QCOMPARE(outcome.finished, finished);
        // The three fields that staging and landing change are compared one by one; the remembered
        // focus and band are left out of the comparison.
        QCOMPARE(state.stagedKey, after.stagedKey);
        QCOMPARE(state.bandShelf, after.bandShelf);
        QCOMPARE(state.reveal, after.reveal);
    }

    void stagingThenLanding()
    {
        // The page applies the request again with the staged key once the band has moved.
        TvHomeFocus::State state;
        state.bandShelf = u"continue"_s;
        // The same inputs serve both calls, so the state and the arriving key are all that
        // separates staging from landing.
        const TvHomeFocus::Inputs inputs{Phase::shelves, true, true, bands, Key(), true};
        state.lastFocus = u"latest/x"_s;
        state.lastBand = u"latest"_s;
        // No key is passed as arriving, so this first call can only move the band from continue to
        // latest and stage the card.
        const auto staging = TvHomeFocus::apply(state, Request::Resume, inputs);
        QVERIFY(!staging.finished);
        QCOMPARE(state.bandShelf, Key(u"latest"_s));
        // latest/x is the first card of its band, so a resume to it counts a reset even though the
        // card is not gone.
        QCOMPARE(state.reveal.value(u"latest"_s), 1);
        // Hands the staged key back as the arriving one, which completes the request.
        const auto landing = TvHomeFocus::apply(state, Request::Resume, inputs, state.stagedKey);
        QCOMPARE(landing, (TvHomeFocus::Outcome{Key(u"latest/x"_s), true}));
        QCOMPARE(state.stagedKey, Key());
        // Still 1: landing must not count a second reset.
        QCOMPARE(state.reveal.value(u"latest"_s), 1);
    }

    // Without a request, apply() must leave the state untouched, even when the bands are ready and
    // a first card could be focused.
    void noRequest()
    {
        TvHomeFocus::State state;
        const TvHomeFocus::Inputs inputs{Phase::shelves, true, true, bands, Key(), false};
        QCOMPARE(TvHomeFocus::apply(state, std::nullopt, inputs), TvHomeFocus::Outcome{});
        QCOMPARE(state, TvHomeFocus::State{});
    }

    // An empty focusedKey selects the check against a changed page list; any other key selects
    // following the focus.
    void bandTracking_data()
    {
        QTest::addColumn<Key>("band");
        QTest::addColumn<QString>("focusedKey");
        QTest::addColumn<QList<Page>>("pages");
        QTest::addColumn<Key>("expected");

        QTest::newRow("a card on another band moves the band")
            << Key(u"continue"_s) << u"latest/x"_s << bands << Key(u"latest"_s);
        // A key outside the pages, such as a button elsewhere, must not clear the band or send it
        // back to the first.
        QTest::newRow("a key no page holds leaves the band")
            << Key(u"continue"_s) << u"gone/1"_s << bands << Key(u"continue"_s);
        // The current band has vanished from the pages, so the first page replaces it.
        QTest::newRow("a page list without the band: the first page")
            << Key(u"gone"_s) << QString() << bands << Key(u"continue"_s);
        QTest::newRow("a page list that keeps the band") << Key(u"latest"_s) << QString() << bands << Key(u"latest"_s);
        // With no first page to fall back on, the band is cleared instead of keeping an id that no
        // longer exists.
        QTest::newRow("no pages: no band") << Key(u"latest"_s) << QString() << QList<Page>{} << Key();
    }
    void bandTracking()
    {
        QFETCH(Key, band);
        QFETCH(QString, focusedKey);
        QFETCH(QList<Page>, pages);
        QFETCH(Key, expected);

        TvHomeFocus::State state;
        state.bandShelf = band;
        // keepBand() repairs the band after the pages change, while follow() moves it to the page
        // that holds the focused card.
        if (focusedKey.isEmpty())
            TvHomeFocus::keepBand(state, pages);
        else
            TvHomeFocus::follow(state, pages, focusedKey);
        QCOMPARE(state.bandShelf, expected);
    }

    void leavingRemembersTheBand()
    {
        TvHomeFocus::State state;
        // leave() is given no pages, so the band is brought up to date by follow() first, as
        // happens when focus moves on the page.
        TvHomeFocus::follow(state, bands, u"whatsOn/2"_s);
        TvHomeFocus::leave(state, u"whatsOn/2"_s);
        // This pair is what a later resume starts from: the card if it still exists, otherwise its
        // band.
        QCOMPARE(state.lastFocus, Key(u"whatsOn/2"_s));
        QCOMPARE(state.lastBand, Key(u"whatsOn"_s));
    }
};

ZAVELO_TEST_GUILESS_MAIN(HomeFocusTest)

} // namespace tst_tvhomefocus

#include "tst_tvhomefocus.moc"
