// What the transport bar's symbol buttons draw and say in each state, and how high the subtitles stand over the
// bar: mpv measures their margin in pixels of a 720-pixel-tall picture, whatever the window's size.

#include "screens/player/SubtitlePlacement.h"
#include "screens/player/TransportButtons.h"
#include "tests/support/TestMain.h"
#include "ui/symbols/ZaveloSymbol.h"

#include <QFile>
#include <QTest>

namespace tst_transportbuttons
{

using namespace zavelo;

// Checks two groups of static helpers with data tables, without opening a window. Each slot ending
// in _data fills the rows, and Qt Test runs the slot of the same name once for each row. The first
// pair compares the title and symbol of a transport button and then looks for the symbol's picture
// in the resources. The second pair feeds a covered height and a picture height to marginAbove and
// compares the whole-number margin.
class TransportButtonsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eachButtonNamesWhatAPressDoes_data()
    {
        QTest::addColumn<TransportButton>("button");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("symbol");
        // The argument is the state the player is in now, while the title is what a press would
        // do, so playPause(false), not paused, must say "Pause".
        QTest::newRow("playing offers the pause")
            << TransportButtons::playPause(false) << QStringLiteral("Pause") << QStringLiteral("pause.fill");
        QTest::newRow("paused offers the play")
            << TransportButtons::playPause(true) << QStringLiteral("Play") << QStringLiteral("play.fill");
        QTest::newRow("sound offers the mute")
            << TransportButtons::mute(false) << QStringLiteral("Mute") << QStringLiteral("speaker.wave.2.fill");
        QTest::newRow("muted offers the sound back")
            << TransportButtons::mute(true) << QStringLiteral("Unmute") << QStringLiteral("speaker.slash.fill");
        QTest::newRow("in a window offers full screen")
            << TransportButtons::fullScreen(false) << QStringLiteral("Enter Full Screen")
            << QStringLiteral("arrow.up.left.and.arrow.down.right");
        QTest::newRow("in full screen offers the window back")
            << TransportButtons::fullScreen(true) << QStringLiteral("Exit Full Screen")
            << QStringLiteral("arrow.down.right.and.arrow.up.left");
        QTest::newRow("picture in picture") << TransportButtons::pictureInPicture()
                                            << QStringLiteral("Picture in Picture") << QStringLiteral("pip.enter");
        QTest::newRow("close") << TransportButtons::close() << QStringLiteral("Close") << QStringLiteral("xmark");
    }
    void eachButtonNamesWhatAPressDoes()
    {
        QFETCH(TransportButton, button);
        QFETCH(QString, title);
        QFETCH(QString, symbol);
        QCOMPARE(button.title, title);
        QCOMPARE(button.symbol, symbol);
        // A symbol without a bundled picture would leave an empty round button.
        const QUrl source = ui::ZaveloSymbols::source(button.symbol);
        // A resource file opens under its URL's path with a colon in front. The empty URL is ruled
        // out first, since its path would leave just the colon to look up.
        QVERIFY2(!source.isEmpty() && QFile::exists(u':' + source.path()), qPrintable(button.symbol));
    }

    void theSubtitlesStandOnTheControls_data()
    {
        QTest::addColumn<double>("covered");
        QTest::addColumn<double>("height");
        QTest::addColumn<int>("margin");
        QTest::newRow("no controls keep mpv's own margin") << 0.0 << 540.0 << SubtitlePlacement::restingMargin;
        // 90 of 540 is a sixth, and a sixth of 720 is 120, which is added to the 22 below it. At a
        // height of 1080 the same 90 is a twelfth, so 60.
        QTest::newRow("a bar of a sixth of the picture") << 90.0 << 540.0 << 22 + 120;
        QTest::newRow("the same bar in a taller window covers less of it") << 90.0 << 1080.0 << 22 + 60;
        // Unclamped, 900 of 400 would give 1620; the share is held at the whole picture, 720.
        QTest::newRow("controls taller than the picture stop at its top") << 900.0 << 400.0 << 22 + 720;
        // A height of zero must not reach the division, so the margin stays at rest even though 90
        // is covered.
        QTest::newRow("a picture not laid out yet") << 90.0 << 0.0 << SubtitlePlacement::restingMargin;
    }
    void theSubtitlesStandOnTheControls()
    {
        QFETCH(double, covered);
        QFETCH(double, height);
        QFETCH(int, margin);
        QCOMPARE(SubtitlePlacement::marginAbove(covered, height), margin);
    }
};

ZAVELO_TEST_GUILESS_MAIN(TransportButtonsTest)

} // namespace tst_transportbuttons

#include "tst_transportbuttons.moc"
