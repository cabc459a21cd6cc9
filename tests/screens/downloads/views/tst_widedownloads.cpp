// The wide downloads page in a real window over the real downloads model and a fake download service: its
// sections, cells and footer, a transfer's ring rising notice by notice to a finished cell, edit mode whose cells
// neither open nor play and whose remove controls ask by state, the offline and disk notices above the first
// section, and the page paged by region around a horizontal hinge.

#include "tests/screens/downloads/support/Records.h"
#include "tests/screens/downloads/views/support/DownloadsPageFixture.h"
#include "tests/screens/downloads/views/support/StoredPictures.h"
#include "tests/support/ItemsNamed.h"
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "tests/ui/views/support/HingeFold.h"

#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <optional>

namespace tst_widedownloads
{

using namespace zavelo;
using namespace zavelo::test;
using namespace Qt::StringLiterals;

namespace
{

// Drives the wide downloads page with clicks and key presses, then reads back what it shows from
// named items and their properties. A test hands records to the fixture's service, the model takes
// them up, and the QML here binds the page to that model and gathers the routes it asks for in
// "pushed". init() builds a fresh fixture before a test and cleanup() drops it afterwards, while
// stored pictures last for the whole class. Results that may need turns of the event loop, such as
// a cell appearing, are polled with the QTRY macros before anything is read from them.
const QByteArray pageQml = R"(
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Downloads

MeasuredLayout {
    id: root
    required property DownloadsModel downloads
    required property BrowseModel browse
    property bool offline: false
    property var pushed: []

    Rectangle { anchors.fill: parent; color: root.ZaveloEnvironment.theme.canvas }

    Component {
        id: banner
        Rectangle {
            objectName: "offlineBanner"
            implicitHeight: 56
            radius: 12
            color: "#3a2a10"
            Text { anchors.centerIn: parent; text: "The server cannot be reached"; color: "white" }
        }
    }

    DownloadsEditMode {
        id: editMode
        showsButton: root.downloads.hasRecords
        empty: !root.downloads.hasRecords
    }

    DownloadsEditButton {
        objectName: "editing"
        mode: editMode
    }

    WideDownloads {
        anchors.fill: parent
        downloads: root.downloads
        browse: root.browse
        editing: editMode.editing
        offlineNotice: root.offline ? banner : null
        onPush: route => root.pushed = root.pushed.concat([route])
    }
}
)";

// Takes the item by value and returns the changed copy, so calls can nest inside recordOf(). The
// reference alone brings no picture: "blade" and "contact" name a thumb too, but no test here
// stores one for them.
Item withThumb(Item item)
{
    item.artwork.append(ArtworkRef{item.id, ArtworkKind::thumb, u"t"_s});
    return item;
}

// The runtime is fixed at 6000 seconds, or 100 minutes, so positionMinutes also reads as a
// percentage: 40 gives 2400 of 6000 seconds, 40%. "played" is set on its own and not worked out
// from the position.
Item watched(Item item, qint64 positionMinutes, bool played)
{
    item.runtime = Duration::seconds(6000);
    item.userData.position = Duration::seconds(60 * positionMinutes);
    item.userData.played = played;
    return item;
}

// Tests change these records by index, so their order matters: 1 is "blade", 5 is "sev1" and 6 is
// "sev2". The seven records make six cells, because both episodes belong to the series "sev". The
// finished sizes add up to 7.1 GB (2.1 + 3.3 + 0.9 + 0.8), which the footer test expects, so a
// size changed here must be changed there too.
QList<DownloadRecord> library()
{
    const QString films = u"films"_s;
    // The films differ in state on purpose of the checks: played to the end, downloading, failed,
    // finished but watched part-way, and queued. "enemy" also names no artwork.
    QList<DownloadRecord> records{
        recordOf(watched(withThumb(movieItem(u"arrival"_s, u"Arrival"_s)), 95, true),
                 DownloadState::downloaded(),
                 2'100'000'000,
                 films),
        recordOf(withThumb(movieItem(u"blade"_s, u"Blade Runner 2049"_s)), DownloadState::downloading(0.1), 0, films),
        recordOf(withThumb(movieItem(u"contact"_s, u"Contact"_s)), DownloadState::failed(), 0, films),
        recordOf(watched(withThumb(movieItem(u"dune"_s, u"Dune"_s)), 40, false),
                 DownloadState::downloaded(),
                 3'300'000'000,
                 films),
        recordOf(movieItem(u"enemy"_s, u"Enemy"_s), DownloadState::queued(), 0, films),
        recordOf(withThumb(episodeItem(u"sev1"_s, u"sev"_s, 1, 1, u"Severance"_s)),
                 DownloadState::downloaded(),
                 900'000'000),
        recordOf(episodeItem(u"sev2"_s, u"sev"_s, 1, 2, u"Severance"_s), DownloadState::downloaded(), 800'000'000),
    };
    // Records outside the "films" library, here the two episodes given no library ID, fall to
    // "Shows". The order 0 for films and 1 for shows is what puts the Films heading first.
    for (DownloadRecord &record : records) {
        record.libraryName = record.libraryID == films ? u"Films"_s : u"Shows"_s;
        record.libraryOrder = record.libraryID == films ? 0 : 1;
        if (record.item.kind == ItemKind::episode)
            record.item.name = u"Good News About Hell"_s;
    }
    return records;
}

} // namespace

// Tests find a cell by its entry ID through cell(), and hold on to the pointer where they must
// prove that a change updated the cell and did not replace it.
class WideDownloadsTest : public QObject
{
    Q_OBJECT

private:
    // Shared by the tests of the class, so a picture stored in one is still there in the next. It
    // is declared ahead of m_pages, and so destroyed after it, because the fixture is given this
    // folder's path.
    StoredPictures m_pictures;
    // Built by init() for each test; a test that needs other records or another picture folder
    // replaces it before opening its window.
    std::unique_ptr<DownloadsPageFixture> m_pages;

    // The page declares "browse" as a required property, and a QML object with a required property
    // left unset is not created, so the browse model is passed along here. Callers check the
    // returned root for null and print the view's warnings as the reason.
    QQuickItem *open(ViewHarness &view)
    {
        return m_pages->open(view, pageQml, {{u"browse"_s, m_pages->browseModel()}});
    }

    /// The page's scroll: its region pages around a horizontal hinge, else its list.
    static QQuickItem *pageOf(ViewHarness &view)
    {
        // A fold swaps the flat list for the region pages, so the pages win when they are shown.
        // The result can be null while neither has been found, which cell() allows for.
        QQuickItem *pages = view.findShown(u"wideDownloadsRegionPages"_s);
        return pages ? pages : view.find(u"wideDownloads"_s);
    }

    /// The cell of an item, or of a show as "show-" and its series.
    QQuickItem *cell(ViewHarness &view, const QString &entryID)
    {
        QQuickItem *page = pageOf(view);
        if (!page)
            return nullptr;
        // "isShow" decides which property holds the entry's value: "show" for a series, whose ID
        // is put together as "show-sev" for "sev", or "entry" for a single title. What is returned
        // is the groupEntry or itemEntry inside the wideEntry, not the wideEntry itself. No match
        // gives null, so callers can poll with QTRY_VERIFY(cell(...)).
        for (QQuickItem *entry : shownItemsNamed(page, u"wideEntry"_s)) {
            const QString id = entry->property("isShow").toBool()
                ? u"show-"_s + entry->property("show").value<DownloadGrouping::Show>().seriesID
                : entry->property("entry").value<DownloadGrouping::Entry>().id();
            if (id == entryID)
                return shownItemNamed(entry, entry->property("isShow").toBool() ? u"groupEntry"_s : u"itemEntry"_s);
        }
        return nullptr;
    }

    // Waits until the model has announced the new records. That says nothing yet about the page,
    // so callers still poll the items they look at.
    void change(QList<DownloadRecord> records)
    {
        // Made before setRecords(), so that a signal sent during that call is counted as well.
        QSignalSpy read(m_pages->model.get(), &DownloadsModel::recordsChanged);
        m_pages->service.setRecords(std::move(records));
        QTRY_VERIFY(!read.isEmpty());
    }

    // The edit mode carries no object name of its own, so it is reached through the button's
    // "mode" property. Tests then invoke its "toggle" by name.
    QObject *editState(ViewHarness &view)
    {
        return view.find(u"editing"_s)->property("mode").value<QObject *>();
    }

private Q_SLOTS:
    void init()
    {
        // A new fixture for each test keeps changed records, removed IDs and a pending deletion
        // from carrying over into the next.
        m_pages =
            std::make_unique<DownloadsPageFixture>(library(), DownloadsPageFixture::Browse::with, m_pictures.path());
    }

    void cleanup()
    {
        m_pages.reset();
    }

    void sectionsCellsAndFooter()
    {
        m_pictures.store(u"arrival"_s, ArtworkKind::thumb, QColor(40, 90, 160), QSize(640, 360));
        m_pictures.store(u"dune"_s, ArtworkKind::thumb, QColor(170, 120, 40), QSize(640, 360));
        m_pictures.store(u"sev1"_s, ArtworkKind::thumb, QColor(60, 140, 110), QSize(640, 360));
        ViewHarness view(QSize(1200, 900));
        QQuickItem *root = open(view);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        // The show sits in the last section, so its cell is the one to wait for before the
        // headings and the footer are read.
        QTRY_VERIFY(cell(view, u"show-sev"_s));

        QStringList headings;
        for (QQuickItem *heading : shownItemsNamed(view.find(u"wideDownloads"_s), u"sectionHeading"_s))
            headings.append(heading->property("text").toString());
        QCOMPARE(headings, (QStringList{u"Films"_s, u"Shows"_s}));
        QCOMPARE(shownItemNamed(view.find(u"wideDownloads"_s), u"downloadsFooter"_s)->property("text").toString(),
                 u"7.1 GB used"_s);
        QCOMPARE(shownItemNamed(cell(view, u"contact"_s), u"cellRow"_s)->property("metadata").toString(),
                 u"Download failed"_s);
        QVERIFY(shownItemNamed(cell(view, u"contact"_s), u"retryButton"_s));
        // The badge is looked for on a film marked as played and must be missing on a queued one,
        // so a badge drawn on all cells would fail here.
        QVERIFY(shownItemNamed(cell(view, u"arrival"_s), u"rowBadge"_s));
        QVERIFY(shownItemNamed(cell(view, u"dune"_s), u"rowPlay"_s));
        QCOMPARE(shownItemNamed(cell(view, u"enemy"_s), u"cellRow"_s)->property("metadata").toString(), u"Queued"_s);
        QVERIFY(!shownItemNamed(cell(view, u"enemy"_s), u"rowBadge"_s));

        // The cells of a line are as tall as the section's longest name needs.
        QCOMPARE(cell(view, u"arrival"_s)->height(), cell(view, u"blade"_s)->height());
        // The picture may come in later than its cell. Waiting for it also keeps the screenshot
        // from being taken before Dune's picture is there.
        QTRY_VERIFY(cell(view, u"dune"_s)->findChild<QObject *>(u"cellImage"_s)->property("hasPicture").toBool());
        view.screenshot(u"widedownloads"_s, u"sections"_s);

        // A cell opens its title's page, a show's cell the show's downloads.
        view.click(shownItemNamed(cell(view, u"dune"_s), u"cellRow"_s));
        view.click(shownItemNamed(cell(view, u"show-sev"_s), u"cellRow"_s));
        const QVariantList pushed = root->property("pushed").toList();
        // Counting after both clicks catches a click that pushed nothing as well as one that
        // pushed twice.
        QCOMPARE(pushed.size(), 2);
        QCOMPARE(pushed.at(0).value<Route>(), Route::detail(u"dune"_s));
        QCOMPARE(pushed.at(1).value<Route>(), Route::downloadedShow(u"sev"_s));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void ringRisesWithEachNoticeToADownloadedCell()
    {
        ViewHarness view(QSize(1200, 900));
        QVERIFY2(open(view), qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(cell(view, u"blade"_s));
        QQuickItem *blade = cell(view, u"blade"_s);
        QQuickItem *arrival = cell(view, u"arrival"_s);
        // This copy is carried through the loop and past it, so each change builds on the one
        // before and touches just the record at index 1, "blade".
        auto records = library();
        // library() starts the film at 0.1, so the first step to 0.3 is already a change the ring
        // has to show.
        for (const double progress : {0.3, 0.6, 0.9}) {
            records[1].state = DownloadState::downloading(progress);
            change(records);
            QTRY_COMPARE(shownItemNamed(blade, u"progressRing"_s)->property("fraction").toDouble(), progress);
            // Looking the cells up again must give the same items, for the changing film and for
            // its untouched neighbour. The pointer is also used in the next round and after the
            // loop, which holds only as long as the cell is updated and not made anew.
            QCOMPARE(cell(view, u"blade"_s), blade);
            QCOMPARE(cell(view, u"arrival"_s), arrival);
        }
        view.screenshot(u"widedownloads"_s, u"progress"_s);

        // State and size go out in one notice, as a finished download needs both for its line.
        records[1].state = DownloadState::downloaded();
        records[1].byteSize = 4'000'000'000;
        change(records);
        QTRY_VERIFY(shownItemNamed(blade, u"rowPlay"_s));
        QVERIFY(!shownItemNamed(blade, u"cancelRing"_s));
        QCOMPARE(shownItemNamed(blade, u"cellRow"_s)->property("metadata").toString(),
                 m_pages->model->statusLine(u"blade"_s));
        // The comparison with the model's own line would also hold if both still told of a
        // download under way, so that is ruled out separately.
        QVERIFY(!shownItemNamed(blade, u"cellRow"_s)->property("metadata").toString().startsWith(u"Downloading"_s));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void reportsContentUnderTheTitleRow()
    {
        // At 420 points high, less than half the height used in the other tests, the window leaves
        // the show below the fold and gives the page something to scroll.
        ViewHarness view(QSize(1200, 420));
        QQuickItem *root = open(view);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(cell(view, u"show-sev"_s));
        QQuickItem *list = view.find(u"wideDownloads"_s);
        // "underTitleRow" belongs to the page, which is the parent of the list that scrolls.
        QObject *page = list->parentItem();
        QVERIFY(!page->property("underTitleRow").toBool());

        // Half a point is not yet under the row; a little more is.
        const qreal top = list->property("originY").toReal();
        list->setProperty("contentY", top + 0.5);
        QVERIFY(!page->property("underTitleRow").toBool());
        list->setProperty("contentY", top + 1);
        QVERIFY(page->property("underTitleRow").toBool());
        list->setProperty("contentY", top + 140);
        view.screenshot(u"widedownloads"_s, u"scrolled"_s);
        list->setProperty("contentY", top);
        QVERIFY(!page->property("underTitleRow").toBool());

        // The keyboard alone reaches the show below the fold, the page scrolling it into view.
        bool reached = false;
        // The cell is looked up again after each press, since scrolling may make or drop cells.
        // The limit of 60 presses turns a focus that never arrives into a failure and not an
        // endless loop.
        for (int i = 0; i < 60 && !reached; ++i) {
            view.keyClick(Qt::Key_Tab);
            QQuickItem *show = cell(view, u"show-sev"_s);
            reached = show && show->hasActiveFocus();
        }
        QVERIFY(reached);
        QQuickItem *show = cell(view, u"show-sev"_s);
        // The cell's lower edge, in the list's coordinates, must lie within the list, with half a
        // point of leeway for rounding. The scroll that brought it there started from the top, so
        // content must now be under the title row.
        QVERIFY(show->mapToItem(list, QPointF(0, show->height())).y() <= list->height() + 0.5);
        QVERIFY(page->property("underTitleRow").toBool());
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void editModeCellsNeitherOpenNorPlay()
    {
        ViewHarness view(QSize(1200, 900));
        QQuickItem *root = open(view);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(cell(view, u"dune"_s));
        QStringList played;
        // Connected before any click, so a request to play at any later point of the test is
        // recorded.
        QObject::connect(m_pages->model.get(), &DownloadsModel::playRequested, [&played](const DownloadRecord &record) {
            played.append(record.id());
        });
        QMetaObject::invokeMethod(editState(view), "toggle");
        QTRY_VERIFY(shownItemNamed(cell(view, u"dune"_s), u"removeControl"_s));
        QVERIFY(!shownItemNamed(cell(view, u"dune"_s), u"rowPlay"_s));
        view.screenshot(u"widedownloads"_s, u"edit-mode"_s);

        // A film and a show are both clicked, as both push a route outside edit mode; see
        // sectionsCellsAndFooter().
        view.click(shownItemNamed(cell(view, u"dune"_s), u"cellRow"_s));
        view.click(shownItemNamed(cell(view, u"show-sev"_s), u"cellRow"_s));
        QVERIFY(root->property("pushed").toList().isEmpty());
        QVERIFY(played.isEmpty());
        // For a show the request is read from the model, which holds it as a pending season
        // deletion.
        view.click(shownItemNamed(cell(view, u"show-sev"_s), u"removeControl"_s));
        QTRY_VERIFY(m_pages->model->seasonDeletion().has_value());
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // A finished and a failed download are asked about in the same words. For one under way the
    // question itself is about cancelling, so the button that backs out says "Keep Downloading"
    // and not "Cancel".
    void removeControlAsksByState_data()
    {
        QTest::addColumn<QString>("itemID");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("keep");

        QTest::newRow("finished") << u"dune"_s << u"Remove Download?"_s << u"Cancel"_s;
        QTest::newRow("failed") << u"contact"_s << u"Remove Download?"_s << u"Cancel"_s;
        QTest::newRow("downloading") << u"blade"_s << u"Cancel Download?"_s << u"Keep Downloading"_s;
    }

    void removeControlAsksByState()
    {
        QFETCH(QString, itemID);
        QFETCH(QString, question);
        QFETCH(QString, keep);

        ViewHarness view(QSize(1200, 900));
        QVERIFY2(open(view), qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(cell(view, itemID));
        QMetaObject::invokeMethod(editState(view), "toggle");
        QTRY_VERIFY(shownItemNamed(cell(view, itemID), u"removeControl"_s));
        view.click(shownItemNamed(cell(view, itemID), u"removeControl"_s));
        // The dialog is searched for from the window's root item, since it need not lie inside the
        // page.
        QQuickItem *overlay = view.window().contentItem();
        QTRY_VERIFY(shownItemNamed(overlay, u"dialogTitle"_s));
        // Gathering the titles into a list makes the comparison demand exactly one dialog, not
        // merely one with the right question.
        QStringList titles;
        for (QQuickItem *title : shownItemsNamed(overlay, u"dialogTitle"_s))
            titles.append(title->property("text").toString());
        QCOMPARE(titles, QStringList{question});
        QCOMPARE(shownItemNamed(overlay, u"dialogCancel"_s)->property("title").toString(), keep);
        view.screenshot(u"widedownloads"_s,
                        u"dialog-"_s + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'));

        // Keeping it leaves the download; removing it asks the service.
        view.click(shownItemNamed(overlay, u"dialogCancel"_s));
        QTRY_VERIFY(!shownItemNamed(overlay, u"dialogTitle"_s));
        QVERIFY(m_pages->service.removedIDs.isEmpty());
        view.click(shownItemNamed(cell(view, itemID), u"removeControl"_s));
        QTRY_VERIFY(shownItemNamed(overlay, u"dialogDestructive"_s));
        view.click(shownItemNamed(overlay, u"dialogDestructive"_s));
        // The outer list has an entry per request and the inner one the IDs it named, so
        // {{"dune"}} means a single request for a single download.
        QTRY_COMPARE(m_pages->service.removedIDs, QList<QList<QString>>{{itemID}});
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void noticesComeBeforeTheFirstSection_data()
    {
        QTest::addColumn<bool>("stacked");

        QTest::newRow("a plain window") << false;
        QTest::newRow("above a horizontal hinge") << true;
    }

    void noticesComeBeforeTheFirstSection()
    {
        QFETCH(bool, stacked);
        // The failure is set first and the fixture restarted after it, both before the page opens,
        // so the page starts out with the disk's problem.
        m_pages->service.problem = StorageError{u"Permission denied"_s};
        m_pages->restart();
        ViewHarness view(QSize(1200, 900));
        // Filled just for the stacked row. It is declared after the view, and so destroyed before
        // the window it was given.
        std::optional<HingeFold> hinge;
        if (stacked) {
            hinge.emplace(view.window());
            hinge->stacked(450, 20);
        }
        QQuickItem *root = open(view);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        // Set once the page is up, so the banner has to find its place in a page already laid out.
        root->setProperty("offline", true);
        QTRY_VERIFY(view.findShown(u"offlineBanner"_s));
        QTRY_VERIFY(cell(view, u"contact"_s));
        QQuickItem *page = pageOf(view);
        QQuickItem *disk = shownItemNamed(page, u"diskNotice"_s);
        QVERIFY(disk);
        QCOMPARE(shownItemNamed(disk, u"noticeTitle"_s)->property("text").toString(),
                 u"Downloads can\u2019t be saved on this computer."_s);
        QCOMPARE(shownItemNamed(disk, u"noticeDetail"_s)->property("text").toString(), u"Permission denied"_s);
        // The first section's heading as the page shows it now: a paged page makes its regions again as the
        // banner comes in.
        const auto headingTop = [&] {
            for (QQuickItem *heading : shownItemsNamed(page, u"sectionHeading"_s)) {
                if (heading->property("text").toString() == u"Films"_s)
                    return heading->mapToScene({0, 0}).y();
            }
            // With no heading found, -1 lies above the disk's notice, so the wait below for the
            // notice to be the higher one goes on until the heading is there.
            return -1.0;
        };
        // The banner comes in above the disk's notice once the page lays out again.
        QTRY_VERIFY(view.findShown(u"offlineBanner"_s)->mapToScene({0, 0}).y() < disk->mapToScene({0, 0}).y());
        QTRY_VERIFY(disk->mapToScene({0, 0}).y() < headingTop());
        // Above a hinge the notices and the heading keep to the region over it.
        if (stacked)
            QVERIFY(headingTop() < 450);
        QCOMPARE(shownItemNamed(cell(view, u"contact"_s), u"cellRow"_s)->property("metadata").toString(),
                 u"Download failed"_s);
        view.screenshot(u"widedownloads"_s, stacked ? u"notices-fold-stacked"_s : u"notices"_s);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void aStackedFoldPagesTheSectionsByRegion()
    {
        // Enough films for several pages, then the shows' section after them.
        QList<DownloadRecord> records = library();
        // With the five films and the show of library(), these 36 make 42 entries out of 43
        // records, as the two episodes share a cell. The IDs are padded to two digits, "film00" to
        // "film35"; the names are not.
        for (int i = 0; i < 36; ++i) {
            DownloadRecord film = recordOf(movieItem(u"film%1"_s.arg(i, 2, 10, QChar(u'0')), u"Film %1"_s.arg(i)),
                                           DownloadState::downloaded(),
                                           1'000'000,
                                           u"films"_s);
            film.libraryName = u"Films"_s;
            records.append(film);
        }
        // Takes the place of the fixture from init(), which is destroyed once the new one has been
        // built.
        m_pages =
            std::make_unique<DownloadsPageFixture>(records, DownloadsPageFixture::Browse::with, m_pictures.path());
        ViewHarness view(QSize(1000, 800));
        // The fold is set before the page opens, so it comes up paged. The strip from 400 to 420
        // leaves one region from 0 to 400 and another from 420 to 800.
        HingeFold hinge(view.window());
        hinge.stacked(400, 20);
        const QRectF strip(0, 400, 1000, 20);
        QVERIFY2(open(view), qPrintable(view.warnings().join(u'\n')));

        QQuickItem *pages = nullptr;
        QTRY_VERIFY((pages = view.findShown(u"wideDownloadsRegionPages"_s)));
        QTRY_VERIFY(pages->property("paged").toBool());
        QVERIFY(!view.findShown(u"wideDownloads"_s));
        const auto frameOf = [](QQuickItem *item) {
            return item->mapRectToScene(QRectF(QPointF(), item->size()));
        };
        // No heading, cell or footer of what shows lies on the strip.
        const auto clearOfTheStrip = [&] {
            for (const QString &name : {u"sectionHeading"_s, u"wideEntry"_s, u"downloadsFooter"_s}) {
                for (QQuickItem *shown : shownItemsNamed(pages, name)) {
                    const QRectF frame = frameOf(shown);
                    // QRectF::intersects() asks for a real overlap, so an item that ends exactly
                    // at 400 or begins exactly at 420 is clear of the strip.
                    if (frame.bottom() > 0 && frame.top() < 800 && frame.intersects(strip))
                        return false;
                }
            }
            return true;
        };
        QTRY_VERIFY(!shownItemsNamed(pages, u"wideEntry"_s).isEmpty());
        QVERIFY(clearOfTheStrip());
        QCOMPARE(shownItemNamed(pages, u"sectionHeading"_s)->property("text").toString(), u"Films"_s);
        // Only the pages near the screen hold cells.
        const qsizetype made = itemsNamed(pages, u"wideEntry"_s).size();
        // 43 records less one, for the episodes that share a cell, is the 42 entries there would
        // be if the pages made all their cells at once.
        QVERIFY2(made < records.size() - 1, qPrintable(QString::number(made)));
        view.screenshot(u"widedownloads"_s, u"fold-stacked"_s);

        // The keys reach every entry in turn, each brought into view clear of the strip.
        const auto focusedEntry = [&]() -> QQuickItem * {
            // The focus sits on something inside a cell, such as its row or a button, so the
            // parents are climbed until the entry is found. Null means the focus is outside the
            // entries.
            for (QQuickItem *item = view.window().activeFocusItem(); item; item = item->parentItem()) {
                if (item->objectName() == u"wideEntry"_s)
                    return item;
            }
            return nullptr;
        };
        QQuickItem *first = shownItemsNamed(pages, u"wideEntry"_s).first();
        shownItemNamed(first, u"cellRow"_s)->forceActiveFocus(Qt::TabFocusReason);
        QTRY_VERIFY(focusedEntry());
        QSet<QString> reached;
        // An entry can take several presses when it holds more than one control, and the set
        // counts it once. The loop ends when all 42 have been reached, or after 400 presses, when
        // the count below fails.
        for (int press = 0; press < 400 && reached.size() < 42; ++press) {
            QQuickItem *entry = focusedEntry();
            if (entry) {
                reached.insert(entry->property("entry").value<DownloadGrouping::Entry>().id());
                // The scroll may still be moving after a press, so the entry is first awaited
                // inside the window's 800 points and then held against the strip.
                QTRY_VERIFY2(frameOf(entry).top() >= 0 && frameOf(entry).bottom() <= 800,
                             qPrintable(entry->property("entry").value<DownloadGrouping::Entry>().id()));
                QVERIFY(!frameOf(entry).intersects(strip));
            }
            view.keyClick(Qt::Key_Tab);
        }
        QCOMPARE(reached.size(), 42);
        QVERIFY(reached.contains(u"show-sev"_s));

        // At the end the footer closes the scroll on a whole page, clear of the strip.
        pages->setProperty("contentY", pages->property("contentHeight").toDouble() - pages->height());
        QQuickItem *footer = nullptr;
        QTRY_VERIFY((footer = shownItemNamed(pages, u"downloadsFooter"_s)));
        QVERIFY(clearOfTheStrip());
        // The regions repeat every 800 points, the window's height. With a content height of 2000,
        // say, the scroll would end at 1200, in the middle of a page, and the gap meant for the
        // hinge would land at 0 to 20 on screen and not at 400 to 420.
        QCOMPARE(std::fmod(pages->property("contentHeight").toDouble(), 800.0), 0.0);
        view.screenshot(u"widedownloads"_s, u"fold-stacked-footer"_s);

        // Without the hinge the flat list comes back.
        hinge.remove();
        QTRY_VERIFY(view.findShown(u"wideDownloads"_s));
        QVERIFY(!view.findShown(u"wideDownloadsRegionPages"_s));
        QTRY_VERIFY(cell(view, u"arrival"_s));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void aShowsPictureArrivingLateAppears_data()
    {
        QTest::addColumn<bool>("recorded");

        QTest::newRow("the record names the stored picture") << true;
        QTest::newRow("a notice alone") << false;
    }

    void aShowsPictureArrivingLateAppears()
    {
        QFETCH(bool, recorded);

        // A folder of its own: the class's keeps the pictures other tests stored.
        StoredPictures late;
        m_pages = std::make_unique<DownloadsPageFixture>(library(), DownloadsPageFixture::Browse::with, late.path());
        ViewHarness view(QSize(1200, 900));
        QVERIFY2(open(view), qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(cell(view, u"show-sev"_s));
        QQuickItem *show = cell(view, u"show-sev"_s);
        QObject *image = show->findChild<QObject *>(u"cellImage"_s);
        QVERIFY(image);
        // Checked before anything is stored, or the wait for the picture below would prove
        // nothing.
        QVERIFY(!image->property("hasPicture").toBool());

        late.store(u"sev1"_s, ArtworkKind::thumb, QColor(60, 140, 110), QSize(640, 360));
        if (recorded) {
            auto records = library();
            // Index 5 is "sev1". Its record now names the stored file, so here the page hears of
            // the picture through changed records.
            records[5].artwork.insert(u"sev1-thumb"_s, u"sev1-thumb.img"_s);
            change(records);
        } else {
            // The records stay as they were and only the folder has changed, so the page must look
            // for the picture again on the notice alone.
            m_pages->service.notify();
        }
        QTRY_VERIFY(image->property("hasPicture").toBool());
        QCOMPARE(cell(view, u"show-sev"_s), show);
        view.screenshot(u"widedownloads"_s, u"late-picture"_s);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void aDownloadingShowTellsItsProgress()
    {
        auto records = library();
        // Index 6 is "sev2", which keeps its 800 MB from library() although it is now under way;
        // the final size below counts on that.
        records[6].state = DownloadState::downloading(0.3);
        records.append(recordOf(episodeItem(u"sev3"_s, u"sev"_s, 1, 3, u"Severance"_s), DownloadState::queued(), 0));
        // library() names the libraries in its own loop, so a record added afterwards needs its
        // name and order set by hand.
        records.last().libraryName = u"Shows"_s;
        records.last().libraryOrder = 1;
        change(records);
        ViewHarness view(QSize(1200, 900));
        QVERIFY2(open(view), qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(cell(view, u"show-sev"_s));
        QQuickItem *show = cell(view, u"show-sev"_s);
        const auto line = [show] {
            return shownItemNamed(show, u"cellRow"_s)->property("metadata").toString();
        };
        // The episodes' shares are averaged: (1 + 0.3 + 0) / 3 is 43.3%, shown as 43%. One episode
        // is finished and the second is under way, hence "2 of 3". The records were changed before
        // the page opened, so the line is compared without waiting.
        QCOMPARE(line(), u"Downloading 2 of 3 · 43%"_s);
        view.screenshot(u"widedownloads"_s, u"downloading-show"_s);

        // Each notice moves the same cell on; once every episode is on the device it tells their count and size.
        records[6].state = DownloadState::downloading(0.9);
        change(records);
        // (1 + 0.9 + 0) / 3 is 63.3%. The count stays at 2, as the second episode is still not
        // finished.
        QTRY_COMPARE(line(), u"Downloading 2 of 3 · 63%"_s);
        QCOMPARE(cell(view, u"show-sev"_s), show);
        records[6].state = DownloadState::downloaded();
        records.last().state = DownloadState::downloaded();
        records.last().byteSize = 300'000'000;
        change(records);
        // 900, 800 and 300 MB add up to 2000 MB, shown as 2 GB.
        QTRY_COMPARE(line(), u"3 episodes · 2 GB"_s);
        QCOMPARE(cell(view, u"show-sev"_s), show);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(WideDownloadsTest)

} // namespace tst_widedownloads

#include "tst_widedownloads.moc"
