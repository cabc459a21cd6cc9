// The seasons grid of a downloaded show on its wide page, in a real window over the real downloads model and a
// fake download service: a cell per season in the show's order with its title, count and size, lines as tall as
// the first season's cell, a click or Enter that opens the season's downloads, a change that updates the cells in
// place, only the lines on screen made, edit mode whose remove control asks to remove the season, and the page
// telling when its content has scrolled under the title row.

#include "screens/texts/DownloadTexts.h"
#include "shell/Route.h"
#include "tests/screens/downloads/support/Records.h"
#include "tests/screens/downloads/views/support/DownloadsPageFixture.h"
#include "tests/screens/downloads/views/support/StoredPictures.h"
#include "tests/support/ItemsNamed.h"
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace tst_wideseasonentries
{

using namespace zavelo;
using namespace zavelo::test;
using namespace Qt::StringLiterals;

namespace
{

// Turns a show's records into season cells on a real page and checks their text, pictures, routes
// and removal. Tests give records to the fixture's service, wait for the page to follow, then
// compare titles() with text built by episodeCountAndSize() and the opened routes through
// pushed(). The QML handler assigns a new array made by concat(), since adding to the old one in
// place would not signal a change of the property. The page is fixed to the series "sev", so test
// episodes carry that series ID.
const QByteArray pageQml = R"(
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Downloads

MeasuredLayout {
    id: root
    required property DownloadsModel downloads
    property var pushed: []

    Rectangle { anchors.fill: parent; color: root.ZaveloEnvironment.theme.canvas }

    DownloadsEditMode {
        id: editMode
        showsButton: true
        empty: false
    }

    DownloadsEditButton {
        objectName: "editing"
        mode: editMode
    }

    WideSeasonEntries {
        objectName: "seasons"
        anchors.fill: parent
        focus: true
        macTitle: "Severance"
        downloads: root.downloads
        seriesID: "sev"
        editing: editMode.editing
        onPush: route => root.pushed = root.pushed.concat([route])
    }
}
)";

// The season may be 0, shown as "Specials", or empty, shown as "Episodes"; the two are different
// seasons to the page. The thumb is just named here, and a test that wants a picture has to store
// it.
DownloadRecord episode(const QString &id, std::optional<qint64> season, qint64 number, qint64 bytes)
{
    Item item = episodeItem(id, u"sev"_s, season, number, u"Severance"_s);
    item.name = u"An episode whose name is long enough to wrap onto a second line in a narrow cell"_s;
    item.artwork.append(ArtworkRef{item.id, ArtworkKind::thumb, u"t"_s});
    return recordOf(item, DownloadState::downloaded(), bytes);
}

// The records are out of order on purpose of the order check: season 2 comes first and the
// specials follow season 1. The film belongs to no series, so neither a cell nor its 2 GB may turn
// up in the grid.
QList<DownloadRecord> show()
{
    return {episode(u"s2e1"_s, 2, 1, 700'000'000),
            episode(u"s1e1"_s, 1, 1, 900'000'000),
            episode(u"s1e2"_s, 1, 2, 800'000'000),
            episode(u"sp1"_s, 0, 1, 300'000'000),
            recordOf(movieItem(u"film"_s, u"Arrival"_s), DownloadState::downloaded(), 2'000'000'000, u"films"_s)};
}

} // namespace

class WideSeasonEntriesTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DownloadsPageFixture> m_pages;
    StoredPictures m_pictures;

    QQuickItem *open(ViewHarness &view)
    {
        return m_pages->open(view, pageQml);
    }

    // Joins title and line into one string per cell, in the order the cells are found, so a single
    // comparison covers order, names, counts and sizes.
    static QStringList titles(ViewHarness &view)
    {
        QStringList found;
        for (QQuickItem *cell : shownItemsNamed(view.window().contentItem(), u"seasonEntry"_s))
            found.append(cell->property("title").toString() + u": "_s + cell->property("line").toString());
        return found;
    }

    QList<Route> pushed(QQuickItem *root) const
    {
        QList<Route> routes;
        for (const QVariant &route : root->property("pushed").toList())
            routes.append(route.value<Route>());
        return routes;
    }

private Q_SLOTS:
    void init()
    {
        // This page's QML declares no browse model, so the fixture is made without one and open()
        // passes nothing extra.
        m_pages =
            std::make_unique<DownloadsPageFixture>(show(), DownloadsPageFixture::Browse::without, m_pictures.path());
    }

    void cleanup()
    {
        m_pages.reset();
    }

    void showsACellPerSeasonThatOpensIt()
    {
        // A season's still is its first episode with a stored picture, whatever the other seasons hold.
        m_pictures.store(u"s1e2"_s, ArtworkKind::thumb, QColor(60, 140, 110), QSize(640, 360));
        m_pictures.store(u"s2e1"_s, ArtworkKind::thumb, QColor(150, 70, 60), QSize(640, 360));
        ViewHarness view(QSize(1200, 600));
        QQuickItem *root = open(view);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QTRY_COMPARE(titles(view).size(), 3);
        // Season 1 is 900 + 800 MB. The specials, season 0, come after the numbered seasons and
        // not before them.
        QCOMPARE(titles(view),
                 (QStringList{u"Season 1: "_s + episodeCountAndSize(2, 1'700'000'000),
                              u"Season 2: "_s + episodeCountAndSize(1, 700'000'000),
                              u"Specials: "_s + episodeCountAndSize(1, 300'000'000)}));
        const auto cells = shownItemsNamed(view.window().contentItem(), u"seasonEntry"_s);
        for (QQuickItem *cell : cells)
            QCOMPARE(cell->height(), cells.first()->height());
        // Equal heights alone would also hold for cells that are all 0 high.
        QVERIFY(cells.first()->height() > 0);
        // Season 1 passes over "s1e1", which has no stored picture, for "s1e2". No special has
        // one, so that season stays with its first episode, "sp1", and the loop expects a picture
        // for the first two cells only. The pictures are stored before the page opens because the
        // chosen episode is compared without waiting.
        const QStringList stills{u"s1e2"_s, u"s2e1"_s, u"sp1"_s};
        for (qsizetype i = 0; i < cells.size(); ++i) {
            QObject *image = cells.at(i)->findChild<QObject *>(u"cellImage"_s);
            QVERIFY(image);
            QCOMPARE(image->property("item").value<Item>().id, stills.at(i));
            QTRY_COMPARE(image->property("hasPicture").toBool(), i < 2);
        }
        view.screenshot(u"wideseasonentries"_s, u"seasons"_s);

        view.click(shownItemNamed(cells.at(1), u"cellRow"_s));
        // The second cell is season 2, so the route must carry the season's number and not the
        // cell's position.
        QTRY_COMPARE(pushed(root), QList<Route>{Route::downloadedSeason(u"sev"_s, 2)});
        // Tab is pressed until the third cell has the focus, at most 20 times, so a cell the
        // keyboard cannot reach fails the check that follows.
        for (int i = 0; i < 20 && !cells.at(2)->hasActiveFocus(); ++i)
            view.keyClick(Qt::Key_Tab);
        QVERIFY(cells.at(2)->hasActiveFocus());
        view.keyClick(Qt::Key_Return);
        QTRY_COMPARE(pushed(root).size(), 2);
        QCOMPARE(pushed(root).last(), Route::downloadedSeason(u"sev"_s, 0));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void episodesWithoutASeasonShareOneCell()
    {
        // These replace the records from init() before the window opens; the wait on the titles
        // below covers the time the model takes to read them.
        m_pages->service.setRecords(
            {episode(u"a"_s, std::nullopt, 1, 100'000'000), episode(u"b"_s, std::nullopt, 2, 200'000'000)});
        ViewHarness view(QSize(1200, 600));
        QQuickItem *root = open(view);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QTRY_COMPARE(titles(view), QStringList{u"Episodes: "_s + episodeCountAndSize(2, 300'000'000)});
        view.click(shownItemNamed(shownItemNamed(root, u"seasonEntry"_s), u"cellRow"_s));
        // The route keeps the season empty. Had it become 0, it would open the specials.
        QTRY_COMPARE(pushed(root), QList<Route>{Route::downloadedSeason(u"sev"_s, std::nullopt)});
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void aChangeUpdatesTheCellsInPlace()
    {
        ViewHarness view(QSize(1200, 600));
        QQuickItem *root = open(view);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QTRY_COMPARE(titles(view).size(), 3);
        // The list's model is reached as a plain object, and the cast gives null if it is no item
        // model, which is checked before the tester uses it.
        auto *rows =
            qobject_cast<QAbstractItemModel *>(view.find(u"seasonsPage"_s)->property("model").value<QObject *>());
        QVERIFY(rows);
        // Watches the model's row signals through the rest of the test and reports a breach of the
        // item model rules as a test failure.
        QAbstractItemModelTester tester(rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy resets(rows, &QAbstractItemModel::modelReset);
        const auto before = shownItemsNamed(view.window().contentItem(), u"seasonEntry"_s);

        auto records = show();
        records.append(episode(u"s2e2"_s, 2, 2, 600'000'000));
        m_pages->service.setRecords(records);
        // 700 + 600 MB, for an episode added to a season that already has a cell.
        QTRY_COMPARE(titles(view).at(1), u"Season 2: "_s + episodeCountAndSize(2, 1'300'000'000));
        // The same items in the same order, together with no reset of the model, show that the
        // cell took on its new line without being made again.
        QCOMPARE(shownItemsNamed(view.window().contentItem(), u"seasonEntry"_s), before);
        QCOMPARE(resets.count(), 0);

        // A season that goes takes its cell with it.
        records.removeIf([](const DownloadRecord &record) {
            return record.item.seasonNumber == 0;
        });
        m_pages->service.setRecords(records);
        QTRY_COMPARE(titles(view).size(), 2);
        QCOMPARE(titles(view).first(), u"Season 1: "_s + episodeCountAndSize(2, 1'700'000'000));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void makesOnlyTheLinesOnScreenAndTellsWhenTheyAreUnderTheTitleRow()
    {
        QList<DownloadRecord> records;
        // One episode per season gives 40 cells, far more than a window 420 points high can show.
        for (qint64 season = 1; season <= 40; ++season)
            records.append(episode(u"e"_s + QString::number(season), season, 1, 500'000'000));
        m_pages->service.setRecords(records);
        ViewHarness view(QSize(900, 420));
        QQuickItem *root = open(view);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(!titles(view).isEmpty());
        QCOMPARE(titles(view).first(), u"Season 1: "_s + episodeCountAndSize(1, 500'000'000));
        QVERIFY2(titles(view).size() < 40, qPrintable(QString::number(titles(view).size())));
        QQuickItem *page = view.find(u"seasonsPage"_s);
        QQuickItem *seasons = view.find(u"seasons"_s);
        QCOMPARE(shownItemNamed(page, u"pageTitleText"_s)->property("text").toString(), u"Severance"_s);
        QVERIFY(!seasons->property("underTitleRow").toBool());
        view.screenshot(u"wideseasonentries"_s, u"page-top"_s);

        // Half a point is not yet under the row; a little more is.
        const qreal top = page->property("originY").toReal();
        page->setProperty("contentY", top + 0.5);
        QVERIFY(!seasons->property("underTitleRow").toBool());
        page->setProperty("contentY", top + 120);
        QVERIFY(seasons->property("underTitleRow").toBool());
        view.screenshot(u"wideseasonentries"_s, u"page-scrolled"_s);

        // The keyboard alone reaches the last season, the list following it.
        page->setProperty("contentY", top);
        QQuickItem *last = nullptr;
        for (int i = 0; i < 60 && !last; ++i) {
            view.keyClick(Qt::Key_Tab);
            QQuickItem *focused = view.window().activeFocusItem();
            // The focus may be on an item inside the cell, so its parents are climbed to find the
            // entry and its title is read there. "last" stays null until that is season 40, which
            // keeps the Tab presses going, up to 60.
            for (QQuickItem *item = focused; item; item = item->parentItem()) {
                if (item->objectName() == u"seasonEntry" && item->property("title").toString() == u"Season 40")
                    last = item;
            }
        }
        QVERIFY(last);
        QVERIFY(titles(view).contains(u"Season 40: "_s + episodeCountAndSize(1, 500'000'000)));
        QVERIFY(last->mapToItem(page, QPointF(0, last->height())).y() <= page->height() + 0.5);
        // The list keeps its current first line; the lines after it are gone.
        QTRY_VERIFY(!titles(view).contains(u"Season 9: "_s + episodeCountAndSize(1, 500'000'000)));
        // A list view's origin can move as lines are made and dropped, so the list is asked to go
        // to its beginning and "top" is not used again.
        QMetaObject::invokeMethod(page, "positionViewAtBeginning");
        QTRY_VERIFY(!seasons->property("underTitleRow").toBool());
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void editModeAsksToRemoveTheSeason()
    {
        ViewHarness view(QSize(1200, 600));
        QQuickItem *root = open(view);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QTRY_COMPARE(titles(view).size(), 3);
        QMetaObject::invokeMethod(view.find(u"editing"_s)->property("mode").value<QObject *>(), "toggle");
        // The last cell is taken for the specials, and the title check right after guards that
        // assumption.
        QQuickItem *specials = shownItemsNamed(view.window().contentItem(), u"seasonEntry"_s).last();
        QCOMPARE(specials->property("title").toString(), u"Specials"_s);
        QTRY_VERIFY(shownItemNamed(specials, u"removeControl"_s));
        view.screenshot(u"wideseasonentries"_s, u"edit-mode"_s);

        view.click(shownItemNamed(specials, u"cellRow"_s));
        QVERIFY(root->property("pushed").toList().isEmpty());
        view.click(shownItemNamed(specials, u"removeControl"_s));
        QTRY_VERIFY(m_pages->model->seasonDeletion().has_value());
        QCOMPARE(m_pages->model->seasonDeletion()->seriesID, u"sev"_s);
        // The season must be held as 0, which is not the same as empty: an empty one would stand
        // for the episodes without a season.
        QCOMPARE(m_pages->model->seasonDeletion()->season, std::optional<qint64>(0));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(WideSeasonEntriesTest)

} // namespace tst_wideseasonentries

#include "tst_wideseasonentries.moc"
