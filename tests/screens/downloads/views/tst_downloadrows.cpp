// The download rows and the downloaded show row in a narrow list, in a real window over the real downloads model,
// a fake download service and the browse model over the fake server: each state, the cancel confirmation, the
// menus by right click and the Menu key, edit mode with its title-row control, and a progress notice that redraws
// its own row alone.

#include "screens/browse/BrowseNavigator.h"
#include "shell/TitleRowSlot.h"
#include "tests/screens/downloads/support/Records.h"
#include "tests/screens/downloads/views/support/DownloadsPageFixture.h"
#include "tests/screens/downloads/views/support/StoredPictures.h"
#include "tests/support/ItemsNamed.h"
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

namespace tst_downloadrows
{

using namespace zavelo;
using namespace zavelo::test;
using namespace Qt::StringLiterals;

namespace
{

// The test page. `browse` and `table` are filled in by `open()` below; `downloads` is not among
// the values passed there, so the fixture has to supply it. `editMode` is the one source of the
// editing state: the button and each list entry read it from there. `opened` collects the entry
// ids in click order. It is reassigned through `concat` because a `var` property gives no change
// signal when its array is altered in place.
const QByteArray listQml = R"(
import QtQuick
import Zavelo.Ui
import Zavelo.Shell
import Zavelo.Screens.Browse
import Zavelo.Screens.Downloads

MeasuredLayout {
    id: root
    required property DownloadsModel downloads
    required property BrowseModel browse
    required property QtObject table
    property var opened: []

    TitleRowPage { slot: root.table; stack: TitleRowPage.Stack.downloads; current: true; name: "Downloads" }

    Rectangle {
        anchors.fill: parent
        color: root.ZaveloEnvironment.theme.canvas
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

    ListView {
        objectName: "downloadList"
        anchors.fill: parent
        anchors.leftMargin: root.ZaveloEnvironment.theme.screenHorizontal
        anchors.rightMargin: root.ZaveloEnvironment.theme.screenHorizontal
        anchors.topMargin: root.ZaveloEnvironment.theme.screenHorizontal
        spacing: root.ZaveloEnvironment.theme.itemGap
        model: DownloadListModel { model: root.downloads }
        delegate: DownloadListEntry {
            objectName: "listEntry"
            width: ListView.view.width
            downloads: root.downloads
            browse: root.browse
            editing: editMode.editing
            onOpen: entryID => root.opened = root.opened.concat([entryID])
        }
    }
}
)";

// Clicks the middle of the item with the right button. The centre is mapped to scene coordinates
// because the event goes to the window, not to the item. The item must exist and be in a window,
// so callers wait for the row first.
void rightClick(QQuickItem *item)
{
    const QPoint at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mouseClick(item->window(), Qt::RightButton, {}, at);
}

/// The texts of the open menu's entries, in order.
QStringList menuTexts(ViewHarness &view)
{
    // With no menu open this is an empty list, so the tests also use it to wait for a menu to
    // close. The order counts, since the callers compare whole lists.
    QStringList texts;
    for (QQuickItem *entry : shownItemsNamed(view.window().contentItem(), u"menuEntry"_s))
        texts.append(entry->property("text").toString());
    return texts;
}

// The open menu's entry with exactly this text, or null when there is none. Null lets a caller
// poll with `QTRY_VERIFY` until the menu is up.
QQuickItem *menuEntry(ViewHarness &view, const QString &text)
{
    for (QQuickItem *entry : shownItemsNamed(view.window().contentItem(), u"menuEntry"_s)) {
        if (entry->property("text").toString() == text)
            return entry;
    }
    return nullptr;
}

// Tells whether a dialog is open by looking for its visible title, and returns that title item
// rather than the dialog. Its `text` property is therefore the dialog's heading; null means that
// no dialog shows.
QQuickItem *openDialog(ViewHarness &view)
{
    return view.findShown(u"dialogTitle"_s);
}

// Gives the item a reference to a thumbnail under its own id. This stores no picture: the row has
// something to look for, but finds an image only where a test has put one in `m_pictures`.
Item withThumb(Item item)
{
    item.artwork.append(ArtworkRef{item.id, ArtworkKind::thumb, u"t"_s});
    return item;
}

// Sets what decides the play button, the progress bar and the watched mark. An empty position or
// runtime stays unset, as for the first Severance episode, which is played but has no position.
Item titled(Item item, std::optional<Duration> position, std::optional<Duration> runtime, bool played)
{
    item.userData.position = position;
    item.runtime = runtime;
    item.userData.played = played;
    return item;
}

// `minutes(95)` gives 5,700 seconds.
Duration minutes(qint64 count)
{
    return Duration::seconds(60 * count);
}

/// One of each state, two with pictures on the device, and a show of two episodes.
QList<DownloadRecord> everyState()
{
    const QString films = u"films"_s;
    // Tests address these records by position: index 0 is "arrival" and index 7 is "sev2". New
    // records belong at the end, or those indexes must move with them. "blade" and the two
    // episodes carry no thumbnail reference.
    QList<DownloadRecord> records{
        recordOf(withThumb(movieItem(u"arrival"_s, u"Arrival"_s)), DownloadState::downloading(0.35), 0, films),
        recordOf(movieItem(u"blade"_s, u"Blade Runner"_s), DownloadState::queued(), 0, films),
        recordOf(withThumb(movieItem(u"contact"_s, u"Contact"_s)), DownloadState::waitingForWiFi(), 0, films),
        recordOf(withThumb(movieItem(u"dune"_s, u"Dune"_s)), DownloadState::failed(), 0, films),
        recordOf(titled(withThumb(movieItem(u"enemy"_s, u"Enemy"_s)), minutes(95), minutes(100), true),
                 DownloadState::downloaded(),
                 2'400'000'000,
                 films),
        recordOf(titled(withThumb(movieItem(u"fargo"_s, u"Fargo"_s)), minutes(40), minutes(100), false),
                 DownloadState::downloaded(),
                 1'600'000'000,
                 films),
        recordOf(titled(episodeItem(u"sev1"_s, u"sev"_s, 1, 1, u"Severance"_s), {}, minutes(55), true),
                 DownloadState::downloaded(),
                 900'000'000),
        recordOf(episodeItem(u"sev2"_s, u"sev"_s, 1, 2, u"Severance"_s), DownloadState::downloaded(), 800'000'000),
    };
    // The name follows from the library id. The films were given `films`, the two episodes were
    // given no library id, so they fall to "Shows".
    for (DownloadRecord &record : records)
        record.libraryName = record.libraryID == films ? u"Films"_s : u"Shows"_s;
    // The show row's title and the accessible name of its remove control are both expected to
    // contain this series name.
    for (DownloadRecord &record : records) {
        if (record.item.kind == ItemKind::episode)
            record.item.seriesName = u"Severance"_s;
    }
    return records;
}

} // namespace

// Runs each test against a fresh fixture and title-row slot, while `m_pictures` lives as long as
// the test object. The window is a local of each test function, so it is gone before `cleanup()`
// takes away the models and the slot its QML refers to. Because the `Q_OBJECT` class sits in a
// .cpp file, the moc include at the end is required.
class DownloadRowsTest : public QObject
{
    Q_OBJECT

private:
    StoredPictures m_pictures;
    std::unique_ptr<DownloadsPageFixture> m_pages;
    std::unique_ptr<TitleRowSlot> m_slot;

    // Opens the list page. Without browse the null pointer still has the browse model's pointer
    // type, so the required property is set, to null, rather than left out. The slot is passed as
    // a plain `QObject *` to match the QML type of `table`.
    QQuickItem *open(ViewHarness &view, bool withBrowse = true)
    {
        return m_pages->open(view,
                             listQml,
                             {{u"browse"_s, QVariant::fromValue(withBrowse ? m_pages->browse->browse.get() : nullptr)},
                              {u"table"_s, QVariant::fromValue<QObject *>(m_slot.get())}});
    }

    // Finds the row inside the list entry with this id. A film's id is its item id, while a show's
    // is "show-" and the series id, as in "show-sev". The result is null while the list or the row
    // is missing, which makes it fit for polling. A `ListView` creates delegates for what is in or
    // near its viewport, so the window must be tall enough for the rows a test asks for.
    QQuickItem *row(ViewHarness &view, const QString &entryID)
    {
        QQuickItem *list = view.find(u"downloadList"_s);
        if (!list)
            return nullptr;
        for (QQuickItem *entry : shownItemsNamed(list, u"listEntry"_s)) {
            if (entry->property("entryID").toString() != entryID)
                continue;
            if (QQuickItem *found =
                    shownItemNamed(entry, entry->property("isShow").toBool() ? u"showRow"_s : u"downloadRow"_s))
                return found;
        }
        return nullptr;
    }

    // The ids passed to `onOpen` so far, oldest first; empty if no row has been opened.
    QStringList opened(QQuickItem *root) const
    {
        return root->property("opened").toStringList();
    }

    // The edit control that the downloads page has placed in the title row, or nothing while it
    // has none. The result is a snapshot: its `editing` value does not follow later changes, so
    // the tests call this again for each check. `std::get` throws if the slot's edit place holds
    // another kind of item.
    std::optional<TitleEdit> editItem() const
    {
        const auto item = m_slot->item(TitleRow::Trailing::edit, TitleRow::Stack::tab(Destination::downloads()));
        if (!item)
            return std::nullopt;
        return std::get<TitleEdit>(*item);
    }

    /// Changes the service's records and waits for the model to read them.
    void change(QList<DownloadRecord> records)
    {
        // The spy has to exist before the records are set, or a signal sent during `setRecords`
        // would be missed and the wait would run out.
        QSignalSpy read(m_pages->model.get(), &DownloadsModel::recordsChanged);
        m_pages->service.setRecords(std::move(records));
        QTRY_VERIFY(!read.isEmpty());
    }

private Q_SLOTS:
    // The fixture gets the picture folder's path here, before a test has stored anything; a test
    // that wants pictures stores them before it opens the window.
    void init()
    {
        m_pages =
            std::make_unique<DownloadsPageFixture>(everyState(), DownloadsPageFixture::Browse::with, m_pictures.path());
        m_slot = std::make_unique<TitleRowSlot>();
    }

    void cleanup()
    {
        m_slot.reset();
        m_pages.reset();
    }

    // Checks the parts of each row by state, then walks the keyboard through the first one.
    // "contact" and "dune" refer to thumbnails that are not stored, so the screenshot also shows
    // rows without a picture.
    void rowsShowTheirState()
    {
        m_pictures.store(u"arrival"_s, ArtworkKind::thumb, QColor(40, 90, 160), QSize(480, 270));
        m_pictures.store(u"fargo"_s, ArtworkKind::thumb, QColor(170, 120, 40), QSize(480, 270));
        m_pictures.store(u"enemy"_s, ArtworkKind::thumb, QColor(120, 40, 60), QSize(480, 270));
        ViewHarness view(QSize(440, 1000));
        QVERIFY2(open(view), qPrintable(view.warnings().join(u'\n')));
        // The one wait for the list. Once the show row is there, the other rows are read directly.
        QTRY_VERIFY(row(view, u"show-sev"_s));

        QQuickItem *arrival = row(view, u"arrival"_s);
        QVERIFY(shownItemNamed(arrival, u"cancelRing"_s));
        QCOMPARE(shownItemNamed(arrival, u"progressRing"_s)->property("fraction").toDouble(), 0.35);
        QVERIFY(!shownItemNamed(arrival, u"rowPlay"_s));
        QCOMPARE(
            QAccessible::queryAccessibleInterface(shownItemNamed(arrival, u"cancelRing"_s))->text(QAccessible::Name),
            u"Cancel download"_s);
        // Both states that have not begun keep the ring, at zero, so that they can be cancelled
        // too. What sets them apart is the status text, checked next for the one that waits for a
        // network.
        for (const QString &id : {u"blade"_s, u"contact"_s}) {
            QQuickItem *waiting = row(view, id);
            QCOMPARE(shownItemNamed(waiting, u"progressRing"_s)->property("fraction").toDouble(), 0.0);
        }
        QCOMPARE(shownItemNamed(row(view, u"contact"_s), u"rowStatus"_s)->property("text").toString(),
                 u"Waiting for network"_s);

        QQuickItem *dune = row(view, u"dune"_s);
        QVERIFY(shownItemNamed(dune, u"retryButton"_s));
        QVERIFY(!shownItemNamed(dune, u"rowPlay"_s));
        QVERIFY(!shownItemNamed(dune, u"rowProgress"_s));

        QQuickItem *enemy = row(view, u"enemy"_s);
        QVERIFY(shownItemNamed(enemy, u"rowPlay"_s));
        // Enemy stands at 95 of 100 minutes but is marked as played, so its button does not offer
        // to resume, although the progress bar still shows. Fargo, at 40 of 100 minutes and
        // unplayed, does resume.
        QCOMPARE(shownItemNamed(enemy, u"rowPlay"_s)->property("resuming").toBool(), false);
        QVERIFY(shownItemNamed(enemy, u"rowWatched"_s));
        QVERIFY(shownItemNamed(enemy, u"rowProgress"_s));
        QVERIFY(!shownItemNamed(enemy, u"cancelRing"_s) && !shownItemNamed(enemy, u"retryButton"_s));
        QCOMPARE(shownItemNamed(row(view, u"fargo"_s), u"rowPlay"_s)->property("resuming").toBool(), true);

        QQuickItem *show = row(view, u"show-sev"_s);
        QCOMPARE(shownItemNamed(show, u"groupTitle"_s)->property("text").toString(), u"Severance"_s);
        // Waits, since a picture may arrive after its row. The plain `itemNamed` finds the image
        // item whether or not it is visible yet.
        QTRY_VERIFY(itemNamed(arrival, u"rowImage"_s)->property("hasPicture").toBool());
        QTRY_VERIFY(itemNamed(row(view, u"fargo"_s), u"rowImage"_s)->property("hasPicture").toBool());
        view.screenshot(u"downloadrows"_s, u"every-state"_s);

        // The keyboard reaches the first row's text, then its trailing ring.
        view.keyClick(Qt::Key_Tab);
        QTRY_VERIFY(shownItemNamed(arrival, u"rowText"_s)->hasActiveFocus());
        view.screenshot(u"downloadrows"_s, u"keyboard-focus"_s);
        view.keyClick(Qt::Key_Tab);
        QTRY_VERIFY(shownItemNamed(arrival, u"cancelRing"_s)->hasActiveFocus());
        // Return on the focused ring must bring up the same question as a click. Escape answers it
        // without cancelling.
        view.keyClick(Qt::Key_Return);
        QTRY_VERIFY(openDialog(view));
        view.keyClick(Qt::Key_Escape);
        QTRY_VERIFY(!openDialog(view));
        // Checked last, so that a QML warning raised by any earlier step fails the test.
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void theRowsActions()
    {
        ViewHarness view(QSize(440, 1000));
        QQuickItem *root = open(view);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(row(view, u"fargo"_s));

        // The text opens the title, the thumbnail's button plays it, "Retry" restarts a failed one at once.
        view.click(shownItemNamed(row(view, u"fargo"_s), u"rowText"_s));
        QCOMPARE(opened(root), QStringList{u"fargo"_s});
        // Online, a downloaded title plays from the server.
        QStringList played;
        // Connected before the click, so the request cannot slip by unseen.
        QObject::connect(m_pages->model.get(), &DownloadsModel::playOnlineRequested, [&played](const QString &itemID) {
            played.append(itemID);
        });
        view.click(shownItemNamed(row(view, u"fargo"_s), u"rowPlay"_s));
        QCOMPARE(played, QStringList{u"fargo"_s});
        view.click(shownItemNamed(row(view, u"dune"_s), u"retryButton"_s));
        // The retry has to reach the service as exactly one download. The dialog is looked for
        // after that, when a question would already have come up.
        QTRY_COMPARE(m_pages->service.downloads.size(), 1);
        QCOMPARE(openDialog(view), nullptr);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // Each row names the dialog button to press and whether the download must be gone afterwards.
    void cancelConfirmation_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("removed");

        QTest::newRow("keep downloading leaves the record") << u"dialogCancel"_s << false;
        QTest::newRow("cancel download removes it") << u"dialogDestructive"_s << true;
    }

    void cancelConfirmation()
    {
        QFETCH(QString, button);
        QFETCH(bool, removed);

        ViewHarness view(QSize(440, 1000));
        QVERIFY2(open(view), qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(row(view, u"arrival"_s));
        view.click(shownItemNamed(row(view, u"arrival"_s), u"cancelRing"_s));
        QTRY_VERIFY(openDialog(view));
        QCOMPARE(openDialog(view)->property("text").toString(), u"Cancel Download?"_s);
        QCOMPARE(view.findShown(u"dialogDestructive"_s)->property("title").toString(), u"Cancel Download"_s);
        QCOMPARE(view.findShown(u"dialogCancel"_s)->property("title").toString(), u"Keep Downloading"_s);
        view.screenshot(u"downloadrows"_s, u"cancel-dialog"_s);

        view.click(view.findShown(button));
        QTRY_VERIFY(!openDialog(view));
        if (!removed) {
            // Keeping the download means that no removal was ever sent to the service and that the
            // model still has the record.
            QCOMPARE(m_pages->service.removedIDs.size(), 0);
            QVERIFY(m_pages->model->record(u"arrival"_s));
            return;
        }
        // The outer list holds the removal calls, the inner one the ids of a call: one call, for
        // one title.
        QTRY_COMPARE(m_pages->service.removedIDs, QList<QList<QString>>{{u"arrival"_s}});
        // The fake leaves its answer to the test. The row and the record are expected to go after
        // the service has confirmed the removal.
        m_pages->service.removals.first().give(true);
        QTRY_VERIFY(!row(view, u"arrival"_s));
        QVERIFY(!m_pages->model->record(u"arrival"_s));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // Goes through the menus in one window, so each menu or dialog has to be closed before the
    // next right click.
    void menusByState()
    {
        ViewHarness view(QSize(440, 1000));
        QVERIFY2(open(view), qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(row(view, u"show-sev"_s));

        rightClick(row(view, u"enemy"_s));
        QTRY_COMPARE(menuTexts(view), (QStringList{u"Mark as Unwatched"_s, u"Remove Download"_s}));
        view.screenshot(u"downloadrows"_s, u"menu-downloaded"_s);

        // The menu follows the server while it is open.
        m_pages->browse->reachability.record(false, 1'000'000, m_pages->browse->reachability.session());
        // Changing the watched mark needs the server, so that entry disappears from the open menu
        // and removal stays. Nothing in this test reports the server as reachable again, so the
        // menus further down are those of an offline device.
        QTRY_COMPARE(menuTexts(view), QStringList{u"Remove Download"_s});
        view.keyClick(Qt::Key_Escape);
        QTRY_VERIFY(menuTexts(view).isEmpty());

        // The Menu key opens the menu of the focused row, which has the focus back once it closes.
        QQuickItem *duneText = shownItemNamed(row(view, u"dune"_s), u"rowText"_s);
        duneText->forceActiveFocus(Qt::TabFocusReason);
        view.keyClick(Qt::Key_Menu);
        QTRY_COMPARE(menuTexts(view), (QStringList{u"Retry"_s, u"Remove Download"_s}));
        view.screenshot(u"downloadrows"_s, u"menu-failed"_s);
        view.keyClick(Qt::Key_Escape);
        QTRY_VERIFY(menuTexts(view).isEmpty());
        QTRY_VERIFY(duneText->hasActiveFocus());

        // "Cancel Download" asks; it removes nothing by itself.
        rightClick(row(view, u"blade"_s));
        QTRY_COMPARE(menuTexts(view), QStringList{u"Cancel Download"_s});
        view.screenshot(u"downloadrows"_s, u"menu-unfinished"_s);
        view.click(menuEntry(view, u"Cancel Download"_s));
        QTRY_VERIFY(openDialog(view));
        QCOMPARE(m_pages->service.removedIDs.size(), 0);
        view.keyClick(Qt::Key_Escape);
        QTRY_VERIFY(!openDialog(view));

        // "Remove Download" removes at once.
        rightClick(row(view, u"fargo"_s));
        QTRY_VERIFY(menuEntry(view, u"Remove Download"_s));
        view.screenshot(u"downloadrows"_s, u"menu-finished-film"_s);
        view.click(menuEntry(view, u"Remove Download"_s));
        // The list holds Fargo alone, which also proves that escaping the dialog for "blade" sent
        // no removal.
        QTRY_COMPARE(m_pages->service.removedIDs, QList<QList<QString>>{{u"fargo"_s}});
        QCOMPARE(openDialog(view), nullptr);

        rightClick(row(view, u"show-sev"_s));
        QTRY_COMPARE(menuTexts(view), QStringList{u"Remove Downloads"_s});
        view.screenshot(u"downloadrows"_s, u"menu-show"_s);
        view.click(menuEntry(view, u"Remove Downloads"_s));
        // Removing a show does not go straight to the service. The model records a pending
        // deletion, which names the series, "sev", and not the list entry, "show-sev".
        QTRY_VERIFY(m_pages->model->seasonDeletion().has_value());
        QCOMPARE(m_pages->model->seasonDeletion()->seriesID, u"sev"_s);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // Puts one episode row on a page of its own, because the list folds episodes into their show's
    // row and would never offer this menu.
    void episodeMenuGoesToTheShow()
    {
        // An episode row as a season's page lists it, the Menu key on its focused text.
        const QByteArray rowQml = R"(
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Downloads

MeasuredLayout {
    id: root
    required property DownloadsModel downloads
    required property BrowseModel browse
    required property var record

    Rectangle { anchors.fill: parent; color: root.ZaveloEnvironment.theme.canvas }

    DownloadRow {
        objectName: "downloadRow"
        x: 16; y: 16
        width: parent.width - 32
        downloads: root.downloads
        browse: root.browse
        record: root.record
        editing: false
    }
}
)";
        ViewHarness view(QSize(440, 200));
        // Calls the fixture directly, since this page declares `record` and has no `table`. The
        // record is passed by value, so the row shows "sev1" as it was when the page opened. That
        // episode is played, hence "Mark as Unwatched" in its menu.
        QVERIFY2(m_pages->open(view,
                               rowQml,
                               {{u"browse"_s, m_pages->browseModel()},
                                {u"record"_s, QVariant::fromValue(*m_pages->model->record(u"sev1"_s))}}),
                 qPrintable(view.warnings().join(u'\n')));
        QQuickItem *episode = view.find(u"downloadRow"_s);
        shownItemNamed(episode, u"rowText"_s)->forceActiveFocus(Qt::TabFocusReason);
        view.keyClick(Qt::Key_Menu);
        QTRY_COMPARE(menuTexts(view), (QStringList{u"Mark as Unwatched"_s, u"Go to Show"_s, u"Remove Download"_s}));
        view.screenshot(u"downloadrows"_s, u"menu-episode"_s);
        view.click(menuEntry(view, u"Go to Show"_s));
        QTRY_VERIFY(!m_pages->browse->browse->navigator().currentPath().isEmpty());
        // The last step of the path must be the series, "sev", and not the episode the menu was
        // opened on.
        QCOMPARE(m_pages->browse->browse->navigator().currentPath().last(), Route::detail(u"sev"_s));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // With a null browse model the row must still work. Enemy is played, yet its menu has no
    // watched entry, because there is nothing to carry out the change.
    void withoutBrowseModelOnlyRemoval()
    {
        ViewHarness view(QSize(440, 1000));
        QVERIFY2(open(view, false), qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(row(view, u"enemy"_s));
        rightClick(row(view, u"enemy"_s));
        QTRY_COMPARE(menuTexts(view), QStringList{u"Remove Download"_s});
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // Switches editing from the title row, then from the page, and last lets the records run out,
    // checking after each step that both sides agree.
    void editMode()
    {
        ViewHarness view(QSize(440, 1000));
        QQuickItem *root = open(view);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(row(view, u"show-sev"_s));
        // The page places its control in the slot after loading, so the test waits for it before
        // dereferencing the result.
        QTRY_VERIFY(editItem());
        QCOMPARE(editItem()->editing, false);
        QCOMPARE(TitleItemLook::of(*editItem()).title, u"Edit"_s);
        QVERIFY(!shownItemNamed(row(view, u"show-sev"_s), u"removeControl"_s));

        // The title row's control and the page's state are one.
        editItem()->toggle();
        // Reaches the page's own edit mode through the button's `mode` property. It changes at
        // once with the toggle, while the title-row item is given time to catch up.
        auto *state = view.find(u"editing"_s)->property("mode").value<QObject *>();
        QVERIFY(state->property("editing").toBool());
        QTRY_COMPARE(editItem()->editing, true);
        QCOMPARE(TitleItemLook::of(*editItem()).title, u"Done"_s);

        // In edit mode the show row ignores clicks and its control asks to remove the whole show.
        QQuickItem *show = row(view, u"show-sev"_s);
        QTRY_VERIFY(shownItemNamed(show, u"removeControl"_s));
        view.screenshot(u"downloadrows"_s, u"edit-mode"_s);
        view.click(shownItemNamed(show, u"groupTitle"_s));
        QVERIFY(opened(root).isEmpty());
        view.click(shownItemNamed(show, u"removeControl"_s));
        QTRY_VERIFY(m_pages->model->seasonDeletion().has_value());
        // The pending deletion must cover the whole show, not one of its seasons.
        QVERIFY(m_pages->model->seasonDeletion()->wholeShow);
        QCOMPARE(
            QAccessible::queryAccessibleInterface(shownItemNamed(show, u"removeControl"_s))->text(QAccessible::Name),
            u"Remove Severance"_s);

        // The same switch from the other side: the page's state is toggled and the title row has
        // to follow.
        QMetaObject::invokeMethod(state, "toggle");
        QTRY_COMPARE(editItem()->editing, false);
        QTRY_VERIFY(!shownItemNamed(show, u"removeControl"_s));
        view.click(shownItemNamed(show, u"groupTitle"_s));
        // A click on the title opens the show again, so the empty list seen earlier came from edit
        // mode and not from a click that missed.
        QCOMPARE(opened(root), QStringList{u"show-sev"_s});

        // Removing the last record while editing ends editing and withdraws the control.
        editItem()->toggle();
        QVERIFY(state->property("editing").toBool());
        // With no records left, `empty` turns true, which has to end editing without a further
        // toggle. Otherwise the page would stay in edit mode with no control to leave it.
        change({});
        QVERIFY(!state->property("editing").toBool());
        QTRY_VERIFY(!editItem());
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // Compares the row items by address before and after a progress notice. If the model were
    // reset, the list would build new delegates and the addresses would differ. Arrival's own row
    // is among those compared: it too must be kept, with just its values changed.
    void progressNoticeRedrawsItsRowAlone()
    {
        ViewHarness view(QSize(440, 1000));
        QVERIFY2(open(view), qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(row(view, u"show-sev"_s));
        QHash<QString, QQuickItem *> before;
        for (const QString &id : {u"arrival"_s, u"blade"_s, u"contact"_s, u"dune"_s, u"enemy"_s, u"show-sev"_s})
            before.insert(id, row(view, id));

        // Starts from a copy of what the service holds and alters one state, so that this is the
        // sole difference the model can find.
        auto records = m_pages->service.held;
        records[0].state = DownloadState::downloading(0.8);
        change(records);
        QTRY_COMPARE(shownItemNamed(row(view, u"arrival"_s), u"progressRing"_s)->property("fraction").toDouble(), 0.8);
        QCOMPARE(shownItemNamed(row(view, u"arrival"_s), u"rowStatus"_s)->property("text").toString(),
                 u"Downloading · 80%"_s);
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QCOMPARE(row(view, it.key()), it.value());
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // Follows a show of three episodes from partly loaded to complete. `records` is kept between
    // the notices, so each one builds on the last.
    void aDownloadingShowTellsItsProgress()
    {
        auto records = everyState();
        records[7].state = DownloadState::downloading(0.3);
        records.append(recordOf(episodeItem(u"sev3"_s, u"sev"_s, 1, 3, u"Severance"_s), DownloadState::queued(), 0));
        // `everyState()` has already named the libraries of its own records, so the added episode
        // needs its name set by hand.
        records.last().libraryName = u"Shows"_s;
        // Set before the window opens, so there is no need for `change()`; the polling comparison
        // below waits for the text instead.
        m_pages->service.setRecords(records);
        ViewHarness view(QSize(440, 1000));
        QVERIFY2(open(view), qPrintable(view.warnings().join(u'\n')));
        // Looks the row up anew on each call, so that a polled comparison reads the current item.
        // The row must be there already, hence the wait before its first use.
        const auto line = [this, &view] {
            return shownItemNamed(row(view, u"show-sev"_s), u"groupLine"_s)->property("text").toString();
        };
        QTRY_VERIFY(row(view, u"show-sev"_s));
        // Each episode counts equally: one finished, one at 30% and one queued give (1 + 0.3 + 0)
        // / 3, or 43%. "2 of 3" counts the finished episode and the one under way.
        QTRY_COMPARE(line(), u"Downloading 2 of 3 · 43%"_s);
        view.screenshot(u"downloadrows"_s, u"downloading-show"_s);

        // Each notice moves it on; once every episode is on the device the row tells their count and size again.
        records[7].state = DownloadState::downloaded();
        records.last().state = DownloadState::downloading(0.5);
        change(records);
        // Two finished and one at half give 2.5 / 3, or 83%.
        QTRY_COMPARE(line(), u"Downloading 3 of 3 · 83%"_s);
        records.last().state = DownloadState::downloaded();
        records.last().byteSize = 300'000'000;
        change(records);
        // The sizes add up to 900 + 800 + 300 million bytes, which is 2 GB in decimal units. The
        // third episode had size 0 until now, so its size has to be set along with its state.
        QTRY_COMPARE(line(), u"3 episodes · 2 GB"_s);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(DownloadRowsTest)

} // namespace tst_downloadrows

#include "tst_downloadrows.moc"
