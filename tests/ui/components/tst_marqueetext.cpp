/*
 * Checks a caption that scrolls its overflowing text while focused, and the cases in which it has
 * to stay still. A resting label and a moving line take turns: the label turns transparent while
 * the line shows, and returns when focus leaves. The scrolling test puts in a ManualClock, so the
 * delay before the start passes only as the test advances it. Reduce Motion and the screen reader
 * are flags on one shared Motion instance, so they must be cleared between tests.
 */
#include "core/async/ManualClock.h"
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/components/MarqueeRunner.h"
#include "ui/environment/Motion.h"
#include "ui/environment/ZaveloEnvironment.h"

#include <QAccessible>
#include <QFile>
#include <QTest>

namespace tst_marqueetext
{

using namespace zavelo;
using namespace zavelo::ui;
using namespace Qt::StringLiterals;

namespace
{

// A caption much wider than its box, and a way for focus to leave it.
const QByteArray captionQml = R"(
import QtQuick
import Zavelo.Ui

Rectangle {
    id: root
    property bool focused: false
    color: root.ZaveloEnvironment.theme.canvas

    MarqueeText {
        objectName: "caption"
        x: 40; y: 40
        width: 240
        text: "The Grand Budapest Hotel: an extended edition with commentary"
        font: FontRole.Headline
        color: root.ZaveloEnvironment.theme.contentPrimary
        focused: root.focused
        lines: 2
    }
}
)";

// Must match the text in captionQml word for word, since the accessible name is compared with it.
const QString fullText = u"The Grand Budapest Hotel: an extended edition with commentary"_s;

/// Whether this process has loaded the graphical effects module's plugins.
bool graphicalEffectsLoaded()
{
    // Linux lists the files mapped into the process here, so a loaded plugin shows up by its path.
    // If the list cannot be opened, the result is false.
    QFile maps(u"/proc/self/maps"_s);
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("Qt5Compat/GraphicalEffects");
}

} // namespace

class MarqueeTextViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after every test function and every data row, failed ones included, so a
    // flag set in staysAtRest does not hold the caption still in a later test.
    void cleanup()
    {
        Motion::instance()->setReduceMotion(false);
        Motion::instance()->setScreenReader(false);
    }

    void focusedOverflowScrollsAndJumpsBackWhenFocusLeaves()
    {
        ViewHarness view(QSize(320, 160));
        QQuickItem *root = view.load(captionQml);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        ZaveloEnvironment::of(root)->setTheme(ZaveloTheme::television());
        QQuickItem *caption = view.find(u"caption"_s);
        QQuickItem *resting = view.find(u"marqueeResting"_s);
        QQuickItem *line = view.find(u"marqueeLine"_s);
        ManualClock clock;
        // The clock goes in before the caption gets focus, so that the delay is counted on it from
        // the start.
        caption->findChild<MarqueeRunner *>()->setClock(clock);
        QVERIFY(view.waitForFrame());
        view.screenshot(u"marqueetext"_s, u"rest"_s);
        QVERIFY(!line->isVisible());

        // No frame is awaited before the next checks: the change of focus alone must swap the
        // label for the line.
        root->setProperty("focused", true);
        QVERIFY(line->isVisible());
        // The label is hidden through its opacity and not through visible, so it keeps its place
        // while the line moves.
        QCOMPARE(resting->opacity(), 0.0);
        // The line is vertically centred in the two lines the resting label reserves.
        QCOMPARE(line->y(), (caption->height() - line->implicitHeight()) / 2);
        // The tv preset fades the moving line at both edges.
        QVERIFY(caption->property("fades").toBool());
        // The delay is exactly one second: after 999 ms the line is still at 0, and one more
        // millisecond sets it off.
        clock.advance(Duration::milliseconds(999));
        QVERIFY(view.waitForFrame());
        QCOMPARE(line->x(), 0.0);
        clock.advance(Duration::milliseconds(1));
        // The manual clock is not advanced again, so the scroll itself runs on without it and has
        // to be polled. The text moves left, so x falls below 0.
        QTRY_VERIFY(line->x() < -20);
        view.screenshot(u"marqueetext"_s, u"mid-scroll"_s);

        // Position, visibility and opacity are read at once, so the line has to jump back and may
        // not glide.
        root->setProperty("focused", false);
        QCOMPARE(line->x(), 0.0);
        QVERIFY(!line->isVisible());
        QCOMPARE(resting->opacity(), 1.0);
        // Looks again one frame later, when an animation left running would have moved the line
        // off 0.
        QVERIFY(view.waitForFrame());
        QCOMPARE(line->x(), 0.0);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // One flag is set per row, which shows that either is enough by itself to keep the caption
    // still.
    void staysAtRest_data()
    {
        QTest::addColumn<bool>("reduceMotion");
        QTest::addColumn<bool>("screenReader");
        QTest::newRow("Reduce Motion") << true << false;
        QTest::newRow("screen reader") << false << true;
    }

    void staysAtRest()
    {
        QFETCH(bool, reduceMotion);
        QFETCH(bool, screenReader);
        // Both flags are in place before the scene loads, because the caption starts out focused.
        Motion::instance()->setReduceMotion(reduceMotion);
        Motion::instance()->setScreenReader(screenReader);
        ViewHarness view(QSize(320, 160));
        QQuickItem *root = view.load(captionQml, {{u"focused"_s, true}});
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        ZaveloEnvironment::of(root)->setTheme(ZaveloTheme::television());
        QVERIFY(view.waitForFrame());
        // Theme and text are those of the scrolling test, where focus does show the line, so the
        // flag is what keeps it hidden here.
        QVERIFY(!view.find(u"marqueeLine"_s)->isVisible());
        QCOMPARE(view.find(u"marqueeResting"_s)->opacity(), 1.0);
    }

    // The effects draw only a fading line, which the software renderer never draws; loading them with every caption
    // would cost each process their modules and the shader compiler under them.
    void loadsNoGraphicalEffectsWhileNoLineFades_data()
    {
        QTest::addColumn<bool>("television");
        QTest::addColumn<bool>("focused");
        QTest::newRow("desktop at rest") << false << false;
        QTest::newRow("desktop focused") << false << true;
        QTest::newRow("television focused, software renderer") << true << true;
    }

    void loadsNoGraphicalEffectsWhileNoLineFades()
    {
        QFETCH(bool, television);
        QFETCH(bool, focused);
        ViewHarness view(QSize(320, 160));
        QQuickItem *root = view.load(captionQml, {{u"focused"_s, focused}});
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        if (television)
            ZaveloEnvironment::of(root)->setTheme(ZaveloTheme::television());
        QVERIFY(view.waitForFrame());
        // The list covers the whole process, so effects loaded by an earlier test and still mapped
        // would fail this check too.
        QVERIFY(!graphicalEffectsLoaded());
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // The caption is only 240 wide and its text runs far past that, yet the name must be the full
    // text and not the part that fits.
    void screenReaderHearsTheWholeText()
    {
        ViewHarness view(QSize(320, 160));
        QQuickItem *root = view.load(captionQml, {{u"focused"_s, true}});
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QAccessibleInterface *caption = QAccessible::queryAccessibleInterface(view.find(u"caption"_s));
        QVERIFY(caption);
        QCOMPARE(caption->text(QAccessible::Name), fullText);
    }
};

ZAVELO_TEST_MAIN(MarqueeTextViewTest)

} // namespace tst_marqueetext

#include "tst_marqueetext.moc"
