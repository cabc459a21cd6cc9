// Where the window comes up: the frame it was left with, kept on the screens present now, or the default size
// in the middle of the primary screen.

#include "app/root/WindowPlacement.h"
#include "tests/support/TestMain.h"

#include <QTest>

#include <limits>

namespace tst_windowplacement
{

using namespace zavelo;

namespace
{

// A table of saved frames and screen lists goes through WindowPlacement::placed, always with this
// default size, and each result must match to the pixel. The first screen in a list counts as the
// primary, wherever it lies. A frame that touches a screen is shrunk and moved only as far as
// needed to fit. One that touches none keeps its size, up to the primary's, and is centred there.
const QSize defaultSize(1280, 800);
const QRect primary(0, 0, 1920, 1080);
/// A second screen to the primary's left, of another size, its top lower.
const QRect leftScreen(-1440, 120, 1440, 900);

} // namespace

class WindowPlacementTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The saved values are written as std::optional even where a frame is given, since QTest
    // requires each value to have its column's exact type.
    void placesTheWindowOnTheScreensPresent_data()
    {
        QTest::addColumn<std::optional<QRect>>("saved");
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<QRect>("placed");

        // Centred by halving the spare room: (1920 - 1280) / 2 = 320 and (1080 - 800) / 2 = 140.
        QTest::newRow("nothing saved: the default size centred")
            << std::optional<QRect>() << QList<QRect>{primary} << QRect(320, 140, 1280, 800);
        QTest::newRow("nothing saved on a smaller screen: the screen's size")
            << std::optional<QRect>() << QList<QRect>{QRect(0, 0, 1024, 768)} << QRect(0, 0, 1024, 768);
        // leftScreen starts at x = -1440, further left than the primary, but comes second in the
        // list, so it is not chosen.
        QTest::newRow("nothing saved: centred on the primary screen, not the first by place")
            << std::optional<QRect>() << QList<QRect>{primary, leftScreen} << QRect(320, 140, 1280, 800);
        QTest::newRow("a frame on its screen stays")
            << std::optional(QRect(100, 50, 1500, 900)) << QList<QRect>{primary} << QRect(100, 50, 1500, 900);
        QTest::newRow("a frame on the second screen stays there")
            << std::optional(QRect(-1300, 200, 1200, 760)) << QList<QRect>{primary, leftScreen}
            << QRect(-1300, 200, 1200, 760);
        // The saved size survives the move and only the position is new: (1920 - 1200) / 2 = 360
        // and (1080 - 760) / 2 = 160.
        QTest::newRow("a frame on a screen unplugged since moves to the primary, centred")
            << std::optional(QRect(-1300, 200, 1200, 760)) << QList<QRect>{primary} << QRect(360, 160, 1200, 760);
        QTest::newRow("a frame far off every screen moves to the primary, centred")
            << std::optional(QRect(5000, 4000, 1400, 900)) << QList<QRect>{primary, leftScreen}
            << QRect(260, 90, 1400, 900);
        QTest::newRow("a frame off every screen and bigger than the primary shrinks to it")
            << std::optional(QRect(5000, 4000, 2560, 1440)) << QList<QRect>{primary} << primary;
        QTest::newRow("a frame bigger than its screen shrinks to it")
            << std::optional(QRect(-1400, 150, 2000, 1000)) << QList<QRect>{leftScreen} << leftScreen;
        // Moved by the least that fits, not centred: 1920 - 1280 = 640 and 1080 - 800 = 280.
        QTest::newRow("a frame over the right and bottom edges moves back on")
            << std::optional(QRect(1000, 600, 1280, 800)) << QList<QRect>{primary} << QRect(640, 280, 1280, 800);
        QTest::newRow("a frame over the left and top edges moves back on")
            << std::optional(QRect(-200, -100, 1280, 800)) << QList<QRect>{primary} << QRect(0, 0, 1280, 800);
        // Of the 1280 columns, 400 lie on the left screen and 880 on the primary, at full height
        // on both. The primary wins, and x moves from -400 to 0 while y stays at 200.
        QTest::newRow("a frame across two screens goes with the one holding most of it")
            << std::optional(QRect(-400, 200, 1280, 800)) << QList<QRect>{primary, leftScreen}
            << QRect(0, 200, 1280, 800);
        // The left screen holds 1440 by 900 of the frame and the primary only 100 by 980. At 1600
        // by 1000 the frame exceeds the left screen both ways, so it ends up filling it.
        QTest::newRow("a frame mostly on the second screen goes there, shrunk to it")
            << std::optional(QRect(-1500, 100, 1600, 1000)) << QList<QRect>{primary, leftScreen} << leftScreen;
        // The usable area starts at y = 32, so the frame's top moves from 0 to 32 and its size
        // stays.
        QTest::newRow("a screen whose panel takes its top keeps the frame below it")
            << std::optional(QRect(100, 0, 1280, 800)) << QList<QRect>{QRect(0, 32, 1920, 1048)}
            << QRect(100, 32, 1280, 800);
        QTest::newRow("a frame at the far corner of the int range moves to the primary, centred")
            << std::optional(QRect(std::numeric_limits<int>::min(), std::numeric_limits<int>::min(), 1280, 800))
            << QList<QRect>{primary} << QRect(320, 140, 1280, 800);
        // The right and bottom edges land exactly on the largest int, so computing x + width in
        // int would overflow by one.
        QTest::newRow("a frame at the far end of the int range moves to the primary, centred")
            << std::optional(QRect(QPoint(std::numeric_limits<int>::max() - 1279, std::numeric_limits<int>::max() - 799),
                                   QSize(1280, 800)))
            << QList<QRect>{primary, leftScreen} << QRect(320, 140, 1280, 800);
        // Built from two inclusive corners, this frame is 2^32 wide, which no int can hold. It
        // counts as nothing saved, hence the default size and not a shrunken frame.
        QTest::newRow("a frame as wide as the int range is no frame")
            << std::optional(QRect(QPoint(std::numeric_limits<int>::min(), 0), QPoint(std::numeric_limits<int>::max(), 800)))
            << QList<QRect>{primary} << QRect(320, 140, 1280, 800);
        QTest::newRow("a frame as tall as the int range is no frame")
            << std::optional(QRect(QPoint(0, std::numeric_limits<int>::min()), QPoint(800, std::numeric_limits<int>::max())))
            << QList<QRect>{primary} << QRect(320, 140, 1280, 800);
        // Without a screen there is nothing to fit to or centre on, so even a frame far to the
        // left is returned unchanged.
        QTest::newRow("no screen known: the saved frame as it was")
            << std::optional(QRect(-5000, 10, 800, 600)) << QList<QRect>{} << QRect(-5000, 10, 800, 600);
    }

    void placesTheWindowOnTheScreensPresent()
    {
        QFETCH(std::optional<QRect>, saved);
        QFETCH(QList<QRect>, screens);
        QFETCH(QRect, placed);
        QCOMPARE(WindowPlacement::placed(saved, screens, defaultSize), placed);
    }
};

ZAVELO_TEST_GUILESS_MAIN(WindowPlacementTest)

} // namespace tst_windowplacement

#include "tst_windowplacement.moc"
