#include "core/async/ManualClock.h"
#include "tests/support/ItemsNamed.h"
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "tests/ui/views/support/HingeFold.h"
#include "tests/ui/views/support/ShelfCards.h"
#include "ui/containers/RegionShelfEngine.h"
#include "ui/environment/Motion.h"
#include "ui/environment/ZaveloEnvironment.h"
#include "ui/region/ZaveloRegion.h"

#include <QAbstractListModel>
#include <QTest>

namespace tst_regionshelf
{

using namespace zavelo;
using namespace zavelo::ui;

namespace
{

// A measured window 1200 wide with a shelf of sixteen cards 150 wide, "c0" to "c15", 16 points from its leading
// edge and 1168 wide; a hinge 20 thick at 600 leaves 584 of the shelf before it and 564 after it: three cards a
// side, six a page, three pages.
const QByteArray shelfPage = R"(
import QtQuick
import Zavelo.Ui

MeasuredLayout {
)" + shelfCardList(16)
    + R"(
    Shelf {
        objectName: "shelf"
        x: 16
        y: 20
        width: 1168
        title: "Recently Added in Films and Series from Every Library"
        model: cards
        delegate: )"
    + shelfCard() + R"(
    }
}
)";

constexpr double hingeStart = 600;
constexpr double hingeLength = 20;
constexpr double page = 1168;

using Lefts = QMap<QString, double>;

// The window x of each card that shows within the shelf, from 16 to 1184.
Lefts cardLefts(ViewHarness &view)
{
    Lefts lefts;
    for (int i = 0; i < 16; ++i) {
        const QString name = u"c%1"_qs.arg(i);
        for (QQuickItem *card : shownItemsNamed(view.window().contentItem(), name)) {
            const double left = card->mapToScene(QPointF(0, 0)).x();
            if (left + card->width() > 16 && left < 16 + page)
                lefts.insert(name, left);
        }
    }
    return lefts;
}

// The cards that lie across the strip at `start`.
QStringList straddling(ViewHarness &view, double start = hingeStart)
{
    QStringList found;
    const Lefts lefts = cardLefts(view);
    for (auto it = lefts.cbegin(); it != lefts.cend(); ++it) {
        if (it.value() < start + hingeLength && it.value() + 150 > start)
            found.append(it.key());
    }
    return found;
}

// A sideways drag of the row by `distance` points (towards the end when positive) in steps of 10 points,
// `stepMs` apart: slow steps end in a release, fast ones in a fling.
void drag(ViewHarness &view, QQuickItem *row, double distance, int stepMs)
{
    QPoint at = row->mapToScene(QPointF(distance > 0 ? 1100 : 100, 100)).toPoint();
    QTest::mousePress(&view.window(), Qt::LeftButton, Qt::NoModifier, at);
    const int step = distance > 0 ? -10 : 10;
    for (double moved = 0; moved < std::abs(distance); moved += 10) {
        at.rx() += step;
        QTest::mouseMove(&view.window(), at, stepMs);
    }
    QTest::mouseRelease(&view.window(), Qt::LeftButton, Qt::NoModifier, at, stepMs);
}

// Turns a sideways mouse wheel over `row`, `notches` notches towards the end of the row.
void wheel(ViewHarness &view, QQuickItem *row, QPoint angleDelta)
{
    const QPointF at = row->mapToScene(QPointF(row->width() / 2, row->height() / 2));
    QWheelEvent event(at,
                      view.window().mapToGlobal(at),
                      QPoint(),
                      angleDelta,
                      Qt::NoButton,
                      Qt::NoModifier,
                      Qt::NoScrollPhase,
                      false);
    QCoreApplication::sendEvent(&view.window(), &event);
}

// Sixteen cards, "c0" to "c15", that a test tells apart by the text of their name, resets in place or adds to.
class CardList : public QAbstractListModel
{
public:
    QString name = QStringLiteral("Card");
    int count = 16;

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : count;
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role == Qt::UserRole)
            return u"c%1"_qs.arg(index.row());
        return u"%1 %2"_qs.arg(name).arg(index.row());
    }
    QHash<int, QByteArray> roleNames() const override
    {
        return {{Qt::UserRole, "cardId"}, {Qt::DisplayRole, "name"}};
    }
    void renamed(const QString &newName)
    {
        beginResetModel();
        name = newName;
        endResetModel();
    }
    void added()
    {
        beginInsertRows({}, count, count);
        ++count;
        endInsertRows();
    }
};

} // namespace

class RegionShelfViewTest : public QObject
{
    Q_OBJECT

private:
    HingeFold m_hinge;
    std::unique_ptr<ViewHarness> view;

    // The shelf paged around the hinge, or null.
    QQuickItem *pagedRow()
    {
        m_hinge.sideBySide(hingeStart, hingeLength);
        QQuickItem *row = nullptr;
        if (!QTest::qWaitFor([&] {
                return (row = view->findShown(QStringLiteral("shelfPagedRow")));
            }))
            return nullptr;
        // The pages are laid out once the first card shows in its place.
        if (!QTest::qWaitFor([&] {
                return cardLefts(*view).value(u"c0"_qs, -1) == 16;
            }))
            return nullptr;
        return row;
    }

    RegionShelfEngine *engine() const
    {
        QQuickItem *shelf = view->find(QStringLiteral("regionShelf"));
        return shelf ? shelf->findChild<RegionShelfEngine *>() : nullptr;
    }

    double contentX(QQuickItem *row) const
    {
        return row->property("contentX").toDouble();
    }

private Q_SLOTS:
    void init()
    {
        m_hinge.remove();
        Motion::instance()->setScreenReader(false);
        Motion::instance()->setReduceMotion(false);
        view = std::make_unique<ViewHarness>(QSize(1200, 400));
        QVERIFY(view->load(shelfPage));
        ZaveloRegion::of(view->window().contentItem())->setFoldSource(&m_hinge);
    }

    void cleanup()
    {
        Motion::instance()->setScreenReader(false);
        Motion::instance()->setReduceMotion(false);
        const QStringList warnings = view->warnings();
        view.reset();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }

    // Three cards a region, none across the strip, the title before it; without the hinge the shelf is its
    // ordinary row again.
    void pagesAroundTheHinge()
    {
        QQuickItem *row = pagedRow();
        QVERIFY(row);
        RegionShelfEngine *paging = engine();
        QVERIFY(paging);
        QCOMPARE(paging->perRegion(), 3);
        QCOMPARE(paging->first(), 584.0);
        QCOMPARE(paging->second(), 564.0);
        QCOMPARE(row->property("contentWidth").toDouble(), 3 * page);
        QCOMPARE(cardLefts(*view),
                 (Lefts{{u"c0"_qs, 16},
                        {u"c1"_qs, 182},
                        {u"c2"_qs, 348},
                        {u"c3"_qs, 636},
                        {u"c4"_qs, 802},
                        {u"c5"_qs, 968}}));
        QCOMPARE(straddling(*view), QStringList());
        QQuickItem *title = view->findShown(QStringLiteral("shelfTitle"));
        QVERIFY(title->mapToScene(QPointF(title->width(), 0)).x() <= hingeStart - 16);
        QVERIFY(!view->findShown(QStringLiteral("shelfRow")));
        view->screenshot(QStringLiteral("regionshelf"), QStringLiteral("paged"));

        m_hinge.remove();
        QTRY_VERIFY(view->findShown(QStringLiteral("shelfRow")));
        QVERIFY(!view->findShown(QStringLiteral("shelfPagedRow")));
        QTRY_COMPARE(cardLefts(*view).value(u"c1"_qs), 182.0);
        QCOMPARE(cardLefts(*view).value(u"c4"_qs), 680.0);
        QCOMPARE(view->findShown(QStringLiteral("shelfTitle"))->width(), 1168.0);
        view->screenshot(QStringLiteral("regionshelf"), QStringLiteral("no-fold"));
    }

    void plainForms_data()
    {
        QTest::addColumn<bool>("sideBySide");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<double>("value");

        QTest::newRow("a stacked fold") << false << QByteArray("leadingInset") << 0.0;
        QTest::newRow("half a point of inset") << true << QByteArray("leadingInset") << 0.5;
        QTest::newRow("hanging cards") << true << QByteArray("cardsHang") << 6.0;
        QTest::newRow("a shelf wholly after the hinge") << true << QByteArray("x") << 640.0;
    }

    // Only a side-by-side fold across a shelf flush with its edges pages it; otherwise the title spans the shelf.
    void plainForms()
    {
        QFETCH(bool, sideBySide);
        QFETCH(QByteArray, property);
        QFETCH(double, value);
        view->find(QStringLiteral("shelf"))->setProperty(property, value);
        if (sideBySide)
            m_hinge.sideBySide(hingeStart, hingeLength);
        else
            m_hinge.stacked(200, hingeLength);
        QTRY_VERIFY(view->findShown(QStringLiteral("shelfRow")));
        QVERIFY(!view->findShown(QStringLiteral("shelfPagedRow")));
        QCOMPARE(view->findShown(QStringLiteral("shelfTitle"))->width(), page);
    }

    void gestures_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("distance");
        QTest::addColumn<int>("stepMs");
        QTest::addColumn<double>("rest");
        QTest::addColumn<QString>("state");

        QTest::newRow("a short release goes back to its page") << 0.0 << 400.0 << 60 << 0.0 << QString();
        QTest::newRow("a release past half a page goes on to the next")
            << 0.0 << 700.0 << 60 << page << u"released-on-page"_qs;
        QTest::newRow("a release back past half a page") << page << -700.0 << 60 << 0.0 << QString();
        QTest::newRow("a fling moves one page only") << 0.0 << 500.0 << 2 << page << u"flung-one-page"_qs;
        QTest::newRow("a fling back moves one page only") << 2 * page << -500.0 << 2 << page << QString();
    }

    // A drag or a fling comes to rest on a page, a fling at most one page on.
    void gestures()
    {
        QFETCH(double, start);
        QFETCH(double, distance);
        QFETCH(int, stepMs);
        QFETCH(double, rest);
        QFETCH(QString, state);
        QQuickItem *row = pagedRow();
        QVERIFY(row);
        row->setProperty("contentX", start);

        drag(*view, row, distance, stepMs);
        QTRY_VERIFY(!row->property("moving").toBool());
        QTRY_COMPARE(contentX(row), rest);
        QTRY_COMPARE(straddling(*view), QStringList());
        if (!state.isEmpty())
            view->screenshot(QStringLiteral("regionshelf"), state);
    }

    void wheelTurns_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<QPoint>("angleDelta");
        QTest::addColumn<double>("rest");

        QTest::newRow("one notch on") << 0.0 << QPoint(-120, 0) << page;
        QTest::newRow("many notches move one page only") << 0.0 << QPoint(-720, 0) << page;
        QTest::newRow("one notch back") << 2 * page << QPoint(120, 0) << page;
        QTest::newRow("an upright wheel leaves the row") << 0.0 << QPoint(0, -120) << 0.0;
    }

    // A sideways wheel turn moves one page; an upright one belongs to the page's own scroll.
    void wheelTurns()
    {
        QFETCH(double, start);
        QFETCH(QPoint, angleDelta);
        QFETCH(double, rest);
        QQuickItem *row = pagedRow();
        QVERIFY(row);
        row->setProperty("contentX", start);

        wheel(*view, row, angleDelta);
        QTRY_VERIFY(!row->property("moving").toBool());
        QTRY_COMPARE(contentX(row), rest);
        QCOMPARE(straddling(*view), QStringList());
    }

    // Tab reaching a card of the next page brings that whole page into view.
    void tabBringsTheNextPageIntoView()
    {
        Motion::instance()->setReduceMotion(true);
        QQuickItem *row = pagedRow();
        QVERIFY(row);
        for (int i = 0; i < 7; ++i)
            view->keyClick(Qt::Key_Tab);
        QTRY_VERIFY(view->findShown(QStringLiteral("c6")));
        QVERIFY(view->findShown(QStringLiteral("c6"))->hasActiveFocus());
        QTRY_COMPARE(contentX(row), page);
        QCOMPARE(cardLefts(*view).value(u"c6"_qs), 16.0);
        QCOMPARE(straddling(*view), QStringList());
        view->screenshot(QStringLiteral("regionshelf"), QStringLiteral("tab-next-page"));
    }

    // A hinge that moves makes a new plan: two cards before it now, and the row starts again at its first page.
    void aNewPlanStartsAtTheFirstPage()
    {
        QQuickItem *row = pagedRow();
        QVERIFY(row);
        row->setProperty("contentX", page);
        QTRY_VERIFY(cardLefts(*view).contains(u"c6"_qs));

        m_hinge.sideBySide(450, hingeLength);
        QTRY_COMPARE(engine()->perRegion(), 2);
        QTRY_COMPARE(contentX(row), 0.0);
        QTRY_COMPARE(cardLefts(*view).value(u"c2"_qs, -1), 486.0);
        QCOMPARE(cardLefts(*view).value(u"c0"_qs, -1), 16.0);
        QTRY_VERIFY(!cardLefts(*view).contains(u"c4"_qs));
        QCOMPARE(straddling(*view, 450), QStringList());
        view->screenshot(QStringLiteral("regionshelf"), QStringLiteral("new-plan"));
    }

    void newCards_data()
    {
        QTest::addColumn<bool>("reset");

        QTest::newRow("a new model of as many cards") << false;
        QTest::newRow("a model reset in place") << true;
    }

    // New cards of the same count keep every region showing its own cards, on the page the row shows.
    void newCards()
    {
        QFETCH(bool, reset);
        CardList cards;
        CardList others;
        others.name = QStringLiteral("Other");
        QQuickItem *shelf = view->find(QStringLiteral("shelf"));
        shelf->setProperty("model", QVariant::fromValue(&cards));
        QQuickItem *row = pagedRow();
        QVERIFY(row);
        row->setProperty("contentX", page);
        QTRY_COMPARE(cardLefts(*view).value(u"c9"_qs, -1), 636.0);

        if (reset) {
            cards.renamed(QStringLiteral("Renamed"));
        } else {
            shelf->setProperty("model", QVariant::fromValue(&others));
        }
        QTRY_COMPARE(cardLefts(*view).value(u"c6"_qs, -1), 16.0);
        QCOMPARE(contentX(row), page);
        const Lefts lefts = cardLefts(*view);
        QCOMPARE(lefts.keys(), (QStringList{u"c10"_qs, u"c11"_qs, u"c6"_qs, u"c7"_qs, u"c8"_qs, u"c9"_qs}));
        QCOMPARE(lefts.value(u"c9"_qs), 636.0);
        QCOMPARE(straddling(*view), QStringList());
    }

    void aRegionWithoutCardsShowsNone_data()
    {
        QTest::addColumn<int>("count");

        QTest::newRow("one card") << 1;
        QTest::newRow("a last page that ends with its first region") << 15;
    }

    // A region that the cards do not reach stays empty: no card shows twice.
    void aRegionWithoutCardsShowsNone()
    {
        QFETCH(int, count);
        CardList cards;
        cards.count = count;
        view->find(QStringLiteral("shelf"))->setProperty("model", QVariant::fromValue(&cards));
        QQuickItem *row = pagedRow();
        QVERIFY(row);
        const int lastPage = (count - 1) / 6;
        row->setProperty("contentX", lastPage * page);
        const QString lastCard = u"c%1"_qs.arg(count - 1);
        QTRY_COMPARE(cardLefts(*view).value(lastCard, -1), 16.0 + (count - 1) % 6 * 166);
        view->waitForFrame();

        QStringList shown;
        for (int i = 0; i < count; ++i) {
            for (QQuickItem *card : shownItemsNamed(view->window().contentItem(), u"c%1"_qs.arg(i))) {
                const double left = card->mapToScene(QPointF(0, 0)).x();
                if (left + card->width() > 16 && left < 16 + page)
                    shown.append(card->objectName());
            }
        }
        QStringList expected;
        for (int i = lastPage * 6; i < count; ++i)
            expected.append(u"c%1"_qs.arg(i));
        QCOMPARE(shown, expected);
        view->screenshot(QStringLiteral("regionshelf"), u"last-page-of-%1"_qs.arg(count));
    }

    // A card more changes the pages after the one that shows, not the page the row rests on.
    void aCardAddedKeepsThePage()
    {
        CardList cards;
        view->find(QStringLiteral("shelf"))->setProperty("model", QVariant::fromValue(&cards));
        QQuickItem *row = pagedRow();
        QVERIFY(row);
        row->setProperty("contentX", page);
        QTRY_COMPARE(cardLefts(*view).value(u"c6"_qs, -1), 16.0);

        cards.added();
        QTRY_COMPARE(engine()->count(), 17);
        view->waitForFrame();
        QCOMPARE(row->property("contentWidth").toDouble(), 3 * page);
        QCOMPARE(contentX(row), page);
        QCOMPARE(cardLefts(*view).value(u"c6"_qs, -1), 16.0);
        QCOMPARE(cardLefts(*view).value(u"c9"_qs, -1), 636.0);
    }

    // While the window's layout is frozen the shelf keeps its measured place; the newest applies the settle time
    // after the freeze ends.
    void frozenLayoutKeepsThePages()
    {
        ManualClock clock;
        QQuickItem *row = pagedRow();
        QVERIFY(row);
        RegionShelfEngine *paging = engine();
        QVERIFY(paging);
        paging->setClock(clock);
        ZaveloEnvironment *window = ZaveloEnvironment::of(view->window().contentItem());

        window->setLayoutFrozen(true);
        view->find(QStringLiteral("shelf"))->setX(56);
        QCOMPARE(paging->first(), 584.0);
        QVERIFY(paging->holding());
        window->setLayoutFrozen(false);
        clock.advance(Duration::milliseconds(599));
        QCOMPARE(paging->first(), 584.0);
        clock.advance(Duration::milliseconds(1));
        QCOMPARE(paging->first(), 544.0);
        QVERIFY(!paging->holding());
        QTRY_COMPARE(straddling(*view), QStringList());
    }

    // A freeze that comes back during the settle wait ends that wait: the newest place waits for the next one.
    void aFreezeDuringTheSettleWaitStartsItAgain()
    {
        ManualClock clock;
        QVERIFY(pagedRow());
        RegionShelfEngine *paging = engine();
        QVERIFY(paging);
        paging->setClock(clock);
        ZaveloEnvironment *window = ZaveloEnvironment::of(view->window().contentItem());

        window->setLayoutFrozen(true);
        view->find(QStringLiteral("shelf"))->setX(56);
        window->setLayoutFrozen(false);
        clock.advance(Duration::milliseconds(300));
        window->setLayoutFrozen(true);
        clock.advance(Duration::milliseconds(600));
        QCOMPARE(paging->first(), 584.0);
        window->setLayoutFrozen(false);
        clock.advance(Duration::milliseconds(599));
        QCOMPARE(paging->first(), 584.0);
        clock.advance(Duration::milliseconds(1));
        QCOMPARE(paging->first(), 544.0);
    }

    // A screen reader moves the row itself: nothing snaps.
    void noSnappingUnderAScreenReader()
    {
        QQuickItem *row = pagedRow();
        QVERIFY(row);
        Motion::instance()->setScreenReader(true);
        drag(*view, row, 400, 60);
        QTRY_VERIFY(!row->property("moving").toBool());
        const double rest = contentX(row);
        QVERIFY2(rest > 300 && rest < 450, qPrintable(QString::number(rest)));
    }
};

ZAVELO_TEST_MAIN(RegionShelfViewTest)

} // namespace tst_regionshelf

#include "tst_regionshelf.moc"
