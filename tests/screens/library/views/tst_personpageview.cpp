// A person's page in a real window over a person model reading the fake server: the titles and their posters,
// the placeholders while they load, a reload that fails after titles were shown, and the empty and unreachable
// panels.

#include "screens/browse/BrowseNavigator.h"
#include "screens/library/PersonModel.h"
#include "tests/support/BrowseFixture.h"
#include "tests/support/ItemsNamed.h"
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "tests/ui/views/support/HingeFold.h"
#include "ui/behaviours/ScreenTitle.h"
#include "ui/region/ZaveloRegion.h"

#include <QQuickItem>
#include <QScopeGuard>
#include <QTest>

namespace tst_personpageview
{

using namespace zavelo;
using namespace zavelo::test;
using namespace Qt::StringLiterals;

namespace
{

// Each test makes a person model over the fixture's client, hands it to this one page through a
// view harness, and polls model state or named items because the replies arrive asynchronously.
// What a test needs from the server, a delay or a forced failure, is set before the step that
// reads it. The model is declared ahead of the harness, so it outlives the page bound to it. A
// test passes only if the page also raised no QML warnings.
const QByteArray pageQml = R"(
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Library

MeasuredLayout {
    id: root
    required property BrowseModel browse
    required property PersonModel model

    PersonPageView {
        objectName: "desktopPerson"
        anchors.fill: parent
        browse: root.browse
        model: root.model
    }
}
)";

// Matches on the Item each shown cell carries, not on drawn text, so an elided or restyled caption
// does not matter. Null means the title is not on screen yet, which lets callers poll this inside
// QTRY_VERIFY.
QQuickItem *titleNamed(ViewHarness &view, const QString &name)
{
    for (QQuickItem *cell : shownItemsNamed(view.window().contentItem(), u"personTitle"_s)) {
        if (cell->property("item").value<Item>().name == name)
            return cell;
    }
    return nullptr;
}

} // namespace

class PersonPageViewTest : public QObject
{
    Q_OBJECT

private:
    // Models take their client from here, so they live as locals of a test and are gone before
    // cleanup() resets it.
    std::unique_ptr<BrowseFixture> m_fixture;
    // Read through a callback, so a model sees the list as it stands when it asks, not as it was
    // when the model was made.
    QList<Library> m_libraries;

    // Only the id and name are filled in; the rest stays empty, which is why the header has no
    // picture to request.
    std::unique_ptr<PersonModel> person(const QString &id, const QString &name)
    {
        return std::make_unique<PersonModel>(Person{id, name, {}, std::nullopt, std::nullopt},
                                             m_fixture->client,
                                             [this] {
                                                 return m_libraries;
                                             });
    }

    // The two names must match the root's required properties, or the page is not created. The
    // caller keeps ownership of the model, and checks the result for null before using it.
    QQuickItem *open(ViewHarness &view, PersonModel *model)
    {
        return view.load(
            pageQml,
            {{u"browse"_s, QVariant::fromValue(m_fixture->browse.get())}, {u"model"_s, QVariant::fromValue(model)}});
    }

    // Finds the panel first and looks for the button only inside it, so a button of the same name
    // elsewhere on the page is not taken. Null until both are there.
    static QQuickItem *retryButton(ViewHarness &view, const QString &panel, const QString &button)
    {
        QQuickItem *holder = itemNamed(view.window().contentItem(), panel);
        return holder ? shownItemNamed(holder, button) : nullptr;
    }

private Q_SLOTS:
    // Runs before every test function, so forced responses, delays and a changed library list do
    // not carry over to the next one.
    void init()
    {
        m_fixture = std::make_unique<BrowseFixture>();
        m_libraries = {BrowseFixture::movies(), BrowseFixture::shows()};
    }

    void cleanup()
    {
        m_fixture.reset();
    }

    void titlesOpenTheirPages()
    {
        auto model = person(catalogid::adams, u"Amy Adams"_s);
        ViewHarness view(QSize(1000, 760));
        QQuickItem *root = open(view, model.get());
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QTRY_COMPARE(model->state(), PersonModel::State::loaded);
        QTRY_VERIFY(titleNamed(view, u"Arrival"_s));
        // Checked for null before the next line reads its property.
        QVERIFY2(itemNamed(view.window().contentItem(), u"personName"_s), qPrintable(view.warnings().join(u'\n')));
        QCOMPARE(itemNamed(view.window().contentItem(), u"personName"_s)->property("text").toString(), u"Amy Adams"_s);
        // The row stays in the item tree while hidden, so its visibility is tested, not its
        // absence.
        QVERIFY(!itemNamed(view.window().contentItem(), u"incompleteRow"_s)->isVisible());
        // The name is the window's title.
        QCOMPARE(ui::ScreenTitle::of(root->findChild<QObject *>(u"desktopPerson"_s))->title(), u"Amy Adams"_s);
        // Without a picture tag the headshot shows initials and asks for no picture.
        QCOMPARE(m_fixture->requestsTo("GET", u"/Items/%1/Images/Primary"_s.arg(catalogid::adams)), 0);
        view.screenshot(u"personpageview"_s, u"loaded"_s);

        view.click(titleNamed(view, u"Arrival"_s));
        // The whole path is compared, so a click that pushed the page twice would fail as well.
        QCOMPARE(m_fixture->browse->navigator().currentPath(), QList<Route>{Route::detail(catalogid::arrival)});
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void loadingShowsTwoRowsOfPlaceholders()
    {
        // Set before the page opens, so the loading state lasts long enough to be seen.
        m_fixture->delayLists(std::chrono::milliseconds(1500));
        auto model = person(catalogid::adams, u"Amy Adams"_s);
        ViewHarness view(QSize(1000, 760));
        QVERIFY2(open(view, model.get()), qPrintable(view.warnings().join(u'\n')));
        QQuickItem *grid = nullptr;
        QTRY_VERIFY((grid = itemNamed(view.window().contentItem(), u"personPlaceholders"_s)));
        const int columns = grid->property("columns").toInt();
        // Also keeps the next check from passing on nothing: with zero columns, zero placeholders
        // would match.
        QVERIFY(columns >= 4);
        QTRY_COMPARE(shownItemsNamed(grid, u"personPlaceholder"_s).size(), 2 * columns);
        view.screenshot(u"personpageview"_s, u"loading"_s);
        // The lists are held back for 1.5 seconds, so this wait gets 10 seconds in place of the
        // macro's usual 5.
        QTRY_VERIFY_WITH_TIMEOUT(titleNamed(view, u"Arrival"_s), 10000);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void aSideBySideFoldGivesEachRegionItsColumns()
    {
        m_fixture->delayLists(std::chrono::milliseconds(1500));
        auto model = person(catalogid::adams, u"Amy Adams"_s);
        ViewHarness view(QSize(1000, 760));
        HingeFold hinge;
        ui::ZaveloRegion::of(view.window().contentItem())->setFoldSource(&hinge);
        // Declared after the hinge, so it runs before the hinge is destroyed, even when a failed
        // check returns early. The region is never left pointing at a dead fold source.
        const auto resetFold = qScopeGuard([&] {
            ui::ZaveloRegion::of(view.window().contentItem())->resetFoldSource();
        });
        // A hinge 16 wide at x 492 leaves two equal regions in the 1000 wide window: 0 to 492 and
        // 508 to 1000.
        hinge.sideBySide(492, 16);
        const QRectF strip(492, 0, 16, 760);
        QVERIFY2(open(view, model.get()), qPrintable(view.warnings().join(u'\n')));

        // Frames are mapped to the scene because each item's own position is relative to its
        // parent, while the strip is in window coordinates.
        const auto frames = [&](const QString &name) {
            QList<QRectF> found;
            for (QQuickItem *shown : shownItemsNamed(view.window().contentItem(), name))
                found.append(shown->mapRectToScene(QRectF(QPointF(), shown->size())));
            return found;
        };
        // True for an empty list too, so callers first wait until items are shown. A frame that
        // only touches the strip's edge does not count as crossing it.
        const auto offTheStrip = [&](const QList<QRectF> &shown) {
            return std::none_of(shown.cbegin(), shown.cend(), [&](const QRectF &frame) {
                return frame.intersects(strip);
            });
        };
        // Four poster columns in each region: two rows of eight placeholders, none across the hinge.
        QTRY_COMPARE(frames(u"personPlaceholder"_s).size(), 16);
        const QList<QRectF> placeholders = frames(u"personPlaceholder"_s);
        QVERIFY(offTheStrip(placeholders));
        QCOMPARE(std::count_if(placeholders.cbegin(),
                               placeholders.cend(),
                               [](const QRectF &frame) {
                                   // The second region starts at 508 and its first column 16
                                   // further in, at 524. One placeholder from each of the two rows
                                   // has that left edge.
                                   return frame.left() == 508 + 16;
                               }),
                 2);
        view.screenshot(u"personpageview"_s, u"fold-side-by-side-loading"_s);

        QTRY_VERIFY_WITH_TIMEOUT(titleNamed(view, u"Arrival"_s), 10000);
        QVERIFY(offTheStrip(frames(u"personTitle"_s)));
        // The header keeps to the region before the hinge.
        QQuickItem *name = itemNamed(view.window().contentItem(), u"personName"_s);
        QVERIFY(name->mapRectToScene(QRectF(QPointF(), name->size())).right() <= strip.left());
        view.screenshot(u"personpageview"_s, u"fold-side-by-side"_s);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void aStackedFoldPagesTheTitlesByRegion()
    {
        auto model = person(catalogid::adams, u"Amy Adams"_s);
        ViewHarness view(QSize(1000, 760));
        HingeFold hinge;
        ui::ZaveloRegion::of(view.window().contentItem())->setFoldSource(&hinge);
        const auto resetFold = qScopeGuard([&] {
            ui::ZaveloRegion::of(view.window().contentItem())->resetFoldSource();
        });
        // Splits the 760 high window into a region of 380 above the hinge and one of 360 below it,
        // from y 400.
        hinge.stacked(380, 20);
        const QRectF strip(0, 380, 1000, 20);
        QVERIFY2(open(view, model.get()), qPrintable(view.warnings().join(u'\n')));
        QTRY_COMPARE(model->state(), PersonModel::State::loaded);

        QQuickItem *pages = nullptr;
        QTRY_VERIFY((pages = view.findShown(u"personRegionPages"_s)));
        QTRY_VERIFY(pages->property("paged").toBool());
        // Without this wait the loop below could run over no titles and prove nothing.
        QTRY_VERIFY(!shownItemsNamed(pages, u"regionPersonTitle"_s).isEmpty());
        for (QQuickItem *title : shownItemsNamed(pages, u"regionPersonTitle"_s))
            QVERIFY(!title->mapRectToScene(QRectF(QPointF(), title->size())).intersects(strip));
        view.screenshot(u"personpageview"_s, u"fold-stacked"_s);

        // A title opens its page as in the plain grid.
        QQuickItem *first = shownItemsNamed(pages, u"regionPersonTitle"_s).first();
        // Copied before the click, since the expected route comes from whichever title is first
        // and the cell may not survive the navigation.
        const Item item = first->property("item").value<Item>();
        view.click(first);
        QCOMPARE(m_fixture->browse->navigator().currentPath(), QList<Route>{Route::detail(item.id)});

        // Without the hinge the page's own grid comes back over the same titles.
        hinge.remove();
        QTRY_VERIFY(titleNamed(view, u"Arrival"_s));
        QVERIFY(!view.findShown(u"personRegionPages"_s));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void aFailedReloadKeepsTheTitlesUnderTryAgain()
    {
        auto model = person(catalogid::adams, u"Amy Adams"_s);
        ViewHarness view(QSize(1000, 760));
        QQuickItem *root = open(view, model.get());
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        // Titles must be shown before the failure; with nothing read the page goes to its
        // unreachable panel instead, as the last test shows.
        QTRY_VERIFY(titleNamed(view, u"Arrival"_s));

        // The page comes on screen again while the server fails.
        const QString items = u"/Users/%1/Items"_s.arg(m_fixture->user.id);
        m_fixture->server.forceResponse(items, 503);
        // Hiding and showing the root is what makes the page read its titles again.
        root->setVisible(false);
        root->setVisible(true);
        QTRY_VERIFY(model->incomplete());
        QQuickItem *retry = nullptr;
        QTRY_VERIFY((retry = retryButton(view, u"incompleteRow"_s, u"retryButton"_s)));
        QVERIFY(titleNamed(view, u"Arrival"_s));
        view.screenshot(u"personpageview"_s, u"incomplete"_s);

        // Lifted before the click, or the retry would meet the same 503.
        m_fixture->server.clearOverrides(items);
        view.click(retry);
        QTRY_VERIFY(!model->incomplete());
        QTRY_VERIFY(!itemNamed(view.window().contentItem(), u"incompleteRow"_s)->isVisible());
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void noTitlesAndNoServerHaveTheirPanels()
    {
        // With only the shows library to search, this person has no titles, so the read succeeds
        // and ends in the empty state.
        m_libraries = {BrowseFixture::shows()};
        auto empty = person(catalogid::adams, u"Amy Adams"_s);
        {
            ViewHarness view(QSize(560, 760));
            QVERIFY2(open(view, empty.get()), qPrintable(view.warnings().join(u'\n')));
            QTRY_COMPARE(empty->state(), PersonModel::State::empty);
            // The first lookup guards the second, as the text may not exist on early polls.
            QTRY_VERIFY(view.find(u"personEmptyText"_s) && view.find(u"personEmptyText"_s)->isVisible());
            QCOMPARE(view.find(u"personEmptyText"_s)->property("text").toString(),
                     u"Nothing with Amy Adams in your libraries."_s);
            view.screenshot(u"personpageview"_s, u"empty-narrow"_s);
            QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
        }

        m_libraries = {BrowseFixture::movies()};
        const QString items = u"/Users/%1/Items"_s.arg(m_fixture->user.id);
        // Forced before the page opens, so the very first read fails and there are no titles to
        // keep.
        m_fixture->server.forceResponse(items, 503);
        auto unreachable = person(catalogid::blunt, u"Emily Blunt"_s);
        ViewHarness view(QSize(1000, 760));
        QVERIFY2(open(view, unreachable.get()), qPrintable(view.warnings().join(u'\n')));
        QTRY_COMPARE(unreachable->state(), PersonModel::State::unreachable);
        QQuickItem *retry = nullptr;
        QTRY_VERIFY((retry = retryButton(view, u"personUnreachablePanel"_s, u"noticeButton"_s)));
        view.screenshot(u"personpageview"_s, u"unreachable"_s);
        m_fixture->server.clearOverrides(items);
        view.click(retry);
        // The retry recovers on the same model and page, without reopening either.
        QTRY_COMPARE(unreachable->state(), PersonModel::State::loaded);
        QTRY_VERIFY(titleNamed(view, u"Sicario"_s));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(PersonPageViewTest)

} // namespace tst_personpageview

#include "tst_personpageview.moc"
