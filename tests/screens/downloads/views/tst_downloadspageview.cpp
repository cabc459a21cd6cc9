// The Downloads place's page in a real window over the real downloads model, a fake download service and the
// browse model against the fake server: the narrow list's library sections and used space, a swipe that removes
// a title at once and only asks about a show (whose "Cancel" keeps it), its row closed again when the alert shows,
// edit mode whose rows ask before removing and neither open nor play, edit mode ending as the list empties into the
// empty state, rows opening their pages, the wide grid and the wide empty state, and the server probe each time the
// page comes on screen.

#include "tests/screens/downloads/support/Records.h"
#include "tests/screens/downloads/views/support/DownloadsPageFixture.h"
#include "tests/support/ItemsNamed.h"
#include "tests/support/Swipe.h"
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "tests/ui/views/support/HingeFold.h"
#include "ui/region/ZaveloRegion.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

namespace tst_downloadspageview
{

using namespace zavelo;
using namespace zavelo::test;
using namespace Qt::StringLiterals;

namespace
{

// At 560 pixels the page shows its list and at 1200 its grid; the tests check that the other
// layout is absent in each case. The fold rows further down also depend on these widths, because
// their hinge is placed around the middle of the window.
const QSize narrow(560, 760);
const QSize wide(1200, 820);

// The page is handed both models from C++ as required properties, so it cannot be created without
// them. The route of each push is kept in `pushed`, which a test reads back as a list in the order
// of the clicks. `concat` makes a new array and assigns it, so the property itself changes, which
// an in-place push would not do.
const QByteArray pageQml = R"(
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Downloads

MeasuredLayout {
    id: root
    required property DownloadsModel downloads
    required property BrowseModel browse
    property var pushed: []

    DownloadsPageView {
        objectName: "page"
        anchors.fill: parent
        downloads: root.downloads
        browse: root.browse
        onPush: route => root.pushed = root.pushed.concat([route])
    }
}
)";

// Tests pick records out by index: 2 is Dune, 3 and 4 are the two Severance episodes. Their sizes
// also add up to texts the tests expect, so a change of order or size here has to be carried into
// those tests.
QList<DownloadRecord> library()
{
    const QString films = u"films"_s;
    QList<DownloadRecord> records{
        recordOf(movieItem(u"arrival"_s, u"Arrival"_s), DownloadState::downloaded(), 2'100'000'000, films),
        recordOf(movieItem(u"blade"_s, u"Blade Runner 2049"_s), DownloadState::downloading(0.4), 0, films),
        recordOf(movieItem(u"dune"_s, u"Dune"_s), DownloadState::downloaded(), 3'300'000'000, films),
        recordOf(episodeItem(u"sev1"_s, u"sev"_s, 1, 1, u"Severance"_s), DownloadState::downloaded(), 900'000'000),
        recordOf(episodeItem(u"sev2"_s, u"sev"_s, 1, 2, u"Severance"_s), DownloadState::downloaded(), 800'000'000),
    };
    // The movies carry the "films" ID and get order 0; whatever has another ID, here the two
    // episodes, becomes "TV Shows" with order 1. The expected order of the section headers follows
    // from these numbers.
    for (DownloadRecord &record : records) {
        record.libraryName = record.libraryID == films ? u"Films"_s : u"TV Shows"_s;
        record.libraryOrder = record.libraryID == films ? 0 : 1;
    }
    return records;
}

} // namespace

class DownloadsPageViewTest : public QObject
{
    Q_OBJECT

private:
    // Built anew for each test function and each data row, so removals, requests and records from
    // one run never show up in the counts of the next.
    std::unique_ptr<DownloadsPageFixture> m_pages;

    // Gives null when the page could not be created. Callers check the result first and print the
    // collected warnings, which would otherwise be lost behind a later failure.
    QQuickItem *open(ViewHarness &view)
    {
        return m_pages->open(view, pageQml, {{u"browse"_s, m_pages->browseModel()}});
    }

    // Searches what is on screen at the moment of the call and gives null when no such row is
    // shown, so it can be polled both for a row to appear and for it to go. A title's entry ID is
    // its item ID, as in "dune", while a show's has a prefix, as in "show-sev".
    QQuickItem *row(ViewHarness &view, const QString &entryID)
    {
        for (QQuickItem *found : shownItemsNamed(view.window().contentItem(), u"downloadsListRow"_s)) {
            if (found->property("entryID").toString() == entryID)
                return found;
        }
        return nullptr;
    }

    /// The names of the enabled controls shown inside `item`, itself included, in the order of the item tree.
    static QStringList enabledControls(QQuickItem *item)
    {
        QStringList names;
        // A hidden or disabled item ends the walk for its whole subtree. Qt Quick passes both
        // states down to the children, so nothing below it could answer a click.
        if (!item->isVisible() || !item->isEnabled())
            return names;
        // The class is matched by name because it belongs to Qt's private headers. Every Qt Quick
        // Controls button inherits from it.
        if (item->inherits("QQuickAbstractButton"))
            names.append(item->objectName());
        // The walk goes on below a button too, so a control nested in another is listed after it.
        // A row that was itself an enabled button would therefore put its own name first in the
        // result.
        for (QQuickItem *child : item->childItems())
            names.append(enabledControls(child));
        return names;
    }

    // The position is 0 when the row is closed and moves towards 1 or -1 as it is dragged to
    // either side. The row must be a swipe delegate, since its `swipe` object is used unchecked.
    static qreal swipePosition(QQuickItem *row)
    {
        return row->property("swipe").value<QObject *>()->property("position").toReal();
    }

    // The object that holds edit mode, reached through the item named "editing", so the page must
    // be open before the call. Tests call its `toggle` and read its `editing` by name, as C++ sees
    // it only as a QObject.
    QObject *editState(ViewHarness &view)
    {
        return view.find(u"editing"_s)->property("mode").value<QObject *>();
    }

    // Answers every removal the fake has taken so far with success. A test first waits for the ID
    // in `removedIDs` and only then calls this, which keeps the request and its outcome apart. The
    // loop goes by reference so that the fake's own entries are answered.
    void finishRemovals()
    {
        for (auto &removal : m_pages->service.removals)
            removal.give(true);
    }

private Q_SLOTS:
    void init()
    {
        // The browse model is asked for here because the test page requires one and `open` passes
        // it on.
        m_pages = std::make_unique<DownloadsPageFixture>(library(), DownloadsPageFixture::Browse::with);
    }

    void cleanup()
    {
        // The harness is a local of each test, so the window is gone by now, even after a failed
        // check has returned early. The models must outlive the page that is bound to them.
        m_pages.reset();
    }

    void narrowListBySectionWithTheSpaceUsed()
    {
        ViewHarness view(narrow);
        QVERIFY2(open(view), qPrintable(view.warnings().join(u'\n')));
        // The rows arrive through the event loop, hence the polling form. Once a row is there the
        // layout has been chosen, and the absence of the grid can be checked at once.
        QTRY_VERIFY(row(view, u"show-sev"_s));
        QVERIFY(!view.find(u"wideDownloads"_s));
        QStringList headers;
        for (QQuickItem *header : shownItemsNamed(view.find(u"downloadsList"_s), u"sectionHeader"_s))
            headers.append(header->property("text").toString());
        QCOMPARE(headers, (QStringList{u"Films"_s, u"TV Shows"_s}));
        QTRY_VERIFY(view.find(u"downloadsFooter"_s));
        // 2.1 + 3.3 + 0.9 + 0.8 GB make 7.1 GB. Blade Runner 2049 is still downloading and was
        // recorded with 0 bytes, so it adds nothing.
        QCOMPARE(view.find(u"downloadsFooter"_s)->property("text").toString(), u"7.1 GB used"_s);
        view.screenshot(u"downloadspageview"_s, u"narrow"_s);
        // Warnings fail the test even when every check above has held, so a broken binding cannot
        // go unnoticed.
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void swipeRemovesATitleAtOnceAndAsksAboutAShow()
    {
        ViewHarness view(narrow);
        QVERIFY2(open(view), qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(row(view, u"dune"_s));

        QQuickItem *dune = row(view, u"dune"_s);
        // A drag over four fifths of the row's width is enough to remove by itself; no button is
        // clicked afterwards.
        swipeTowardsLeading(view, dune, dune->width() * 0.8);
        // One inner list stands for one call to the service, so this demands a single request with
        // a single ID.
        QTRY_COMPARE(m_pages->service.removedIDs, (QList<QList<QString>>{{u"dune"_s}}));
        finishRemovals();
        QTRY_VERIFY(!row(view, u"dune"_s));
        // A single title must not have raised the question that belongs to shows.
        QVERIFY(!m_pages->model->seasonDeletion());

        QQuickItem *show = row(view, u"show-sev"_s);
        swipeTowardsLeading(view, show, show->width() * 0.8);
        // The alert's content may not exist yet while this polls, so the null check has to come
        // before the visibility.
        QTRY_VERIFY(view.find(u"seasonDeletionAlertContent"_s)
                    && view.find(u"seasonDeletionAlertContent"_s)->isVisible());
        // The count still stands at Dune's one removal: the swipe on the show has only asked.
        QCOMPARE(m_pages->service.removedIDs.size(), 1);
        QCOMPARE(view.find(u"alertHeading"_s)->property("text").toString(), u"Remove downloads of 2 episodes?"_s);
        // The size is the sum of both episodes, 0.9 + 0.8 = 1.7 GB.
        QCOMPARE(view.find(u"alertMessage"_s)->property("text").toString(),
                 u"Severance (1.7 GB) will be removed from this device. Your Jellyfin library won't change."_s);
        // The swipe that asked is already closed when the alert shows, its row whole behind it.
        QCOMPARE(swipePosition(show), 0.0);
        view.screenshot(u"downloadspageview"_s, u"show-alert"_s);
        view.click(view.find(u"seasonDeletionCancel"_s));
        // Cancelling clears the pending question in the model. The unchanged count and the row
        // still in place then show that the episodes were kept.
        QTRY_VERIFY(!m_pages->model->seasonDeletion());
        QCOMPARE(m_pages->service.removedIDs.size(), 1);
        QVERIFY(row(view, u"show-sev"_s));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void editModeEndsWhenTheListEmpties()
    {
        // With Dune as the only record, one removal is enough to empty the list. The records are
        // replaced before the restart, and the restart comes before the page opens, so the page
        // starts from the short list.
        m_pages->service.held = {library().at(2)};
        m_pages->restart();
        ViewHarness view(narrow);
        QVERIFY2(open(view), qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(row(view, u"dune"_s));
        QVERIFY(shownItemsNamed(row(view, u"dune"_s), u"rowRemoveControl"_s).isEmpty());
        QMetaObject::invokeMethod(editState(view), "toggle");
        // Before the toggle the row had no such control; now it must have exactly one.
        QTRY_COMPARE(shownItemsNamed(row(view, u"dune"_s), u"rowRemoveControl"_s).size(), 1);
        view.screenshot(u"downloadspageview"_s, u"editing"_s);

        view.click(shownItemsNamed(row(view, u"dune"_s), u"rowRemoveControl"_s).first());
        // In edit mode the click on the control only opens a question. The request to the service
        // follows from the dialog's destructive button.
        QTRY_VERIFY(view.findShown(u"dialogDestructive"_s));
        view.click(view.findShown(u"dialogDestructive"_s));
        QTRY_COMPARE(m_pages->service.removedIDs, (QList<QList<QString>>{{u"dune"_s}}));
        finishRemovals();
        QTRY_VERIFY(view.find(u"emptyTitle"_s));
        // The test never toggles edit mode off again, so it must have ended by itself when the
        // last row went.
        QVERIFY(!editState(view)->property("editing").toBool());
        QVERIFY(!view.find(u"downloadsList"_s));
        QCOMPARE(view.find(u"emptyTitle"_s)->property("text").toString(), u"Nothing downloaded yet."_s);
        QCOMPARE(view.find(u"emptyHint"_s)->property("text").toString(),
                 u"Download movies and episodes from their page."_s);
        // An empty page has nothing to edit, so its title item for editing must be gone as well.
        QVERIFY(shownItemsNamed(view.window().contentItem(), u"editTitleItem"_s).isEmpty());
        view.screenshot(u"downloadspageview"_s, u"empty-narrow"_s);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // Each row gives a download state, the three texts of its question, and the controls that stay
    // enabled, listed in tree order because the comparison is exact.
    void editModeAsksBeforeRemovingAndNeitherOpensNorPlays_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("destructive");
        QTest::addColumn<QString>("keep");
        QTest::addColumn<QStringList>("controls");

        // States at rest speak of removing the download, and the failed one keeps its retry button
        // beside the removal.
        QTest::newRow("finished") << u"downloaded"_s << u"Remove Download?"_s << u"Remove Download"_s << u"Cancel"_s
                                  << QStringList{u"rowRemoveControl"_s};
        QTest::newRow("failed") << u"failed"_s << u"Remove Download?"_s << u"Remove Download"_s << u"Cancel"_s
                                << QStringList{u"rowRemoveControl"_s, u"retryButton"_s};
        // States still under way speak of cancelling the download, so the button that backs out
        // reads "Keep Downloading". Both keep the cancel ring enabled.
        QTest::newRow("downloading") << u"downloading"_s << u"Cancel Download?"_s << u"Cancel Download"_s
                                     << u"Keep Downloading"_s << QStringList{u"rowRemoveControl"_s, u"cancelRing"_s};
        QTest::newRow("queued") << u"queued"_s << u"Cancel Download?"_s << u"Cancel Download"_s << u"Keep Downloading"_s
                                << QStringList{u"rowRemoveControl"_s, u"cancelRing"_s};
    }

    void editModeAsksBeforeRemovingAndNeitherOpensNorPlays()
    {
        QFETCH(QString, state);
        QFETCH(QString, question);
        QFETCH(QString, destructive);
        QFETCH(QString, keep);
        QFETCH(QStringList, controls);

        DownloadRecord dune = library().at(2);
        // The state's name from the data row becomes the real state. "downloading" has no test of
        // its own and falls to the last branch, at 40 percent.
        dune.state = state == u"downloaded"_s ? DownloadState::downloaded()
            : state == u"failed"_s            ? DownloadState::failed()
            : state == u"queued"_s            ? DownloadState::queued()
                                              : DownloadState::downloading(0.4);
        // Both episodes stay in the list so that there is a show row to check next to the title
        // under test.
        m_pages->service.held = {dune, library().at(3), library().at(4)};
        m_pages->restart();
        ViewHarness view(narrow);
        QQuickItem *root = open(view);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(row(view, u"dune"_s));
        QStringList played;
        QObject::connect(m_pages->model.get(), &DownloadsModel::playOnlineRequested, [&played](const QString &itemID) {
            played.append(itemID);
        });
        QMetaObject::invokeMethod(editState(view), "toggle");
        // Edit mode reaches the rows through their bindings, so the test waits for the removal
        // control before it judges which others are enabled.
        QTRY_VERIFY(shownItemNamed(row(view, u"dune"_s), u"rowRemoveControl"_s));

        // Only the removal and the download's own trailing control answer; the show's row is no control at all.
        QCOMPARE(enabledControls(shownItemNamed(row(view, u"dune"_s), u"downloadRow"_s)), controls);
        QCOMPARE(enabledControls(shownItemNamed(row(view, u"show-sev"_s), u"showRow"_s)),
                 QStringList{u"removeControl"_s});
        // Outside edit mode, clicks on rows open pages. Here the text, the thumbnail and the
        // show's title are each clicked, and neither a pushed route nor a request to play may come
        // of it.
        view.click(shownItemNamed(row(view, u"dune"_s), u"rowText"_s));
        view.click(shownItemNamed(row(view, u"dune"_s), u"thumbnailButton"_s));
        view.click(shownItemNamed(row(view, u"show-sev"_s), u"groupTitle"_s));
        QVERIFY(root->property("pushed").toList().isEmpty());
        QVERIFY(played.isEmpty());

        view.click(shownItemNamed(row(view, u"dune"_s), u"rowRemoveControl"_s));
        QTRY_VERIFY(view.findShown(u"dialogTitle"_s));
        QCOMPARE(view.findShown(u"dialogTitle"_s)->property("text").toString(), question);
        QCOMPARE(view.findShown(u"dialogDestructive"_s)->property("title").toString(), destructive);
        QCOMPARE(view.findShown(u"dialogCancel"_s)->property("title").toString(), keep);
        // With the question on screen, the service must not have heard of a removal.
        QVERIFY(m_pages->service.removedIDs.isEmpty());
        view.screenshot(u"downloadspageview"_s, u"edit-ask-"_s + QString::fromLatin1(QTest::currentDataTag()));

        // The question is declined first and then asked again, which shows that backing out
        // removes nothing and leaves the control usable.
        view.click(view.findShown(u"dialogCancel"_s));
        QTRY_VERIFY(!view.findShown(u"dialogTitle"_s));
        QVERIFY(m_pages->service.removedIDs.isEmpty());
        view.click(shownItemNamed(row(view, u"dune"_s), u"rowRemoveControl"_s));
        QTRY_VERIFY(view.findShown(u"dialogDestructive"_s));
        view.click(view.findShown(u"dialogDestructive"_s));
        // Asked twice, confirmed once: the service gets a single request.
        QTRY_COMPARE(m_pages->service.removedIDs, (QList<QList<QString>>{{u"dune"_s}}));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void rowsOpenTheirPages()
    {
        ViewHarness view(narrow);
        QQuickItem *root = open(view);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(row(view, u"show-sev"_s));
        view.click(shownItemsNamed(row(view, u"arrival"_s), u"rowText"_s).first());
        view.click(shownItemsNamed(row(view, u"show-sev"_s), u"showRow"_s).first());
        const QVariantList pushed = root->property("pushed").toList();
        QCOMPARE(pushed.size(), 2);
        // A title opens its detail page, while a show opens its downloads under the show's own ID,
        // "sev", without the "show-" prefix of its row.
        QCOMPARE(pushed.at(0).value<Route>(), Route::detail(u"arrival"_s));
        QCOMPARE(pushed.at(1).value<Route>(), Route::downloadedShow(u"sev"_s));
    }

    void wideWindowsShowTheGridAndACentredEmptyState()
    {
        ViewHarness view(wide);
        QVERIFY2(open(view), qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(view.find(u"wideDownloads"_s));
        QVERIFY(!view.find(u"downloadsList"_s));
        view.screenshot(u"downloadspageview"_s, u"wide"_s);

        // The records vanish while the page is open, so the grid has to give way to the empty
        // state in place.
        m_pages->service.setRecords({});
        QTRY_VERIFY(view.find(u"emptyMessage"_s));
        QQuickItem *message = view.find(u"emptyMessage"_s);
        // Measured in window coordinates: the middle of the message must lie within 2 pixels of x
        // = 600 and below a third of the height, about 273.
        const QPointF centre = message->mapToScene(QPointF(message->width() / 2, message->height() / 2));
        QVERIFY(qAbs(centre.x() - wide.width() / 2.0) < 2);
        QVERIFY(centre.y() > wide.height() / 3.0);
        view.screenshot(u"downloadspageview"_s, u"empty-wide"_s);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // The hinge is 16 pixels wide and sits in the middle: 272 to 288 in the 560 window, 592 to 608
    // in the 1200 one. `beforeHinge` names items that must lie wholly to its left; `cells` is
    // filled only for the grid, whose entries may lie on either side.
    void aSideBySideFoldKeepsThePageOffTheHinge_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("hingeStart");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<QStringList>("beforeHinge");
        QTest::addColumn<QString>("cells");

        QTest::newRow("narrow list") << narrow << 272.0 << false
                                     << QStringList{u"downloadsListRow"_s, u"sectionHeader"_s} << QString();
        QTest::newRow("wide grid") << wide << 592.0 << false << QStringList{u"sectionHeading"_s, u"downloadsFooter"_s}
                                   << u"wideEntry"_s;
        QTest::newRow("narrow empty") << narrow << 272.0 << true << QStringList{u"emptyMessage"_s} << QString();
        QTest::newRow("wide empty") << wide << 592.0 << true << QStringList{u"emptyMessage"_s} << QString();
    }

    void aSideBySideFoldKeepsThePageOffTheHinge()
    {
        QFETCH(QSize, size);
        QFETCH(double, hingeStart);
        QFETCH(bool, empty);
        QFETCH(QStringList, beforeHinge);
        QFETCH(QString, cells);

        // Emptied before the page opens, so it starts out in its empty state.
        if (empty)
            m_pages->service.setRecords({});
        ViewHarness view(size);
        HingeFold hinge;
        ui::ZaveloRegion::of(view.window().contentItem())->setFoldSource(&hinge);
        // The region must let go of `hinge` before that local is destroyed. Locals are destroyed
        // in reverse order, so the guard, declared after the harness and the hinge, runs while
        // both still exist, also when a failed check returns early.
        const auto resetFold = qScopeGuard([&] {
            ui::ZaveloRegion::of(view.window().contentItem())->resetFoldSource();
        });
        // The fold is set before the page is created, so the page is laid out around it from the
        // start.
        hinge.sideBySide(hingeStart, 16);
        const QRectF strip(hingeStart, 0, 16, size.height());
        QVERIFY2(open(view), qPrintable(view.warnings().join(u'\n')));

        // Measures afresh on every call, which lets the checks below poll while the layout
        // settles. The frames are in window coordinates, like the strip.
        const auto frames = [&](const QString &name) {
            QList<QRectF> found;
            for (QQuickItem *shown : shownItemsNamed(view.window().contentItem(), name))
                found.append(shown->mapRectToScene(QRectF(QPointF(), shown->size())));
            return found;
        };
        for (const QString &name : beforeHinge) {
            QTRY_VERIFY2(!frames(name).isEmpty(), qPrintable(name));
            // Ending exactly at the hinge is allowed: in the wide window an item may reach x = 592
            // but not beyond.
            for (const QRectF &frame : frames(name))
                QVERIFY2(frame.right() <= strip.left(), qPrintable(name));
        }
        if (!cells.isEmpty()) {
            // Each region holds its own column of cells, the second one margin past the hinge.
            QTRY_VERIFY(!frames(cells).isEmpty());
            bool pastTheHinge = false;
            for (const QRectF &frame : frames(cells)) {
                QVERIFY(!frame.intersects(strip));
                // For the wide grid that is 592 + 16 + 16 = 624. At least one cell must start
                // exactly there, otherwise the region past the hinge would be unused.
                pastTheHinge = pastTheHinge || frame.left() == strip.right() + 16;
            }
            QVERIFY(pastTheHinge);
        }
        view.screenshot(u"downloadspageview"_s,
                        u"fold-side-by-side-"_s + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void probesTheServerEachTimeThePageComesOnScreen()
    {
        // Requests made before the page opens are subtracted, so the counts below belong to the
        // page alone.
        const qsizetype before = m_pages->browse->requestsTo("GET", u"/Views"_s);
        const auto probes = [this, before] {
            return m_pages->browse->requestsTo("GET", u"/Views"_s) - before;
        };
        // The server answers late, as on a busy machine: a page shown again while the first probe still waits
        // for its answer shares that answer, so the second showing comes once the first probe has its answer.
        const QString views = u"/Users/"_s + m_pages->browse->user.id + u"/Views"_s;
        m_pages->browse->server.setDelay(views, std::chrono::milliseconds(500));
        // The paths are read as the answers come: a finished reply is deleted soon after.
        QStringList answered;
        // Serves as the connection's context. It is declared after `answered` and so destroyed
        // before it, which ends the connection before the list it writes to is gone.
        const QObject listening;
        connect(&m_pages->browse->network,
                &QNetworkAccessManager::finished,
                &listening,
                [&answered](QNetworkReply *reply) {
                    answered.append(reply->url().path());
                });
        ViewHarness view(narrow);
        QVERIFY2(open(view), qPrintable(view.warnings().join(u'\n')));
        QTRY_COMPARE(probes(), 1);
        // The request being counted is not enough to go on; its answer must have arrived before
        // the page is hidden and shown again.
        QTRY_VERIFY(answered.contains(views));
        QQuickItem *page = view.find(u"page"_s);
        page->setVisible(false);
        page->setVisible(true);
        QTRY_COMPARE(probes(), 2);
    }
};

ZAVELO_TEST_MAIN(DownloadsPageViewTest)

} // namespace tst_downloadspageview

#include "tst_downloadspageview.moc"
