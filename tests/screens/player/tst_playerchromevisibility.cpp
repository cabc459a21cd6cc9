#include "screens/player/PlayerChromeVisibility.h"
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

/// One event and what it must do: the timer it asks for (-1: none) and whether the chrome shows after it. A
/// `hideDue` row fires the timer armed by the row given in `generation`.
struct Step {
    Event event;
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
        QTest::newRow("a tap before the hide hides at once; the old timer is harmless")
            << QList<Step>{step(EK::playbackStarted, 1, true),
                           step(EK::tapped, -1, false),
                           due(1, false),
                           step(EK::tapped, 3, true),
                           due(1, true),
                           due(3, false)};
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
            const auto armed = chrome.apply(steps[i].event);
            QVERIFY2(armed.value_or(-1) == steps[i].armsTimer, qPrintable(QStringLiteral("timer at step %1").arg(i)));
            QVERIFY2(chrome.showsChrome() == steps[i].shows, qPrintable(QStringLiteral("chrome at step %1").arg(i)));
        }
    }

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
};

ZAVELO_TEST_GUILESS_MAIN(PlayerChromeVisibilityTest)

} // namespace tst_playerchromevisibility

#include "tst_playerchromevisibility.moc"
