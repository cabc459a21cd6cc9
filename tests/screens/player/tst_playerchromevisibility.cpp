/*
 * Checks when the player's chrome shows and where the things laid over the picture go. The
 * visibility rules are a state machine fed one event at a time; it never waits itself but returns
 * the number of a timer to arm, and the test plays the timer by sending that number back. The
 * placement tests compare sizes worked out from a window, a theme and an optional hinge, for the
 * message panel, the next episode card and the skip button.
 */
#include "screens/player/PlayerChromeVisibility.h"
#include "screens/player/SkipLayerArrangement.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_playerchromevisibility
{

using namespace zavelo;

namespace
{

using Chrome = PlayerChromeVisibility;
using Event = Chrome::Event;
using EK = Event::Kind;
using Arrangement = ui::ZaveloFold::Arrangement;
using WidthClass = ui::ZaveloLayout::WidthClass;

/// A desktop-preset window of 1000 by 800 points, with a hinge or without.
ui::ZaveloLayout window(std::optional<ui::ZaveloFold> fold)
{
    // The expected frames below are worked out from this size, so a change here means new numbers
    // in the hinge rows.
    return ui::ZaveloLayout(1000, 800, fold, ui::ZaveloTheme::desktop());
}

/// One event and what it must do: the timer it asks for (-1: none) and whether the chrome shows after it. A
/// `hideDue` row fires the timer armed by the row given in `generation`.
struct Step {
    Event event;
    // This is the number of the timer, its generation, and not a length of time. The same number
    // comes back in hideDue.
    int armsTimer;
    bool shows;
};

Step step(EK kind, int armsTimer, bool shows)
{
    return Step{Event::of(kind), armsTimer, shows};
}

Step due(int generation, bool shows)
{
    return Step{Event::hideDue(generation), -1, shows};
}

} // namespace

class PlayerChromeVisibilityTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rules_data()
    {
        QTest::addColumn<QList<Step>>("steps");

        QTest::newRow("start shows and arms one hide")
            << QList<Step>{step(EK::playbackStarted, 1, true), due(1, false)};
        // Numbers are used up by cancelling as well as by arming: start takes 1, the tap that
        // hides takes 2 without a timer, and the next tap arms 3. Timer 1 firing late no longer
        // matches and must not hide the chrome that the second tap brought back.
        QTest::newRow("a tap before the hide hides at once; the old timer is harmless")
            << QList<Step>{step(EK::playbackStarted, 1, true),
                           step(EK::tapped, -1, false),
                           due(1, false),
                           step(EK::tapped, 3, true),
                           due(1, true),
                           due(3, false)};
        // Opening the menu moves the generation to 2 without arming a timer. Even a hide with the
        // matching number 2 must leave the chrome up while the menu is open.
        QTest::newRow("a due hide waits for the menu; closing it re-arms")
            << QList<Step>{step(EK::playbackStarted, 1, true),
                           step(EK::menuOpened, -1, true),
                           due(2, true),
                           step(EK::menuClosed, 3, true),
                           due(3, false)};
        QTest::newRow("taps change nothing with the menu open or a screen reader")
            << QList<Step>{step(EK::playbackStarted, 1, true),
                           step(EK::menuOpened, -1, true),
                           step(EK::tapped, -1, true),
                           step(EK::menuClosed, 3, true),
                           Step{Event::voiceOver(true), -1, true},
                           step(EK::tapped, -1, true),
                           due(3, true)};
        // Two things hold while paused: no timer is armed, and a tap does not hide the chrome. The
        // pause itself uses number 2, so resuming arms 3.
        QTest::newRow("pausing shows without a timer; resuming arms one")
            << QList<Step>{step(EK::playbackStarted, 1, true),
                           due(1, false),
                           step(EK::playbackStopped, -1, true),
                           step(EK::tapped, -1, true),
                           step(EK::playbackStarted, 3, true),
                           due(3, false)};
        QTest::newRow("picture in picture hides whatever holds, then the state before returns")
            << QList<Step>{step(EK::playbackStopped, -1, true),
                           Step{Event::pictureInPicture(true), -1, false},
                           Step{Event::pictureInPicture(false), -1, true}};
        QTest::newRow("activity while playing holds again") << QList<Step>{step(EK::playbackStarted, 1, true),
                                                                           due(1, false),
                                                                           step(EK::activity, 2, true),
                                                                           step(EK::activity, 3, true),
                                                                           due(2, true),
                                                                           due(3, false)};
        // Events without effect use no number either: after two of them the first start still arms
        // 1. The second start returns no timer because the first one is still running.
        QTest::newRow("activity, a second start and a closed menu do nothing while paused")
            << QList<Step>{step(EK::activity, -1, true),
                           step(EK::menuClosed, -1, true),
                           step(EK::playbackStarted, 1, true),
                           step(EK::playbackStarted, -1, true)};
    }
    void rules()
    {
        QFETCH(QList<Step>, steps);
        Chrome chrome;
        for (qsizetype i = 0; i < steps.size(); ++i) {
            // The result is empty when no timer is needed; value_or turns that into the -1 of the
            // rows. The step number in the messages tells which event of a sequence failed.
            const auto armed = chrome.apply(steps[i].event);
            QVERIFY2(armed.value_or(-1) == steps[i].armsTimer, qPrintable(QStringLiteral("timer at step %1").arg(i)));
            QVERIFY2(chrome.showsChrome() == steps[i].shows, qPrintable(QStringLiteral("chrome at step %1").arg(i)));
        }
    }

    // With the metrics 24, 20 and 56 the top is 56 + 20 = 76 less the safe inset, but at least 20.
    // An inset of 30 gives 46; one of 80 would give -4, so 20 is used.
    void cardPaddingClearsTheTopBar_data()
    {
        QTest::addColumn<double>("topSafeInset");
        QTest::addColumn<double>("top");
        QTest::newRow("no safe area: below the top bar") << 0.0 << 76.0;
        QTest::newRow("a safe area that covers part of the bar") << 30.0 << 46.0;
        QTest::newRow("a safe area past the bar: the screen margin") << 80.0 << 20.0;
    }
    void cardPaddingClearsTheTopBar()
    {
        QFETCH(double, topSafeInset);
        QFETCH(double, top);
        const NextEpisodeCardPlacement::Metrics metrics{24, 20, 56};
        QCOMPARE(NextEpisodeCardPlacement::padding(metrics, topSafeInset),
                 (NextEpisodeCardPlacement::Padding{24, 24, top, 20}));
    }

    // The panel and the card go inside the region after the hinge, 30 points off its edges, laid out as that region
    // (a panel as a wide one); without a hinge the panel stays put and the card is padded below the top bar; a
    // region too small for the inset leaves both where their overlay puts them, the card unpadded.
    void overlaysTakeTheRegionAfterTheHinge_data()
    {
        QTest::addColumn<std::optional<ui::ZaveloFold>>("fold");
        QTest::addColumn<bool>("inRegion");
        QTest::addColumn<QRectF>("frame");
        QTest::addColumn<QSizeF>("regionSize");
        QTest::addColumn<WidthClass>("cardWidthClass");
        QTest::addColumn<NextEpisodeCardPlacement::Padding>("cardPadding");
        const NextEpisodeCardPlacement::Padding none;
        // The hinge covers 492 to 508, which leaves a region 492 wide. Taking 30 off each edge
        // gives x = 538, a width of 432 and a height of 740.
        QTest::newRow("side by side: the region right of the hinge, narrow")
            << std::optional(ui::ZaveloFold{Arrangement::sideBySide, 492, 16}) << true << QRectF(538, 30, 432, 740)
            << QSizeF(492, 800) << WidthClass::narrow << none;
        // The hinge ends at 390 + 20 = 410 and leaves 390 below it. With the inset the frame
        // starts at y = 440 and is 330 high.
        QTest::newRow("stacked: the region below the hinge, wide")
            << std::optional(ui::ZaveloFold{Arrangement::stacked, 390, 20}) << true << QRectF(30, 440, 940, 330)
            << QSizeF(1000, 390) << WidthClass::wide << none;
        QTest::newRow("no hinge: the card padded under the top bar")
            << std::optional<ui::ZaveloFold>() << false << QRectF() << QSizeF() << WidthClass::narrow
            << NextEpisodeCardPlacement::Padding{16, 16, 92, 16};
        // The region starts at 946 and is 54 wide, less than the 60 that two insets need. The card
        // gets no padding here, unlike in the row without a hinge, although neither is placed in a
        // region.
        QTest::newRow("a region thinner than the inset: left in place")
            << std::optional(ui::ZaveloFold{Arrangement::sideBySide, 930, 16}) << false << QRectF() << QSizeF()
            << WidthClass::narrow << none;
    }
    void overlaysTakeTheRegionAfterTheHinge()
    {
        QFETCH(std::optional<ui::ZaveloFold>, fold);
        QFETCH(bool, inRegion);
        QFETCH(QRectF, frame);
        QFETCH(QSizeF, regionSize);
        QFETCH(WidthClass, cardWidthClass);
        QFETCH(NextEpisodeCardPlacement::Padding, cardPadding);
        const auto theme = ui::ZaveloTheme::desktop();

        const auto panel = PlayerRegionPlacement::of(window(fold), theme, true);
        QCOMPARE(panel.inRegion, inRegion);
        const auto card = NextEpisodeCardPlacement::place(window(fold), theme);
        QCOMPARE(card.region.inRegion, inRegion);
        QCOMPARE(card.edges, cardPadding);
        // Outside a region the frame and size columns are only empty fillers, so the checks below
        // would compare nothing of use.
        if (!inRegion)
            return;
        QCOMPARE(panel.frame, frame);
        QCOMPARE(card.region.frame, frame);
        // The layout describes the whole region, 492 by 800 in the first row, and not the inset
        // frame of 432 by 740.
        QCOMPARE(QSizeF(panel.layout.width, panel.layout.height), regionSize);
        QCOMPARE(QSizeF(card.region.layout.width, card.region.layout.height), regionSize);
        QCOMPARE(panel.layout.widthClass, WidthClass::wide);
        QCOMPARE(card.region.layout.widthClass, cardWidthClass);
        // The region's layout must not carry the hinge on, or content inside it would make room
        // for the same hinge a second time.
        QCOMPARE(card.region.layout.fold, std::optional<ui::ZaveloFold>());
    }

    // The controls clear the player's own bar by the inset for the text size and the hinge; at the trailing edge
    // a short window without a hinge keeps none, and only a short window with a hinge stacks them.
    void skipControlsInsets_data()
    {
        // In the expected values the third member marks a short window and the fourth stacked
        // controls. A short window without a hinge sets only the third.
        QTest::addColumn<bool>("foldable");
        QTest::addColumn<bool>("accessible");
        QTest::addColumn<double>("height");
        QTest::addColumn<SkipLayerArrangement>("expected");
        QTest::newRow("plain window") << false << false << 800.0 << SkipLayerArrangement{133, 10, false, false};
        QTest::newRow("plain window, accessibility size")
            << false << true << 800.0 << SkipLayerArrangement{145, 10, false, false};
        QTest::newRow("plain window, short") << false << false << 499.0 << SkipLayerArrangement{133, 0, true, false};
        QTest::newRow("plain window, short, accessibility size")
            << false << true << 499.0 << SkipLayerArrangement{145, 0, true, false};
        QTest::newRow("hinge") << true << false << 800.0 << SkipLayerArrangement{150, 24, false, false};
        QTest::newRow("hinge, accessibility size")
            << true << true << 800.0 << SkipLayerArrangement{154, 24, false, false};
        QTest::newRow("hinge, short: stacked") << true << false << 499.0 << SkipLayerArrangement{150, 38, true, true};
        QTest::newRow("hinge, short, accessibility size: stacked")
            << true << true << 499.0 << SkipLayerArrangement{154, 38, true, true};
        // The limit itself is not short: 499 counts as short and 500 does not.
        QTest::newRow("hinge, exactly the inline-title height: not short")
            << true << false << 500.0 << SkipLayerArrangement{150, 24, false, false};
        // A height of 0 is below the limit, yet it must not count as short, or the controls would
        // stack until the first real measurement.
        QTest::newRow("hinge, not measured yet: not short")
            << true << false << 0.0 << SkipLayerArrangement{150, 24, false, false};
    }
    void skipControlsInsets()
    {
        QFETCH(bool, foldable);
        QFETCH(bool, accessible);
        QFETCH(double, height);
        QFETCH(SkipLayerArrangement, expected);
        const auto theme = ui::ZaveloTheme::desktop();
        // The layout has no fold even in the hinge rows. The arrangement must go by the foldable
        // argument, which the caller passes separately.
        const ui::ZaveloLayout layout(1000, height, std::nullopt, theme);
        QCOMPARE(SkipLayerArrangement::of(layout, theme, accessible, foldable), expected);
    }

    // The skip button keeps to the region after a hinge and, on a short window, clear of the transport in the
    // middle; beside the tracks button it gives way to it, above it it has the controls' whole width. Stacked, its
    // title may take a second line rather than shrink.
    void skipButtonRoom_data()
    {
        QTest::addColumn<std::optional<ui::ZaveloFold>>("fold");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("tracksWidth");
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("lines");
        QTest::addColumn<double>("minScale");
        const std::optional<ui::ZaveloFold> none;
        // The hinge is 20 thick, so a start of 700 leaves a region of 1000 - 720 = 280, and a
        // start of 900 leaves one of 80.
        const auto sideBySide = [](double start) {
            return std::optional(ui::ZaveloFold{Arrangement::sideBySide, start, 20});
        };
        QTest::newRow("plain window: no limit") << none << 800.0 << 44.0 << ui::unbounded << 1 << 0.8;
        // 1000 less 686 for the transport leaves 314, and the tracks button with the space beside
        // it takes 60 more, so the skip button gets 254.
        QTest::newRow("plain short window: clear of the transport, beside the tracks")
            << none << 499.0 << 44.0 << 1000 - (178 + 500 + 8) - (44.0 + 16) << 1 << 0.8;
        QTest::newRow("hinge: the region after it, beside the tracks")
            << sideBySide(700) << 800.0 << 44.0 << 280 - 16 - 24 - (44.0 + 16) << 1 << 0.8;
        QTest::newRow("hinge, short: stacked over the region's width")
            << sideBySide(700) << 499.0 << 44.0 << 280 - 16 - 38.0 << 2 << 1.0;
        // The region's 80 less 16 and 38 would leave only 26, so the lower limit of 48 takes over.
        QTest::newRow("hinge, short, tiny region: as wide as the tracks and their gap")
            << sideBySide(900) << 499.0 << 44.0 << 44 + 4.0 << 2 << 1.0;
        // Here 80 - 16 - 24 - 60 is negative; the minimum of 44 keeps the width usable.
        QTest::newRow("hinge, tiny region, in a row: never narrower than a touch target")
            << sideBySide(900) << 800.0 << 44.0 << 44.0 << 1 << 0.8;
        // This hinge runs across the window and leaves its full width, so the transport limits the
        // button again: 1000 - 38 - 686 = 276. With stacked controls nothing is taken off for
        // tracks.
        QTest::newRow("horizontal hinge, short, no tracks: clear of the transport")
            << std::optional(ui::ZaveloFold{Arrangement::stacked, 250, 20}) << 499.0 << 0.0
            << 1000 - 38 - (178 + 500 + 8.0) << 2 << 1.0;
    }
    void skipButtonRoom()
    {
        QFETCH(std::optional<ui::ZaveloFold>, fold);
        QFETCH(double, height);
        QFETCH(double, tracksWidth);
        QFETCH(double, width);
        QFETCH(int, lines);
        QFETCH(double, minScale);
        const auto theme = ui::ZaveloTheme::desktop();
        const ui::ZaveloLayout layout(1000, height, fold, theme);
        const auto arrangement = SkipLayerArrangement::of(layout, theme, false, fold.has_value());
        QCOMPARE(arrangement.skipWidth(layout, theme, tracksWidth, theme.actionGap), width);
        QCOMPARE(arrangement.titleLines(), lines);
        QCOMPARE(arrangement.titleMinScale(), minScale);
    }
};

ZAVELO_TEST_GUILESS_MAIN(PlayerChromeVisibilityTest)

} // namespace tst_playerchromevisibility

#include "tst_playerchromevisibility.moc"
