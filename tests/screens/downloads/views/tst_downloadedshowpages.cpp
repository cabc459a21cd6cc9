// The downloaded show and season pages in a real window over the real downloads model and a fake download
// service: the show's seasons in order with their labels and sizes, a season opening its page, a season's swipe
// asking first and removing the season on "Remove" with the announcement after, an episode's swipe removing it at
// once, a season without downloads offering no removal, the grids of wide windows with the edit control, whose
// remove control asks first, and the pages changing form with the window's width class while keeping the season
// or episode the user was at; across a side-by-side fold the wide grids keep each region's own columns.

#include "core/async/ManualClock.h"
#include "tests/screens/downloads/support/Records.h"
#include "tests/screens/downloads/views/support/DownloadsPageFixture.h"
#include "tests/support/AccessibilityEvents.h"
#include "tests/support/ItemsNamed.h"
#include "tests/support/Swipe.h"
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "tests/ui/views/support/HingeFold.h"
#include "ui/environment/Announcer.h"
#include "ui/environment/Motion.h"
#include "ui/region/ZaveloRegion.h"

#include <QScopeGuard>
#include <QTest>
#include <algorithm>

namespace tst_downloadedshowpages
{

using namespace zavelo;
using namespace zavelo::test;
using namespace Qt::StringLiterals;

namespace
{

// The widths stand on both sides of the page's change of form: 560 shows lists with swipes, 700
// already shows cells but in one column, and 1200 shows them in two. Tests that compare the forms
// depend on the change lying between 560 and 700.
const QSize narrow(560, 760);
const QSize wide(1200, 820);
const QSize wideOneColumn(700, 820);

// `pushed` gets a new array for each route, because adding to the array in place would not tell
// QML that the property changed. The fixed series id "sev" is the one that `episode` gives to all
// its records.
const QByteArray showQml = R"(
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Downloads

MeasuredLayout {
    id: root
    required property DownloadsModel downloads
    property var pushed: []

    DownloadedShowPage {
        objectName: "showPage"
        anchors.fill: parent
        downloads: root.downloads
        seriesID: "sev"
        onPush: route => root.pushed = root.pushed.concat([route])
    }
}
)";

// `season` is a `var` so that it can also hold no value at all, which stands for the episodes
// without a season number. This page also requires a browse model, so the fixture is made with
// one.
const QByteArray seasonQml = R"(
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Downloads

MeasuredLayout {
    id: root
    required property DownloadsModel downloads
    required property BrowseModel browse
    required property var season
    property var pushed: []

    DownloadedSeasonPage {
        objectName: "seasonPage"
        anchors.fill: parent
        downloads: root.downloads
        browse: root.browse
        seriesID: "sev"
        season: root.season
        onPush: route => root.pushed = root.pushed.concat([route])
    }
}
)";

// The season decides the group on the page: a number gives that season, 0 gives "Specials" and no
// value gives "Episodes". Zero and no value are therefore different seasons, and neither may be
// used for the other.
DownloadRecord episode(const QString &id,
                       std::optional<qint64> season,
                       qint64 number,
                       qint64 bytes,
                       DownloadState state = DownloadState::downloaded())
{
    Item item = episodeItem(id, u"sev"_s, season, number, u"Severance"_s);
    item.name = u"Episode "_s + QString::number(number);
    return recordOf(item, state, bytes);
}

// The sizes are chosen so the totals can be read off the pages: season 1 is 900 MB and 800 MB,
// shown as 1.7 GB. Season 2 has one episode half way with 0 bytes, so it counts two episodes but
// only 1 GB.
QList<DownloadRecord> severance()
{
    return {
        episode(u"s1e1"_s, 1, 1, 900'000'000),
        episode(u"s1e2"_s, 1, 2, 800'000'000),
        episode(u"s2e1"_s, 2, 1, 1'000'000'000),
        episode(u"s2e2"_s, 2, 2, 0, DownloadState::downloading(0.5)),
        episode(u"sp1"_s, 0, 1, 300'000'000),
        episode(u"loose"_s, std::nullopt, 1, 100'000'000),
    };
}

/// A show long enough to scroll in every form: a first season of twenty episodes, then twenty-three seasons of one.
QList<DownloadRecord> longShow()
{
    // Makes 43 records: twenty for season 1 and one for each of the seasons 2 to 24. Ids follow
    // the numbers, such as "s1e18", so a test can work out an entry's name from its place.
    QList<DownloadRecord> records;
    for (qint64 number = 2; number <= 20; ++number)
        records.append(episode(u"s1e"_s + QString::number(number), 1, number, 500'000'000));
    // The first episode is added after the other nineteen and is still downloading, yet the tests
    // expect it at place 0. The order on the page must come from the episode numbers, not from the
    // order of the records.
    records.append(episode(u"s1e1"_s, 1, 1, 0, DownloadState::downloading(0.4)));
    for (qint64 season = 2; season <= 24; ++season)
        records.append(episode(u"s"_s + QString::number(season) + u"e1"_s, season, 1, 700'000'000));
    return records;
}

/// The name a season or an episode goes by in either form of its page.
QString entryName(QQuickItem *entry)
{
    // Cells and rows keep their name in different properties. Reading each from its own gives the
    // same text for the same season or episode, for instance "Season 18", so a place in the narrow
    // form can be compared with one in the wide form.
    const QString name = entry->objectName();
    if (name == u"seasonEntry")
        return entry->property("title").toString();
    if (name == u"seasonRow")
        return entry->property("label").toString();
    if (name == u"episodeEntry")
        return entry->property("itemID").toString();
    return entry->property("entryID").toString();
}

} // namespace

// Tests open a show or season page, act on it by click, swipe, drag or key, and then check three
// stages in turn: what the model asks, which ids reach the fake service, and what the page shows
// once the test has answered the service.
class DownloadedShowPagesTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DownloadsPageFixture> m_pages;

    QQuickItem *openShow(ViewHarness &view)
    {
        return m_pages->open(view, showQml);
    }

    // Pass an integer for a numbered season, or an invalid QVariant for the episodes without one.
    QQuickItem *openSeason(ViewHarness &view, const QVariant &season)
    {
        return m_pages->open(view, seasonQml, {{u"browse"_s, m_pages->browseModel()}, {u"season"_s, season}});
    }

    // Callers pick entries by index, so at(1) is taken to be the second season on the page; the
    // title lists compared in the tests hold that order in place.
    QList<QQuickItem *> rows(ViewHarness &view, const QString &name)
    {
        return shownItemsNamed(view.window().contentItem(), name);
    }

    /// The season or episode of either form that holds the keyboard's focus, or null.
    static QQuickItem *focusedEntry(ViewHarness &view)
    {
        static const QStringList names{u"seasonEntry"_s, u"seasonRow"_s, u"episodeEntry"_s, u"downloadsListRow"_s};
        // The focus may lie on a button inside an entry, so this walks up through the parents
        // until it meets one of the four entry names. With no focus, or focus outside the entries,
        // it ends in null.
        for (QQuickItem *item = view.window().activeFocusItem(); item; item = item->parentItem()) {
            if (names.contains(item->objectName()))
                return item;
        }
        return nullptr;
    }

    /// The names of the entries called `name` that lie wholly inside the window, top to bottom; with `partly`,
    /// also those partly inside it.
    static QStringList onScreen(ViewHarness &view, const QString &name, bool partly = false)
    {
        // The number combines both coordinates so that a plain sort gives reading order: cells at
        // top 100 with left 16 and 608 become 1000016 and 1000608, and a cell at top 200 follows
        // with 2000016. This holds while the window is narrower than 10000.
        QList<std::pair<qreal, QString>> found;
        for (QQuickItem *entry : shownItemsNamed(view.window().contentItem(), name)) {
            const QRectF box = entry->mapRectToScene(QRectF(0, 0, entry->width(), entry->height()));
            // Wholly inside allows half a pixel at either edge for rounding. Partly inside needs a
            // real overlap, so an entry that only touches the window's edge is left out.
            const bool inside = partly ? box.bottom() > 0 && box.top() < view.window().height()
                                       : box.top() >= -0.5 && box.bottom() <= view.window().height() + 0.5;
            if (inside)
                found.append({box.top() * 10000 + box.left(), entryName(entry)});
        }
        std::sort(found.begin(), found.end());
        QStringList names;
        for (const auto &[place, entryName] : found)
            names.append(entryName);
        return names;
    }

    /// Tabs until the entry of that name holds the keyboard.
    static bool tabTo(ViewHarness &view, const QString &entry)
    {
        // Looks before each key, so an entry that already has the focus costs no Tab. The limit of
        // 80 ends the search with false when the entry cannot be reached, instead of going round
        // for ever.
        for (int i = 0; i < 80; ++i) {
            if (QQuickItem *focused = focusedEntry(view); focused && entryName(focused) == entry)
                return true;
            view.keyClick(Qt::Key_Tab);
        }
        return false;
    }

    /// Drags the content `times` up by most of the window's height, as a hand scrolls it.
    static void drag(ViewHarness &view, int times)
    {
        const qreal x = view.window().width() / 2.0;
        const qreal height = view.window().height();
        for (int i = 0; i < times; ++i) {
            // The pointer goes from 85% to 25% of the height in twelve steps of 5%, so in a window
            // 760 high it moves 456 pixels. The 16 ms before each move spread the events over
            // time, as in a real drag, and the release comes where the last move ended.
            QTest::mousePress(&view.window(), Qt::LeftButton, {}, QPointF(x, height * 0.85).toPoint());
            for (int step = 1; step <= 12; ++step) {
                QTest::mouseMove(&view.window(), QPointF(x, height * (0.85 - 0.05 * step)).toPoint(), 16);
            }
            QTest::mouseRelease(&view.window(), Qt::LeftButton, {}, QPointF(x, height * 0.25).toPoint(), 16);
        }
    }

    // Finds rows of the narrow form only, and gives null while the row is not shown, so callers
    // can wait on it.
    QQuickItem *episodeRow(ViewHarness &view, const QString &itemID)
    {
        for (QQuickItem *row : rows(view, u"downloadsListRow"_s)) {
            if (row->property("entryID").toString() == itemID)
                return row;
        }
        return nullptr;
    }

private Q_SLOTS:
    // Gives every test and data row the short show again, with a browse model for the season page.
    // The width class test replaces it with the long one.
    void init()
    {
        m_pages = std::make_unique<DownloadsPageFixture>(severance(), DownloadsPageFixture::Browse::with);
    }

    void cleanup()
    {
        m_pages.reset();
    }

    void showPageListsItsSeasonsAndOpensThem()
    {
        ViewHarness view(narrow);
        QQuickItem *root = openShow(view);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QTRY_COMPARE(rows(view, u"seasonRow"_s).size(), 4);
        QStringList titles;
        QStringList lines;
        for (QQuickItem *row : rows(view, u"seasonRow"_s)) {
            titles.append(row->property("label").toString());
            lines.append(row->property("line").toString());
        }
        // Numbered seasons come first, then the specials although their number is 0, and the
        // episodes without a season last.
        QCOMPARE(titles, (QStringList{u"Season 1"_s, u"Season 2"_s, u"Specials"_s, u"Episodes"_s}));
        QCOMPARE(lines,
                 (QStringList{u"2 episodes · 1.7 GB"_s,
                              u"2 episodes · 1 GB"_s,
                              u"1 episode · 300 MB"_s,
                              u"1 episode · 100 MB"_s}));
        QVERIFY(rows(view, u"editTitleItem"_s).isEmpty());
        view.screenshot(u"downloadedshowpages"_s, u"show-narrow"_s);

        // The button inside the row is clicked, not the row itself. Index 1 is season 2, and the
        // route must carry that season number rather than the index.
        view.click(shownItemsNamed(rows(view, u"seasonRow"_s).at(1), u"seasonButton"_s).first());
        const QVariantList pushed = root->property("pushed").toList();
        QCOMPARE(pushed.size(), 1);
        QCOMPARE(pushed.first().value<Route>(), Route::downloadedSeason(u"sev"_s, 2));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void seasonSwipeAsksThenRemovesTheSeasonAndAnnounces()
    {
        // The announcer outlives the window whose alert message reads it.
        ui::Announcer announcer(std::make_shared<ManualClock>(), *ui::Motion::instance());
        ViewHarness view(narrow);
        QVERIFY(view.addAnnouncer(&announcer));
        // Starts listening before the page opens, so anything spoken too early, such as while the
        // alert is asking, would be caught by the check for an empty list below.
        AccessibilityEvents events;
        QQuickItem *root = openShow(view);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QTRY_COMPARE(rows(view, u"seasonRow"_s).size(), 4);
        QQuickItem *season2 = rows(view, u"seasonRow"_s).at(1);
        swipeTowardsLeading(view, season2, season2->width() * 0.8);
        // The content is looked up again on each try and tested for null first, because it does
        // not exist until the swipe has made the alert open.
        QTRY_VERIFY(view.find(u"seasonDeletionAlertContent"_s)
                    && view.find(u"seasonDeletionAlertContent"_s)->isVisible());
        QCOMPARE(view.find(u"alertHeading"_s)->property("text").toString(), u"Remove downloads of 2 episodes?"_s);
        QCOMPARE(view.find(u"alertMessage"_s)->property("text").toString(),
                 u"Severance, Season 2 (1 GB) will be removed from this device, including 1 not yet downloaded. "
                 "Your Jellyfin library won't change."_s);
        QVERIFY(m_pages->service.removedIDs.isEmpty());
        // The swipe that asked is already closed when the alert shows, its row whole behind it.
        QCOMPARE(season2->property("swipe").value<QObject *>()->property("position").toReal(), 0.0);
        view.screenshot(u"downloadedshowpages"_s, u"season-alert"_s);

        view.click(view.find(u"seasonDeletionRemove"_s));
        // One inner list means one call to the service for the whole season. It holds the
        // unfinished "s2e2" as well, as the alert's text said it would.
        QTRY_COMPARE(m_pages->service.removedIDs, (QList<QList<QString>>{{u"s2e1"_s, u"s2e2"_s}}));
        QVERIFY(!m_pages->model->seasonDeletion());
        // The alert keeps its title while it closes; its content has left the window by now.
        QVERIFY(!view.find(u"seasonDeletionAlertContent"_s));
        QObject *alert = root->findChild<QObject *>(u"seasonDeletionAlert"_s);
        QVERIFY(alert);
        QCOMPARE(alert->property("heading").toString(), u"Remove downloads of 2 episodes?"_s);
        QVERIFY(events.spoken().isEmpty());
        // Until this answer nothing may be announced, although the question is already closed. The
        // service's success is what takes the season's row away and sets off the message.
        m_pages->service.removals.first().give(true);
        QTRY_COMPARE(rows(view, u"seasonRow"_s).size(), 3);
        // Once the removal is over, the window's alert message says so, once.
        QTRY_COMPARE(events.spoken(), QStringList{u"Season downloads removed"_s});
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // Unlike a season's swipe this one goes straight to the service: the ids arrive without a
    // click on any alert, and the model never holds a season deletion.
    void episodeSwipeRemovesItAtOnce()
    {
        ViewHarness view(narrow);
        QVERIFY2(openSeason(view, 1), qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(episodeRow(view, u"s1e2"_s));
        QVERIFY(view.find(u"removeSeasonDownloads"_s));
        view.screenshot(u"downloadedshowpages"_s, u"season-narrow"_s);
        QQuickItem *episode = episodeRow(view, u"s1e2"_s);
        swipeTowardsLeading(view, episode, episode->width() * 0.8);
        QTRY_COMPARE(m_pages->service.removedIDs, (QList<QList<QString>>{{u"s1e2"_s}}));
        QVERIFY(!m_pages->model->seasonDeletion());
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // Opens the page without a season number, which holds the single record "loose". This covers
    // both the missing season in the request and the heading for exactly one episode.
    void removeSeasonDownloadsAsksForTheSeason()
    {
        ViewHarness view(narrow);
        QVERIFY2(openSeason(view, QVariant()), qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(view.find(u"removeSeasonDownloads"_s));
        view.click(view.find(u"removeSeasonDownloads"_s));
        QTRY_VERIFY(m_pages->model->seasonDeletion());
        QCOMPARE(m_pages->model->seasonDeletion()->season, std::nullopt);
        QCOMPARE(m_pages->model->seasonDeletion()->seasonLabel, u"Episodes"_s);
        QCOMPARE(view.find(u"alertHeading"_s)->property("text").toString(), u"Remove the download of 1 episode?"_s);
        // Cancelling has to clear the model's request and leave the service uncalled; the two
        // checks after it cover one each.
        view.click(view.find(u"seasonDeletionCancel"_s));
        QTRY_VERIFY(!m_pages->model->seasonDeletion());
        QVERIFY(m_pages->service.removedIDs.isEmpty());
    }

    void aSeasonWithoutDownloadsOffersNoRemoval()
    {
        ViewHarness view(narrow);
        QVERIFY2(openSeason(view, 9), qPrintable(view.warnings().join(u'\n')));
        // Waits for the list itself, since the two checks for missing items would also pass on a
        // page that has not been built yet. No record has season 9, so the list must be there but
        // empty.
        QTRY_VERIFY(view.find(u"episodeList"_s));
        QVERIFY(rows(view, u"downloadsListRow"_s).isEmpty());
        QVERIFY(rows(view, u"removeSeasonDownloads"_s).isEmpty());
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void wideShowPageShowsItsSeasonsAsCells_data()
    {
        QTest::addColumn<QSize>("size");

        QTest::newRow("two columns") << wide;
        QTest::newRow("one column") << wideOneColumn;
    }

    // The same seasons and totals as in the narrow form, now as cells with a title above them and
    // one edit control. The missing "seasonRow" shows that the narrow form is not kept hidden
    // beside the wide one.
    void wideShowPageShowsItsSeasonsAsCells()
    {
        QFETCH(QSize, size);

        ViewHarness view(size);
        QQuickItem *root = openShow(view);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QTRY_COMPARE(rows(view, u"seasonEntry"_s).size(), 4);
        QVERIFY(rows(view, u"seasonRow"_s).isEmpty());
        QStringList cells;
        for (QQuickItem *cell : rows(view, u"seasonEntry"_s))
            cells.append(cell->property("title").toString() + u": "_s + cell->property("line").toString());
        QCOMPARE(cells,
                 (QStringList{u"Season 1: 2 episodes · 1.7 GB"_s,
                              u"Season 2: 2 episodes · 1 GB"_s,
                              u"Specials: 1 episode · 300 MB"_s,
                              u"Episodes: 1 episode · 100 MB"_s}));
        QCOMPARE(shownItemNamed(view.find(u"seasonsPage"_s), u"pageTitleText"_s)->property("text").toString(),
                 u"Severance"_s);
        QCOMPARE(rows(view, u"editTitleItem"_s).size(), 1);
        view.screenshot(u"downloadedshowpages"_s, u"show-wide-"_s + QString::number(size.width()));

        view.click(shownItemNamed(rows(view, u"seasonEntry"_s).at(1), u"cellRow"_s));
        QTRY_COMPARE(root->property("pushed").toList().size(), 1);
        QCOMPARE(root->property("pushed").toList().first().value<Route>(), Route::downloadedSeason(u"sev"_s, 2));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void wideSeasonPageShowsItsEpisodesAsCells_data()
    {
        QTest::addColumn<QSize>("size");

        QTest::newRow("two columns") << wide;
        QTest::newRow("one column") << wideOneColumn;
    }

    // Uses season 2 because it has one finished and one unfinished episode, so a single page shows
    // both kinds of cell: the finished one with a play control, the other with its progress and a
    // ring to cancel.
    void wideSeasonPageShowsItsEpisodesAsCells()
    {
        QFETCH(QSize, size);

        ViewHarness view(size);
        QQuickItem *root = openSeason(view, 2);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QTRY_COMPARE(onScreen(view, u"episodeEntry"_s), (QStringList{u"s2e1"_s, u"s2e2"_s}));
        QVERIFY(rows(view, u"downloadsListRow"_s).isEmpty());
        QCOMPARE(shownItemNamed(view.find(u"episodesPage"_s), u"pageTitleText"_s)->property("text").toString(),
                 u"Season 2"_s);
        const auto cells = rows(view, u"episodeEntry"_s);
        // The record's progress of 0.5 has to appear as 50%.
        QCOMPARE(shownItemNamed(cells.at(1), u"cellRow"_s)->property("metadata").toString(), u"Downloading · 50%"_s);
        QVERIFY(shownItemNamed(cells.at(1), u"cancelRing"_s));
        QVERIFY(shownItemNamed(cells.at(0), u"rowPlay"_s));
        // Every line is as tall as the cell of the longest name, and the season's removal follows the grid.
        QCOMPARE(cells.at(0)->height(), cells.at(1)->height());
        QQuickItem *removeSeason = view.findShown(u"removeSeasonDownloads"_s);
        QVERIFY(removeSeason);
        // The button's top is compared with the bottom edge of the last cell in window
        // coordinates, so it holds for one column and for two.
        QVERIFY(removeSeason->mapToScene({0, 0}).y() >= cells.last()->mapToScene({0, cells.last()->height()}).y());
        view.screenshot(u"downloadedshowpages"_s, u"season-wide-"_s + QString::number(size.width()));

        view.click(shownItemNamed(cells.at(0), u"cellRow"_s));
        QTRY_COMPARE(root->property("pushed").toList().size(), 1);
        QCOMPARE(root->property("pushed").toList().first().value<Route>(), Route::detail(u"s2e1"_s));
        // The button must ask about this season through the model. The alert is not answered here,
        // so the service must still have no call.
        view.click(removeSeason);
        QTRY_VERIFY(m_pages->model->seasonDeletion());
        QCOMPARE(m_pages->model->seasonDeletion()->season, std::optional<qint64>(2));
        QVERIFY(m_pages->service.removedIDs.isEmpty());
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void wideGridsKeepOffASideBySideHinge_data()
    {
        QTest::addColumn<bool>("seasonPage");
        QTest::addColumn<QString>("cells");
        QTest::addColumn<int>("count");

        QTest::newRow("a show's seasons") << false << u"seasonEntry"_s << 4;
        QTest::newRow("a season's episodes") << true << u"episodeEntry"_s << 2;
    }

    void wideGridsKeepOffASideBySideHinge()
    {
        QFETCH(bool, seasonPage);
        QFETCH(QString, cells);
        QFETCH(int, count);

        ViewHarness view(wide);
        HingeFold hinge;
        ui::ZaveloRegion::of(view.window().contentItem())->setFoldSource(&hinge);
        // The hinge is declared after the window and is therefore destroyed first. The guard,
        // declared later still, runs before both and takes the hinge off the region on every way
        // out, including a failed check that returns early.
        const auto resetFold = qScopeGuard([&] {
            ui::ZaveloRegion::of(view.window().contentItem())->resetFoldSource();
        });
        // The hinge covers 592 to 608 of the 1200 pixels, which leaves 592 on each side. The first
        // cell after it is expected at 608 plus a margin of 16, so at 624.
        const double hingeStart = 592;
        hinge.sideBySide(hingeStart, 16);
        const QRectF strip(hingeStart, 0, 16, wide.height());
        QQuickItem *root = seasonPage ? openSeason(view, 1) : openShow(view);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));

        QTRY_COMPARE(rows(view, cells).size(), count);
        // Each region holds its own column of cells, the second one a margin past the hinge.
        bool pastTheHinge = false;
        for (QQuickItem *cell : rows(view, cells)) {
            const QRectF frame = cell->mapRectToScene(QRectF(QPointF(), cell->size()));
            QVERIFY2(!frame.intersects(strip), qPrintable(entryName(cell)));
            pastTheHinge = pastTheHinge || qAbs(frame.left() - (strip.right() + 16)) < 0.5;
        }
        // Without this check a page that put all its cells before the hinge would pass too, since
        // none of them would touch the strip.
        QVERIFY(pastTheHinge);
        view.screenshot(u"downloadedshowpages"_s, u"fold-side-by-side-"_s + (seasonPage ? u"season"_s : u"show"_s));

        // The hinge going keeps the page where it was and gives the cells the whole width again.
        hinge.remove();
        // A cell lying across the former strip shows that the grid is laid out over the whole
        // width again; the count after it makes sure no cell was lost on the way.
        QTRY_VERIFY(std::ranges::any_of(rows(view, cells), [&](QQuickItem *cell) {
            const QRectF frame = cell->mapRectToScene(QRectF(QPointF(), cell->size()));
            return frame.intersects(strip);
        }));
        QCOMPARE(rows(view, cells).size(), count);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void wideSeasonPageWithoutDownloadsOffersNoRemoval()
    {
        ViewHarness view(wide);
        QVERIFY2(openSeason(view, 9), qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(view.find(u"episodesPage"_s));
        QVERIFY(rows(view, u"episodeEntry"_s).isEmpty());
        QVERIFY(rows(view, u"removeSeasonDownloads"_s).isEmpty());
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void wideWindowsOfferEditing()
    {
        ViewHarness view(wide);
        QVERIFY2(openSeason(view, 2), qPrintable(view.warnings().join(u'\n')));
        QTRY_COMPARE(rows(view, u"episodeEntry"_s).size(), 2);
        QCOMPARE(rows(view, u"editTitleItem"_s).size(), 1);
        // Editing is switched on through the state object that the "editing" item holds, not by a
        // click on the edit control, so this test does not depend on where that control lies.
        QObject *state = view.find(u"editing"_s)->property("mode").value<QObject *>();
        QMetaObject::invokeMethod(state, "toggle");
        QTRY_COMPARE(rows(view, u"removeControl"_s).size(), 2);
        view.screenshot(u"downloadedshowpages"_s, u"season-wide-editing"_s);

        // A finished episode's control asks before removing it.
        view.click(shownItemNamed(rows(view, u"episodeEntry"_s).first(), u"removeControl"_s));
        // The dialog is looked for from the window's content item, because it need not be a child
        // of the page that opened it.
        QQuickItem *overlay = view.window().contentItem();
        QTRY_VERIFY(shownItemNamed(overlay, u"dialogDestructive"_s));
        QCOMPARE(shownItemNamed(overlay, u"dialogTitle"_s)->property("text").toString(), u"Remove Download?"_s);
        view.click(shownItemNamed(overlay, u"dialogDestructive"_s));
        QTRY_COMPARE(m_pages->service.removedIDs, (QList<QList<QString>>{{u"s2e1"_s}}));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void pagesTakeTheFormOfTheWidthClass_data()
    {
        QTest::addColumn<bool>("showPage");
        QTest::addColumn<QSize>("from");
        QTest::addColumn<QSize>("to");
        QTest::addColumn<bool>("keyboard");

        // Eight rows: two pages, two directions and two ways of reaching the entry. `by` begins
        // with a space, so a name reads "show narrow to wide by keyboard".
        for (const bool showPage : {true, false}) {
            const QString page = showPage ? u"show"_s : u"season"_s;
            for (const bool keyboard : {true, false}) {
                const QString by = keyboard ? u" by keyboard"_s : u" by scrolling"_s;
                QTest::addRow("%s narrow to wide%s", qPrintable(page), qPrintable(by))
                    << showPage << narrow << wide << keyboard;
                QTest::addRow("%s wide to narrow%s", qPrintable(page), qPrintable(by))
                    << showPage << wide << narrow << keyboard;
            }
        }
    }

    void pagesTakeTheFormOfTheWidthClass()
    {
        QFETCH(bool, showPage);
        QFETCH(QSize, from);
        QFETCH(QSize, to);
        QFETCH(bool, keyboard);

        // Replaces the short show from init, whose few entries would all fit in the window and
        // leave no place to lose.
        m_pages = std::make_unique<DownloadsPageFixture>(longShow(), DownloadsPageFixture::Browse::with);
        const QString wideName = showPage ? u"seasonEntry"_s : u"episodeEntry"_s;
        const QString narrowName = showPage ? u"seasonRow"_s : u"downloadsListRow"_s;
        const QString before = from == wide ? wideName : narrowName;
        const QString after = to == wide ? wideName : narrowName;
        // Seasons and episodes go by their place in the show's or season's order.
        const auto nameAt = [showPage](int index) {
            return (showPage ? u"Season "_s : u"s1e"_s) + QString::number(index + 1);
        };
        ViewHarness view(from);
        QQuickItem *root = showPage ? openShow(view) : openSeason(view, 1);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(!onScreen(view, before).isEmpty());
        QVERIFY(rows(view, after).isEmpty());
        QQuickItem *page = view.find(showPage ? u"showPage"_s : u"seasonPage"_s);

        QString kept;
        if (keyboard) {
            // Index 17 is "Season 18" or "s1e18", far enough down that the first entry has left
            // the window, and still within the 24 seasons and the 20 episodes.
            kept = nameAt(17);
            QVERIFY(tabTo(view, kept));
        } else {
            drag(view, 2);
            const QString list = from == wide ? (showPage ? u"seasonsPage"_s : u"episodesPage"_s)
                                              : (showPage ? u"seasonList"_s : u"episodeList"_s);
            // The content can go on moving after the pointer is released. The index is read only
            // once it rests, or `kept` would name an entry that has already passed. An index above
            // 2 shows that the drags did scroll.
            QTRY_VERIFY(!view.find(list)->property("moving").toBool());
            QTRY_VERIFY(page->property("shownIndex").toInt() > 2);
            kept = nameAt(page->property("shownIndex").toInt());
        }
        QVERIFY(onScreen(view, before, true).contains(kept));
        // The first entry must be out of view before the change, so that a page which simply
        // starts at the top again cannot pass the same check afterwards.
        QVERIFY(!onScreen(view, before, true).contains(nameAt(0)));

        // The window and the page's root are resized together, so the page gets the width that
        // decides its form.
        view.window().resize(to);
        root->setSize(to);
        QTRY_VERIFY(!onScreen(view, after).isEmpty());
        QVERIFY(rows(view, before).isEmpty());
        // Before the change the entry could be cut off at an edge; afterwards it has to lie wholly
        // inside the window. On failure the message lists the entries that do.
        QTRY_VERIFY2(onScreen(view, after).contains(kept), qPrintable(onScreen(view, after).join(u", "_s)));
        QVERIFY(!onScreen(view, after).contains(nameAt(0)));
        if (keyboard) {
            // The item that had the focus belongs to the old form and is no longer shown. The new
            // form has to give the focus to its own item for the same season or episode, or the
            // next Tab would start elsewhere.
            QVERIFY(focusedEntry(view));
            QCOMPARE(entryName(focusedEntry(view)), kept);
        }
        // Narrowing ends editing with the edit control; widening offers it again.
        QCOMPARE(rows(view, u"editTitleItem"_s).size(), to == wide ? 1 : 0);
        // Only the keyboard rows are pictured, under names such as
        // "switch-show-narrow-to-wide-by-keyboard".
        if (keyboard) {
            view.screenshot(u"downloadedshowpages"_s,
                            u"switch-"_s + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'));
        }
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(DownloadedShowPagesTest)

} // namespace tst_downloadedshowpages

#include "tst_downloadedshowpages.moc"
