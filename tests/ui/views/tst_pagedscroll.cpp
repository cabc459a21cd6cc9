#include "core/async/ManualClock.h"
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "tests/ui/views/support/HingeFold.h"
#include "ui/containers/RegionScrollEngine.h"
#include "ui/environment/Motion.h"
#include "ui/environment/ZaveloEnvironment.h"
#include "ui/region/RegionContext.h"
#include "ui/region/ZaveloRegion.h"

#include <QQmlComponent>
#include <QTest>

namespace tst_pagedscroll
{

using namespace zavelo;
using namespace zavelo::ui;

namespace
{

// A measured page with a scroll 800 high whose column holds bands of 150, 150, 150, 300, 50, 300, 300 and 200 points,
// 10 apart, then a control 100 high that Tab reaches, and a list that scrolls freely, hidden at first.
const QByteArray pageFixture = R"(
import QtQuick
import Zavelo.Ui

MeasuredLayout {
RegionScroll {
    id: root
    objectName: "scroll"
    anchors.fill: parent

    component Band: Rectangle {
        id: band
        width: parent.width
        radius: 12
        color: band.ZaveloEnvironment.theme.surface
        border.color: band.ZaveloEnvironment.theme.accent
        Text {
            anchors.centerIn: parent
            text: band.objectName + " " + band.height
            textFormat: Text.PlainText
            color: band.ZaveloEnvironment.theme.contentPrimary
        }
    }

    RegionColumn {
        objectName: "stack"
        width: parent.width
        spacing: 10

        Band { objectName: "band0"; height: 150 }
        Band { objectName: "band1"; height: 150 }
        Band { objectName: "band2"; height: 150 }
        Band { objectName: "band3"; height: 300 }
        Band { objectName: "band4"; height: 50 }
        Band { objectName: "band5"; height: 300 }
        Band { objectName: "band6"; height: 300 }
        Band { objectName: "band7"; height: 200 }
        Band {
            objectName: "lastControl"
            height: 100
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: "Last"
        }

        RegionContinuous {
            objectName: "continuous"
            width: parent.width
            visible: false
            Band { objectName: "freeList"; height: 100 }
        }
    }
}
}
)";

const int bandCount = 8;

// The window is 800 high; a hinge 20 thick 400 down leaves 380 below it.
constexpr double hingeStart = 400;
constexpr double hingeLength = 20;
constexpr double period = 800;

QList<double> bandTops(ViewHarness &view)
{
    QList<double> tops;
    for (int i = 0; i < bandCount; ++i)
        tops.append(view.find(u"band%1"_qs.arg(i))->y());
    return tops;
}

// A band straddles the strip when it begins above it and ends below its top.
QStringList straddling(ViewHarness &view, double stripTop = hingeStart)
{
    QStringList found;
    for (int i = 0; i < bandCount; ++i) {
        QQuickItem *band = view.find(u"band%1"_qs.arg(i));
        const double top = std::fmod(band->y(), period);
        if (top < stripTop + hingeLength && top + band->height() > stripTop + 0.01)
            found.append(band->objectName());
    }
    return found;
}

// A drag of the content by `distance` points (upwards when positive) in steps of 10 points, `stepMs` apart: slow
// steps end in a release, fast ones in a fling.
void drag(ViewHarness &view, QQuickItem *scroll, double distance, int stepMs)
{
    QPoint at = scroll->mapToScene(QPointF(scroll->width() / 2, distance > 0 ? 700 : 100)).toPoint();
    QTest::mousePress(&view.window(), Qt::LeftButton, Qt::NoModifier, at);
    const int step = distance > 0 ? -10 : 10;
    for (double moved = 0; moved < std::abs(distance); moved += 10) {
        at.ry() += step;
        QTest::mouseMove(&view.window(), at, stepMs);
    }
    QTest::mouseRelease(&view.window(), Qt::LeftButton, Qt::NoModifier, at, stepMs);
}

// Turns the mouse wheel over the middle of `scroll`, `notches` notches towards the end of the content.
void wheel(ViewHarness &view, QQuickItem *scroll, int notches)
{
    const QPointF at = scroll->mapToScene(QPointF(scroll->width() / 2, scroll->height() / 2));
    QWheelEvent event(at,
                      view.window().mapToGlobal(at),
                      QPoint(),
                      QPoint(0, -120 * notches),
                      Qt::NoButton,
                      Qt::NoModifier,
                      Qt::NoScrollPhase,
                      false);
    QCoreApplication::sendEvent(&view.window(), &event);
}

} // namespace

class PagedScrollViewTest : public QObject
{
    Q_OBJECT

private:
    HingeFold m_hinge;

    QQuickItem *loadPage(ViewHarness &view)
    {
        if (!view.load(pageFixture))
            return nullptr;
        ZaveloRegion::of(view.window().contentItem())->setFoldSource(&m_hinge);
        return view.find(QStringLiteral("scroll"));
    }

    // The page with the hinge across it, once its three pages are laid out; null when it does not page.
    QQuickItem *pagedPage(ViewHarness &view)
    {
        QQuickItem *scroll = loadPage(view);
        if (!scroll)
            return nullptr;
        m_hinge.stacked(hingeStart, hingeLength);
        const bool paged = QTest::qWaitFor([scroll] {
            return scroll->property("paged").toBool() && scroll->property("contentHeight").toDouble() == 3 * period;
        });
        return paged ? scroll : nullptr;
    }

private Q_SLOTS:
    void init()
    {
        m_hinge.remove();
        // The test session's accessibility bus counts as a screen reader.
        Motion::instance()->setScreenReader(false);
    }

    // With the hinge, the column places its children off the strip and the scroll pages; without it, it is the
    // plain column again.
    void columnPagesAroundTheHinge()
    {
        ViewHarness view(QSize(520, 800));
        QQuickItem *scroll = loadPage(view);
        QVERIFY(scroll);
        const QList<double> plain = bandTops(view);
        QCOMPARE(plain, (QList<double>{0, 160, 320, 480, 790, 850, 1160, 1470}));
        QCOMPARE(scroll->property("paged").toBool(), false);

        m_hinge.stacked(hingeStart, hingeLength);
        QTRY_VERIFY(scroll->property("paged").toBool());
        QCOMPARE(bandTops(view), (QList<double>{0, 160, 420, 800, 1110, 1220, 1600, 2020}));
        QCOMPARE(straddling(view), QStringList());
        QCOMPARE(view.find(QStringLiteral("stack"))->height(), 3 * period);
        // Three pages and the tail: nothing after the last page.
        QTRY_COMPARE(scroll->property("contentHeight").toDouble(), 3 * period);
        view.screenshot(QStringLiteral("pagedscroll"), QStringLiteral("paged-stack"));

        m_hinge.remove();
        QTRY_VERIFY(!scroll->property("paged").toBool());
        QCOMPARE(bandTops(view), plain);
        view.screenshot(QStringLiteral("pagedscroll"), QStringLiteral("no-fold"));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void pagingStops_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("stopping");
        QTest::addColumn<QVariant>("back");

        QTest::newRow("a child taller than both regions")
            << u"band4"_qs << QByteArray("height") << QVariant(401.0) << QVariant(50.0);
        QTest::newRow("a list that scrolls freely")
            << u"continuous"_qs << QByteArray("visible") << QVariant(true) << QVariant(false);
    }

    // A child that cannot be placed in a region, or a view that must scroll freely, turns paging off while it is
    // there; without it, paging comes back.
    void pagingStops()
    {
        QFETCH(QString, item);
        QFETCH(QByteArray, property);
        QFETCH(QVariant, stopping);
        QFETCH(QVariant, back);
        ViewHarness view(QSize(520, 800));
        QQuickItem *scroll = pagedPage(view);
        QVERIFY(scroll);

        view.find(item)->setProperty(property.constData(), stopping);
        QTRY_VERIFY(!scroll->property("paged").toBool());
        view.find(item)->setProperty(property.constData(), back);
        QTRY_VERIFY(scroll->property("paged").toBool());
        QCOMPARE(straddling(view), QStringList());
    }

    // A column whose child cannot be placed in a region stops the paging; when that column goes, it forgets its
    // report and paging comes back.
    void aColumnThatGoesForgetsItsReport()
    {
        ViewHarness view(QSize(520, 800));
        QQuickItem *scroll = pagedPage(view);
        QVERIFY(scroll);

        QQmlComponent component(&view.engine());
        component.setData(
            "import QtQuick\nimport Zavelo.Ui\n"
            "RegionColumn { width: 520; Rectangle { width: 520; height: 401 } }",
            QUrl());
        auto *column = qobject_cast<QQuickItem *>(component.create());
        QVERIFY2(column, qPrintable(component.errorString()));
        column->setParentItem(view.find(QStringLiteral("regionScrollBody")));
        QTRY_VERIFY(!scroll->property("paged").toBool());

        delete column;
        QTRY_VERIFY(scroll->property("paged").toBool());
    }

    void gestures_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("distance");
        QTest::addColumn<int>("stepMs");
        QTest::addColumn<double>("rest");

        QTest::newRow("a short release goes back to its page") << 0.0 << 300.0 << 60 << 0.0;
        QTest::newRow("a release past half a page goes on to the next") << 0.0 << 500.0 << 60 << period;
        QTest::newRow("a release back past half a page") << period << -500.0 << 60 << 0.0;
        QTest::newRow("a fling moves one page only") << 0.0 << 300.0 << 2 << period;
        QTest::newRow("a fling back moves one page only") << 2 * period << -300.0 << 2 << period;
    }

    // Drags and flings come to rest on page tops, a fling at most one page on.
    void gestures()
    {
        QFETCH(double, start);
        QFETCH(double, distance);
        QFETCH(int, stepMs);
        QFETCH(double, rest);
        ViewHarness view(QSize(520, 800));
        QQuickItem *scroll = pagedPage(view);
        QVERIFY(scroll);
        scroll->setProperty("contentY", start);

        drag(view, scroll, distance, stepMs);
        QTRY_VERIFY(!scroll->property("moving").toBool());
        QTRY_COMPARE(scroll->property("contentY").toDouble(), rest);
        if (QTest::currentDataTag() == QByteArray("a release past half a page goes on to the next"))
            view.screenshot(QStringLiteral("pagedscroll"), QStringLiteral("released-on-page"));
    }

    void wheelTurns_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<int>("notches");
        QTest::addColumn<double>("rest");

        QTest::newRow("one notch on") << 0.0 << 1 << period;
        QTest::newRow("many notches move one page only") << 0.0 << 6 << period;
        QTest::newRow("one notch back") << 2 * period << -1 << period;
    }

    // A wheel turn over the paged scroll comes to rest on a page top, at most one page on.
    void wheelTurns()
    {
        QFETCH(double, start);
        QFETCH(int, notches);
        QFETCH(double, rest);
        ViewHarness view(QSize(520, 800));
        QQuickItem *scroll = pagedPage(view);
        QVERIFY(scroll);
        scroll->setProperty("contentY", start);

        wheel(view, scroll, notches);
        QTRY_VERIFY(scroll->property("moving").toBool() || scroll->property("contentY").toDouble() != start);
        QTRY_VERIFY(!scroll->property("moving").toBool());
        QTRY_COMPARE(scroll->property("contentY").toDouble(), rest);
        QCOMPARE(straddling(view, hingeStart), QStringList());
    }

    // Tab reaching a control below the strip on a later page brings that whole page into view, its top at the
    // scroll's top, so the strip still falls between items.
    void tabBringsAControlBelowTheStripIntoView()
    {
        ViewHarness view(QSize(520, 800));
        QQuickItem *scroll = pagedPage(view);
        QVERIFY(scroll);
        QQuickItem *control = view.find(QStringLiteral("lastControl"));
        // Below the strip on the last page.
        QCOMPARE(control->y(), 2 * period + hingeStart + hingeLength + 210);

        view.window().requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&view.window()));
        QTest::keyClick(&view.window(), Qt::Key_Tab);
        QTRY_VERIFY(control->hasActiveFocus());
        QTRY_COMPARE(scroll->property("contentY").toDouble(), 2 * period);
        const QRectF frame = control->mapRectToItem(scroll, QRectF(0, 0, control->width(), control->height()));
        QVERIFY2(frame.top() >= hingeStart + hingeLength && frame.bottom() <= scroll->height(),
                 qPrintable(u"control at %1..%2"_qs.arg(frame.top()).arg(frame.bottom())));
        view.screenshot(QStringLiteral("pagedscroll"), QStringLiteral("tab-below-strip"));
    }

    // A screen reader moves the scroll itself: nothing snaps under it.
    void noSnappingUnderAScreenReader()
    {
        ViewHarness view(QSize(520, 800));
        QQuickItem *scroll = pagedPage(view);
        QVERIFY(scroll);
        Motion::instance()->setScreenReader(true);
        drag(view, scroll, 300, 60);
        QTRY_VERIFY(!scroll->property("moving").toBool());
        const double rest = scroll->property("contentY").toDouble();
        QVERIFY2(rest > 250 && rest < 350, qPrintable(QString::number(rest)));
    }

    // While the window's layout is frozen the pages keep their geometry; the newest applies the settle time
    // after the freeze ends.
    void frozenLayoutKeepsThePages()
    {
        ManualClock clock;
        ViewHarness view(QSize(520, 800));
        QQuickItem *scroll = loadPage(view);
        QVERIFY(scroll);
        auto *engine = scroll->findChild<RegionScrollEngine *>();
        QVERIFY(engine);
        engine->setClock(clock);
        m_hinge.stacked(hingeStart, hingeLength);
        QTRY_VERIFY(scroll->property("paged").toBool());
        RegionContext *context = engine->context();

        ZaveloEnvironment *window = ZaveloEnvironment::of(view.window().contentItem());
        window->setLayoutFrozen(true);
        m_hinge.stacked(300, hingeLength);
        QCOMPARE(context->first(), 400.0);
        QVERIFY(context->holding());
        window->setLayoutFrozen(false);
        clock.advance(Duration::milliseconds(599));
        QCOMPARE(context->first(), 400.0);
        clock.advance(Duration::milliseconds(1));
        QCOMPARE(context->first(), 300.0);
        QVERIFY(!context->holding());
        QTRY_COMPARE(straddling(view, 300), QStringList());
    }
};

ZAVELO_TEST_MAIN(PagedScrollViewTest)

} // namespace tst_pagedscroll

#include "tst_pagedscroll.moc"
