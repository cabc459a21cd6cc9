#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/environment/Motion.h"
#include "ui/environment/ZaveloEnvironment.h"

#include <QAnimationDriver>
#include <QTest>
#include <algorithm>
#include <optional>

namespace tst_codetiles
{

using namespace zavelo::ui;

namespace
{

// Code tile displays at two widths, and found chips created shown and hidden.
const QByteArray codes = R"(
import QtQuick
import Zavelo.Ui

Rectangle {
    id: root
    required property bool settled
    color: root.ZaveloEnvironment.theme.canvas

    Column {
        x: 16; y: 16
        spacing: 16
        CodeTiles { objectName: "wide"; width: 400; code: "123456"; settled: root.settled }
        CodeTiles { objectName: "narrow"; width: 200; code: "123456"; settled: root.settled }
        CodeTiles { objectName: "seven"; width: 200; code: "AB12 3\t4C"; settled: root.settled }
        Row {
            spacing: 16
            FoundChip { objectName: "shownChip"; text: "jellyfin.local"; shown: true }
            FoundChip { objectName: "poppingChip"; text: "192.168.1.20" }
        }
    }
}
)";

/// A tile of a display: a child item, as the display's repeater places it.
QQuickItem *tile(ViewHarness &view, const char *display, int index)
{
    const QString name = QStringLiteral("codeTile%1").arg(index);
    const QList<QQuickItem *> children = view.find(QLatin1String(display))->childItems();
    const auto found = std::find_if(children.begin(), children.end(), [&](QQuickItem *child) {
        return child->objectName() == name;
    });
    return found == children.end() ? nullptr : *found;
}

int tileCount(ViewHarness &view, const char *display)
{
    int count = 0;
    while (tile(view, display, count))
        ++count;
    return count;
}

/// How many tiles of the display sit in its upper row.
int upperRow(ViewHarness &view, const char *display)
{
    int upper = 0;
    for (int i = 0; i < tileCount(view, display); ++i)
        upper += tile(view, display, i)->y() == 0 ? 1 : 0;
    return upper;
}

class ReducedMotion
{
public:
    explicit ReducedMotion(bool reduce)
    {
        Motion::instance()->setReduceMotion(reduce);
    }
    ~ReducedMotion()
    {
        Motion::instance()->setReduceMotion(false);
    }
};

/// Animation time that moves only when the test moves it, a frame at a time: what a pop-in shows between its
/// first and last tile is then the same however busy the machine is.
class SteppedClock : public QAnimationDriver
{
public:
    SteppedClock()
    {
        install();
    }
    ~SteppedClock() override
    {
        uninstall();
    }
    qint64 elapsed() const override
    {
        return m_elapsed;
    }
    /// Moves the animations on by frames until `done` holds; false if it never did within ten seconds.
    template<class Done>
    bool stepUntil(Done done)
    {
        for (int frame = 0; frame < 600 && !done(); ++frame) {
            // An animation started from QML joins the timer from the event loop.
            QCoreApplication::processEvents();
            m_elapsed += 16;
            advance();
        }
        return done();
    }

private:
    qint64 m_elapsed = 0;
};

} // namespace

class CodeTilesViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowsAndTiles()
    {
        ViewHarness view(QSize(460, 420));
        QVERIFY(view.load(codes, {{QStringLiteral("settled"), true}}));
        QVERIFY(view.waitForFrame());
        view.screenshot(QStringLiteral("codetiles"), QStringLiteral("one-and-two-rows"));

        QCOMPARE(tileCount(view, "wide"), 6);
        QCOMPARE(upperRow(view, "wide"), 6);
        QCOMPARE(upperRow(view, "narrow"), 3);
        // White space gets no tile: seven characters, four over three.
        QCOMPARE(tileCount(view, "seven"), 7);
        QCOMPARE(upperRow(view, "seven"), 4);
        QCOMPARE(view.find(QStringLiteral("wide"))->height(), 60.0);
        QCOMPARE(view.find(QStringLiteral("narrow"))->height(), 124.0);
        QCOMPARE(tile(view, "wide", 0)->size(), QSizeF(44, 60));

        // Settled tiles are all there at once.
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(tile(view, "narrow", i)->opacity(), 1.0);
            QCOMPARE(tile(view, "narrow", i)->scale(), 1.0);
        }
        QCOMPARE(tile(view, "wide", 4)->property("underline"), tile(view, "wide", 0)->property("underline"));
        QVERIFY(tile(view, "wide", 1)->property("underline") != tile(view, "wide", 0)->property("underline"));

        // Tiles grow with the user's text size, in both directions.
        ZaveloEnvironment::of(view.find(QStringLiteral("wide")))->setTextSize(TextSize::Accessibility1);
        QVERIFY(tile(view, "wide", 0)->width() > 44);
        QCOMPARE(tile(view, "wide", 0)->width() / 44, tile(view, "wide", 0)->height() / 60);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void tilesPopInOneAfterAnother()
    {
        ViewHarness view(QSize(460, 420));
        SteppedClock clock;
        QVERIFY(view.load(codes, {{QStringLiteral("settled"), false}}));
        QQuickItem *first = tile(view, "wide", 0);
        QQuickItem *last = tile(view, "wide", 5);
        QVERIFY(first && last);
        QVERIFY(clock.stepUntil([&] { return first->opacity() > 0; }));
        QVERIFY(first->scale() < 1 || first->opacity() == 1);
        QCOMPARE(last->opacity(), 0.0);
        QCOMPARE(last->scale(), 0.6);
        view.screenshot(QStringLiteral("codetiles"), QStringLiteral("popping"));
        QVERIFY(clock.stepUntil([&] { return last->opacity() == 1.0 && last->scale() == 1.0; }));

        // A new code clears the tiles at once and pops the new ones in.
        view.find(QStringLiteral("wide"))->setProperty("code", QStringLiteral("9876"));
        QCOMPARE(tileCount(view, "wide"), 4);
        QCOMPARE(tile(view, "wide", 3)->opacity(), 0.0);
        QVERIFY(clock.stepUntil([&] { return tile(view, "wide", 3)->opacity() == 1.0; }));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void reducedMotionOnlyFadesAllTogether()
    {
        const ReducedMotion reduced(true);
        ViewHarness view(QSize(460, 420));
        QVERIFY(view.load(codes, {{QStringLiteral("settled"), false}}));
        QQuickItem *first = tile(view, "wide", 0);
        QQuickItem *last = tile(view, "wide", 5);
        QVERIFY(first && last);
        QTRY_VERIFY(first->opacity() > 0);
        QCOMPARE(last->opacity(), first->opacity());
        QCOMPARE(first->scale(), 1.0);
        QCOMPARE(last->scale(), 1.0);
        QTRY_COMPARE(last->opacity(), 1.0);
    }

    void foundChipPopsInOnceUnlessShown()
    {
        ViewHarness view(QSize(460, 420));
        std::optional<SteppedClock> clock(std::in_place);
        QVERIFY(view.load(codes, {{QStringLiteral("settled"), true}}));
        QQuickItem *shown = view.find(QStringLiteral("shownChip"));
        QQuickItem *popping = view.find(QStringLiteral("poppingChip"));
        QCOMPARE(shown->opacity(), 1.0);
        QCOMPARE(shown->scale(), 1.0);
        QVERIFY(popping->opacity() < 1);
        QVERIFY(popping->scale() < 1);
        QVERIFY(clock->stepUntil([&] { return popping->opacity() == 1.0 && popping->scale() == 1.0; }));
        clock.reset();
        view.screenshot(QStringLiteral("codetiles"), QStringLiteral("found-chips"));

        const ReducedMotion reduced(true);
        ViewHarness calm(QSize(460, 420));
        QVERIFY(calm.load(codes, {{QStringLiteral("settled"), true}}));
        QQuickItem *fading = calm.find(QStringLiteral("poppingChip"));
        QCOMPARE(fading->scale(), 1.0);
        QTRY_COMPARE(fading->opacity(), 1.0);
        QCOMPARE(fading->scale(), 1.0);
    }
};

ZAVELO_TEST_MAIN(CodeTilesViewTest)

} // namespace tst_codetiles

#include "tst_codetiles.moc"
