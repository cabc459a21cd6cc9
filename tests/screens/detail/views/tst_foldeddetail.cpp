// The title page in a window divided by a hinge, over the browse and detail models reading the fake server: the two
// panes of a show side by side and of a movie one above the other, a title with nothing for a second pane, the
// loading pane, and the place among a show's episodes kept while the hinge comes and goes.

#include "screens/browse/BrowseModel.h"
#include "screens/detail/DetailModel.h"
#include "tests/fakeserver/FakeJellyfinServer.h"
#include "tests/screens/detail/views/support/DetailPages.h"
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "tests/ui/views/support/HingeFold.h"
#include "ui/region/ZaveloRegion.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace tst_foldeddetail
{

using namespace zavelo;
using namespace Qt::StringLiterals;

namespace
{

Task<std::optional<QByteArray>> noPicture(QUrl)
{
    co_return std::nullopt;
}

QRectF sceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

QString described(const QRectF &rect)
{
    return u"(%1, %2) to (%3, %4)"_s.arg(rect.left()).arg(rect.top()).arg(rect.right()).arg(rect.bottom());
}

} // namespace

class FoldedDetailTest : public QObject
{
    Q_OBJECT

private:
    DetailPages m_pages;

    static void setHinge(ViewHarness &view, HingeFold *hinge)
    {
        if (hinge)
            ui::ZaveloRegion::of(view.window().contentItem())->setFoldSource(hinge);
        else
            ui::ZaveloRegion::of(view.window().contentItem())->resetFoldSource();
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_pages.start(noPicture));
    }

    void cleanup()
    {
        m_pages.stop();
    }

    // A show beside a vertical hinge: the masthead and actions left of it, the seasons, episodes and cast right of
    // it, nothing on the strip between; the fold going puts the one page back.
    void aShowBesideTheHingeTakesBothPanes()
    {
        HingeFold hinge;
        hinge.sideBySide(492, 16);
        ViewHarness view(QSize(1000, 800));
        setHinge(view, &hinge);
        QVERIFY2(m_pages.open(view, catalogid::show), qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(view.findShown(u"detailPrimary"_s));
        QTRY_VERIFY(view.find(u"episodeRow-"_s + catalogid::s1e1));

        const QRectF first(0, 0, 492, 800);
        const QRectF second(508, 0, 492, 800);
        QCOMPARE(sceneRect(view.find(u"detailFirstPane"_s)), first);
        QCOMPARE(sceneRect(view.find(u"detailSecondPane"_s)), second);
        QVERIFY(!view.find(u"detailScroll"_s));
        for (const char *name : {"detailPrimary", "detailTitle", "detailHeader"}) {
            const QRectF shown = sceneRect(view.find(QLatin1String(name)));
            QVERIFY2(first.contains(shown), qPrintable(QLatin1String(name) + u' ' + described(shown)));
        }
        for (const QString &name : {u"detailSeasons"_s, u"episodeRow-"_s + catalogid::s1e1, u"castShelf"_s}) {
            QQuickItem *item = view.find(name);
            QVERIFY2(item, qPrintable(name));
            const QRectF shown = sceneRect(item);
            QVERIFY2(shown.left() >= second.left() && shown.left() < second.right(),
                     qPrintable(name + u' ' + described(shown)));
        }
        QVERIFY(view.findShown(u"detailOverview"_s));
        QVERIFY(second.contains(sceneRect(view.findShown(u"detailOverview"_s))));
        view.screenshot(u"foldeddetail"_s, u"show-side-by-side"_s);

        // The keyboard still reaches the play button.
        view.find(u"detailPrimary"_s)->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(view.find(u"detailPrimary"_s)->hasActiveFocus());

        hinge.remove();
        QTRY_VERIFY(view.find(u"detailScroll"_s));
        QVERIFY(!view.find(u"detailFirstPane"_s));
        QVERIFY(!view.find(u"detailSecondPane"_s));
        QCOMPARE(sceneRect(view.find(u"detailScroll"_s)), QRectF(0, 0, 1000, 800));
        setHinge(view, nullptr);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // A movie over a horizontal hinge: the actions above it, the overview and cast below it.
    void aStackedFoldPutsTheActionsAboveTheHinge()
    {
        ViewHarness view(QSize(1000, 800));
        QVERIFY2(m_pages.open(view, catalogid::arrival), qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(view.findShown(u"detailPrimary"_s));
        HingeFold hinge;
        hinge.stacked(440, 20);
        setHinge(view, &hinge);
        QTRY_VERIFY(view.find(u"detailSecondPane"_s));
        QTRY_VERIFY(view.findShown(u"detailPrimary"_s));

        QCOMPARE(sceneRect(view.find(u"detailFirstPane"_s)), QRectF(0, 0, 1000, 440));
        QCOMPARE(sceneRect(view.find(u"detailSecondPane"_s)), QRectF(0, 460, 1000, 340));
        QQuickItem *firstPane = view.find(u"detailFirstPane"_s);
        QQuickItem *primary = view.findShown(u"detailPrimary"_s);
        // The pane scrolls: the play button is in it, and shows once the pane is scrolled to it.
        QVERIFY(firstPane->isAncestorOf(primary));
        firstPane->setProperty("contentY", std::max(0.0, firstPane->property("contentHeight").toReal() - 440));
        QTRY_VERIFY2(sceneRect(primary).bottom() <= 440, qPrintable(described(sceneRect(primary))));
        QVERIFY(sceneRect(primary).top() >= 0);
        QQuickItem *overview = view.findShown(u"detailOverview"_s);
        QVERIFY(overview);
        QVERIFY(view.find(u"detailSecondPane"_s)->isAncestorOf(overview));
        // Below a horizontal hinge the pane is padded at its top by the margin, with no room for the title row.
        QCOMPARE(sceneRect(overview).top(), 460.0 + 16);
        view.screenshot(u"foldeddetail"_s, u"movie-stacked"_s);
        setHinge(view, nullptr);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // A movie without an overview and without people has nothing for the second pane: its region stays empty.
    void aTitleWithNothingMoreKeepsOnePane()
    {
        m_pages.edit(catalogid::heat, [](QJsonObject &item) {
            item.remove(u"Overview"_s);
            item.insert(u"People"_s, QJsonArray());
        });
        HingeFold hinge;
        hinge.sideBySide(492, 16);
        ViewHarness view(QSize(1000, 800));
        setHinge(view, &hinge);
        QVERIFY2(m_pages.open(view, catalogid::heat), qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(view.findShown(u"detailPrimary"_s));
        QVERIFY(view.find(u"detailFirstPane"_s));
        QVERIFY(!view.find(u"detailSecondPane"_s));
        QCOMPARE(sceneRect(view.find(u"detailFirstPane"_s)), QRectF(0, 0, 492, 800));
        view.screenshot(u"foldeddetail"_s, u"movie-first-pane-only"_s);
        setHinge(view, nullptr);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // While the title loads in a divided window the activity indicator is in the middle of the region before the
    // hinge.
    void theLoadingPaneHoldsTheActivity()
    {
        const QString path = u"/Users/"_s + m_pages.user.id + u"/Items/"_s + catalogid::heat;
        m_pages.server->setDelay(path, std::chrono::milliseconds(600));
        HingeFold hinge;
        hinge.sideBySide(492, 16);
        ViewHarness view(QSize(1000, 800));
        setHinge(view, &hinge);
        QVERIFY2(m_pages.open(view, catalogid::heat), qPrintable(view.warnings().join(u'\n')));
        QQuickItem *activity = view.findShown(u"detailActivity"_s);
        QVERIFY(activity);
        QCOMPARE(sceneRect(activity).center(), QPointF(246, 400));
        view.screenshot(u"foldeddetail"_s, u"loading"_s);
        QTRY_VERIFY(view.findShown(u"detailPrimary"_s));
        QVERIFY(!view.findShown(u"detailActivity"_s));
        setHinge(view, nullptr);
    }

    // Scrolled to the eighth episode, the page keeps that place while a hinge comes (the rows are then in the
    // second pane) and goes again.
    void thePlaceAmongTheEpisodesSurvivesTheFold()
    {
        const QList<QString> ids = m_pages.growFirstSeason(30);
        const QString eighth = u"episodeRow-"_s + ids.at(7);
        // Every episode of the first season is watched, so the show plays on at the second season's first episode,
        // whose sources are read last and bring the play button above the seasons. Held back as on a busy machine,
        // the button always comes after the episodes.
        m_pages.server->setDelay(u"/Users/%1/Items/%2"_s.arg(m_pages.user.id, catalogid::s2e1),
                                 std::chrono::milliseconds(1500));
        ViewHarness view(QSize(1000, 700));
        QVERIFY2(m_pages.open(view, catalogid::show), qPrintable(view.warnings().join(u'\n')));
        // The first season, wherever the show rests.
        QTRY_VERIFY(view.find(u"seasonCard-"_s + catalogid::season1));
        view.click(view.find(u"seasonCard-"_s + catalogid::season1));
        DetailModel *model = m_pages.browse->detailModel(catalogid::show);
        QTRY_VERIFY(model->selectedSeasonItem() && model->selectedSeasonItem()->id == catalogid::season1);
        QTRY_COMPARE(model->episodes().size(), ids.size());
        // The pager comes to rest on the season's page.
        QTRY_VERIFY(view.find(u"seasonPage-"_s + catalogid::season1));
        QTRY_COMPARE(view.find(u"seasonPager"_s)->property("contentX").toReal(),
                     view.find(u"seasonPage-"_s + catalogid::season1)->x());
        // The play button is the last to come above the episodes; the page's next frame lays it out and moves them
        // down, and only then is the page laid out.
        QTRY_VERIFY(view.findShown(u"detailPrimary"_s));
        QVERIFY(view.waitForFrame());
        QQuickItem *scroll = view.find(u"detailScroll"_s);
        // Down the page until the row is made, then with its top edge under the top of the view.
        for (int step = 0; step < 40 && !view.find(eighth); ++step) {
            scroll->setProperty("contentY", scroll->property("contentY").toReal() + 200);
            view.waitForFrame();
        }
        QTRY_VERIFY(view.find(eighth));
        const auto topOf = [&view, &eighth](QQuickItem *container) {
            QQuickItem *row = view.find(eighth);
            return row ? row->mapToItem(container, QPointF(0, 0)).y() : qQNaN();
        };
        // The row is whole in the container's view, near its top: the row that was at the top comes back there, and
        // that is the eighth or the one that shared its line.
        const auto atTheTop = [&view, &eighth, &topOf](QQuickItem *container) {
            QQuickItem *row = view.find(eighth);
            const double top = topOf(container);
            return row && top > -1 && top < 2 * row->height() + 1 && top + row->height() <= container->height();
        };
        scroll->setProperty("contentY", scroll->property("contentY").toReal() + topOf(scroll) - 4);
        QTRY_COMPARE(topOf(scroll), 4.0);
        QVERIFY(scroll->property("contentY").toReal() + scroll->height() <= scroll->property("contentHeight").toReal());
        QVERIFY(view.find(eighth)->mapToScene(QPointF(0, 0)).x() >= 0);
        view.screenshot(u"foldeddetail"_s, u"place-before"_s);

        HingeFold hinge;
        hinge.sideBySide(492, 16);
        setHinge(view, &hinge);
        QTRY_VERIFY(view.find(u"detailSecondPane"_s));
        QQuickItem *second = view.find(u"detailSecondPane"_s);
        QTRY_VERIFY2(atTheTop(second), qPrintable(QString::number(topOf(second))));
        view.screenshot(u"foldeddetail"_s, u"place-folded"_s);

        hinge.remove();
        QTRY_VERIFY(view.find(u"detailScroll"_s));
        scroll = view.find(u"detailScroll"_s);
        QTRY_VERIFY2(atTheTop(scroll), qPrintable(QString::number(topOf(scroll))));
        view.screenshot(u"foldeddetail"_s, u"place-after"_s);
        setHinge(view, nullptr);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(FoldedDetailTest)

} // namespace tst_foldeddetail

#include "tst_foldeddetail.moc"
