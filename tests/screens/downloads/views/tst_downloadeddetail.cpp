// The page of one downloaded title in a real window over the real downloads model and a fake download service:
// its look per state with and without a backdrop and the state button's spoken name, the title page's header with
// the title's logo (a backdrop not on the device leaves the header's placeholder), playing online or from the file,
// "From Start" only for a title left part way, a refused retry that signs out once, a removal that takes the
// title's own route off the path, and the two panes of a window divided by a hinge.

#include "tests/screens/downloads/support/Records.h"
#include "tests/screens/downloads/views/support/DownloadsPageFixture.h"
#include "tests/screens/downloads/views/support/StoredPictures.h"
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "tests/ui/views/support/HingeFold.h"
#include "ui/environment/ZaveloEnvironment.h"
#include "ui/region/ZaveloRegion.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

namespace tst_downloadeddetail
{

using namespace zavelo;
using namespace zavelo::test;
using namespace Qt::StringLiterals;

namespace
{

// The C++ side reads `removals` as a property of the root, so it can wait for the page's `removed`
// signal without connecting to it. The bar height of 40 is used again below: as `bar` in the
// masthead test and as the expected top of the overview beside a vertical hinge. Change all three
// together.
const QByteArray pageQml = R"(
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Downloads

MeasuredLayout {
    id: root
    required property DownloadsModel downloads
    required property string itemID
    property int removals: 0

    DownloadedDetail {
        objectName: "downloadedDetail"
        anchors.fill: parent
        downloads: root.downloads
        itemID: root.itemID
        barHeight: 40
        onRemoved: root.removals += 1
    }
}
)";

// Gives an item a runtime of 3000 s, a position at `fraction` of it and an overview. With 0.4 the
// position is 1200 s, with 0.95 it is 2850 s. The queued, failed and waiting titles do not pass
// through here, which is why the test of the empty second region can use the queued one.
Item partWatched(Item item, double fraction, bool played)
{
    item.runtime = Duration::seconds(3000);
    item.userData.position = Duration::seconds(qint64(3000 * fraction));
    item.userData.played = played;
    item.overview = u"A linguist is recruited to talk with visitors whose ships have come to rest around the world."_s;
    return item;
}

// One title per state the page can show. The artwork entries only say that a picture exists; the
// files themselves are there only once a test stores them, so a title can have a backdrop that is
// not on the device.
QList<DownloadRecord> records()
{
    // Position and played flag differ here on purpose: the episode stands at 95% but counts as
    // played, so looksByState expects no "From Start" for it, while the film at 40% and unplayed
    // must offer it.
    Item episode = partWatched(episodeItem(u"ep"_s, u"sev"_s, 1, 1, u"Severance"_s), 0.95, true);
    episode.name = u"Good News About Hell"_s;
    // The same kind of artwork has two effects: an episode's primary picture is expected in the
    // header, while the film's primary is a poster and must leave the page without a header
    // picture.
    episode.artwork.append(ArtworkRef{episode.id, ArtworkKind::primary, u"t"_s});
    Item film = partWatched(movieItem(u"film"_s, u"Arrival"_s), 0.4, false);
    film.artwork.append(ArtworkRef{film.id, ArtworkKind::primary, u"t"_s});
    // Position 0 means there is nothing to go back to, yet Play still asks for the resume mode;
    // offlineInTwoPanes expects "stalker resume" for this title.
    Item stalker = partWatched(movieItem(u"stalker"_s, u"Stalker"_s), 0, false);
    stalker.artwork.append(ArtworkRef{stalker.id, ArtworkKind::backdrop, u"b"_s});
    stalker.artwork.append(ArtworkRef{stalker.id, ArtworkKind::logo, u"l"_s});
    return {recordOf(episode, DownloadState::downloaded(), 900'000'000),
            recordOf(stalker, DownloadState::downloaded(), 1'500'000'000, u"films"_s),
            recordOf(film, DownloadState::downloaded(), 2'000'000'000, u"films"_s),
            recordOf(movieItem(u"failed"_s, u"Contact"_s), DownloadState::failed(), 0, u"films"_s),
            recordOf(movieItem(u"queued"_s, u"Dune"_s), DownloadState::queued(), 0, u"films"_s),
            recordOf(movieItem(u"waiting"_s, u"Enemy"_s), DownloadState::waitingForWiFi(), 0, u"films"_s)};
}

} // namespace

// Each test opens the page in a window of its own, finds items by object name and checks what the
// page did in one of three places: the requests noted from the model's signals, the calls kept by
// the fake service, or the properties of the QML root.
class DownloadedDetailTest : public QObject
{
    Q_OBJECT

private:
    // Every fixture gets the path of this one folder. Tests that need a picture store it
    // themselves before opening the page, so they also work when run alone, but a stored file
    // stays for all tests that run later.
    StoredPictures m_pictures;
    std::unique_ptr<DownloadsPageFixture> m_pages;
    // Requests to play online and from the file, in the order they came, each as the title's id
    // and the start mode, for instance "film resume". Keeping two lists lets a test show that the
    // other way was not taken.
    QStringList m_online;
    QStringList m_files;
    int m_signOuts = 0;

    // Returns the root of `pageQml`, or null when the page could not be made; callers check this
    // first and print the window's warnings as the reason.
    QQuickItem *open(ViewHarness &view, const QString &itemID)
    {
        return m_pages->open(view, pageQml, {{u"itemID"_s, itemID}});
    }

    static QString modeName(PlaybackStartMode mode)
    {
        return mode == PlaybackStartMode::resume ? u"resume"_s : u"beginning"_s;
    }

private Q_SLOTS:
    // Qt Test runs this before each test function and again before each data row, so no row sees
    // the requests, path or offline setting of the row before it.
    void init()
    {
        m_pages =
            std::make_unique<DownloadsPageFixture>(records(), DownloadsPageFixture::Browse::without, m_pictures.path());
        m_online.clear();
        m_files.clear();
        m_signOuts = 0;
        // The connection belongs to this one model and ends with it. A test that replaces
        // `m_pages` has to connect again, as aLongNameLeavesPlayInView does, or its requests would
        // go unnoted.
        QObject::connect(m_pages->model.get(),
                         &DownloadsModel::playOnlineRequested,
                         [this](const QString &itemID, PlaybackStartMode mode) {
                             m_online.append(itemID + u' ' + modeName(mode));
                         });
        QObject::connect(m_pages->model.get(),
                         &DownloadsModel::playRequested,
                         [this](const DownloadRecord &record, PlaybackStartMode mode) {
                             m_files.append(record.id() + u' ' + modeName(mode));
                         });
        QObject::connect(m_pages->model.get(), &DownloadsModel::unauthorized, [this] {
            ++m_signOuts;
        });
    }

    // Runs after the test function has returned, so the test's local ViewHarness, and with it the
    // page, is gone before the model that the page was given.
    void cleanup()
    {
        m_pages.reset();
    }

    // `play`, `fromStart` and `backdrop` say whether an item must be shown or must be missing, so
    // each row checks both directions. Only the two downloaded titles can be played. The queued
    // title has no progress yet and is spoken as "Downloading 0%".
    void looksByState_data()
    {
        QTest::addColumn<QString>("itemID");
        QTest::addColumn<bool>("play");
        QTest::addColumn<bool>("fromStart");
        QTest::addColumn<bool>("backdrop");
        QTest::addColumn<QString>("spoken");

        QTest::newRow("played episode with its picture") << u"ep"_s << true << false << true << u"Downloaded"_s;
        QTest::newRow("film left part way, poster only") << u"film"_s << true << true << false << u"Downloaded"_s;
        QTest::newRow("failed") << u"failed"_s << false << false << false << u"Retry Download"_s;
        QTest::newRow("queued") << u"queued"_s << false << false << false << u"Downloading 0%"_s;
        QTest::newRow("waiting") << u"waiting"_s << false << false << false << u"Waiting for network"_s;
    }

    void looksByState()
    {
        QFETCH(QString, itemID);
        QFETCH(bool, play);
        QFETCH(bool, fromStart);
        QFETCH(bool, backdrop);
        QFETCH(QString, spoken);

        m_pictures.store(u"ep"_s, ArtworkKind::primary, QColor(60, 140, 110), QSize(1280, 720));
        ViewHarness view(QSize(1200, 800));
        QVERIFY2(open(view, itemID), qPrintable(view.warnings().join(u'\n')));
        // The wait for the title comes first, because the checks after it compare at once: a
        // missing button would otherwise pass merely because the page was not laid out yet.
        QTRY_VERIFY(view.findShown(u"downloadedName"_s));
        QCOMPARE(view.findShown(u"downloadedName"_s)->property("title").toString(),
                 m_pages->model->record(itemID)->item.name);
        QCOMPARE(view.findShown(u"downloadedPlay"_s) != nullptr, play);
        QCOMPARE(view.findShown(u"downloadedFromStart"_s) != nullptr, fromStart);
        QCOMPARE(view.findShown(u"detailPicture"_s) != nullptr, backdrop);
        QCOMPARE(view.find(u"downloadedDetail"_s)->property("windowTitle").toString(),
                 m_pages->model->record(itemID)->item.name);
        // The state button speaks its own label, not the question it may ask.
        QCOMPARE(QAccessible::queryAccessibleInterface(view.find(u"downloadedState"_s))->text(QAccessible::Name),
                 spoken);
        if (itemID == u"waiting"_s)
            QVERIFY(view.find(u"downloadedState"_s)->property("caption").toString() == u"Waiting for network"_s);
        // The picture item can be there before its file has been loaded, so this waits; it also
        // keeps the screenshot below from being taken with an empty band.
        if (backdrop)
            QTRY_VERIFY(view.find(u"backdropImage"_s)->property("hasPicture").toBool());
        // The text and buttons keep to the readable width in a wide window.
        QVERIFY(view.findShown(u"downloadedOverview"_s) == nullptr
                || view.findShown(u"downloadedOverview"_s)->width() <= 720);
        // The row's name becomes part of the picture's name with hyphens for spaces: "played
        // episode with its picture" gives "played-episode-with-its-picture". Renaming a row
        // therefore renames its screenshot.
        view.screenshot(u"downloadeddetail"_s, QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // `header` is true even for the title whose backdrop file is missing: the artwork entry
    // decides whether there is a picture band, not the file. Both window widths are run because
    // the band's expected height depends on the header's width.
    void mastheadIsTheTitlePagesHeader_data()
    {
        QTest::addColumn<QString>("itemID");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("header");
        QTest::addColumn<bool>("logo");

        QTest::newRow("backdrop-1200") << u"ep"_s << QSize(1200, 800) << true << false;
        QTest::newRow("backdrop-700") << u"ep"_s << QSize(700, 800) << true << false;
        QTest::newRow("backdrop-not-on-device-1200") << u"stalker"_s << QSize(1200, 800) << true << true;
        QTest::newRow("backdrop-not-on-device-700") << u"stalker"_s << QSize(700, 800) << true << true;
        QTest::newRow("no-backdrop-1200") << u"film"_s << QSize(1200, 800) << false << false;
        QTest::newRow("no-backdrop-700") << u"film"_s << QSize(700, 800) << false << false;
    }

    void mastheadIsTheTitlePagesHeader()
    {
        QFETCH(QString, itemID);
        QFETCH(QSize, size);
        QFETCH(bool, header);
        QFETCH(bool, logo);

        m_pictures.store(u"ep"_s, ArtworkKind::primary, QColor(60, 140, 110), QSize(1280, 720));
        // Only the logo is stored for this title and no backdrop, which is what makes its rows the
        // ones with a placeholder. The logo must still replace the written title there.
        m_pictures.store(u"stalker"_s, ArtworkKind::logo, QColor(220, 200, 120), QSize(600, 200));
        ViewHarness view(size);
        QVERIFY2(open(view, itemID), qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(view.findShown(u"downloadedName"_s));
        const qreal bar = 40;
        QQuickItem *page = view.find(u"downloadedPage"_s);
        QQuickItem *name = view.findShown(u"downloadedName"_s);
        // The title's box is measured in the page's coordinates. As the header is required to
        // start at y 0 of the page, the title's bottom can be compared directly with the header's
        // height, with half a pixel left for rounding.
        const QRectF title = name->mapRectToItem(page, QRectF(0, 0, name->width(), name->height()));
        // The title page's header: under the bar, its picture band as tall as the title page's rules make it,
        // with the title at its foot; without a picture the title stands on the page below the bar.
        QQuickItem *masthead = view.findShown(u"downloadedHeader"_s);
        QVERIFY(masthead);
        QCOMPARE(masthead->mapToItem(page, QPointF(0, 0)).y(), 0.0);
        QCOMPARE(view.findShown(u"detailPicture"_s) != nullptr, header);
        QVERIFY(title.top() >= bar);
        QVERIFY(title.bottom() <= masthead->height() + 0.5);
        if (header) {
            ui::ZaveloEnvironment *environment = ui::ZaveloEnvironment::of(masthead);
            // The expected height comes from the layout rules in the header's own environment,
            // with the same width and bar height, so the test holds no fixed number and follows a
            // change of those rules. The header must then be at least 40 plus that height.
            const qreal picture =
                environment->layout().detailPictureHeight(environment->theme(), true, masthead->width(), bar).height;
            QCOMPARE(masthead->property("pictureHeight").toReal(), picture);
            QVERIFY(masthead->height() >= bar + picture);
        }
        // The logo may be loaded after the title appears, hence the wait. Rows without a logo pass
        // at the first look.
        QTRY_COMPARE(name->property("showsLogo").toBool(), logo);
        // A backdrop on the device fills the band; one that is not leaves the header's placeholder.
        if (itemID == u"ep"_s)
            QTRY_VERIFY(view.find(u"backdropImage"_s)->property("hasPicture").toBool());
        view.screenshot(u"downloadeddetail"_s, u"masthead-"_s + QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // The id "gone" is in none of the records. Opening must still succeed, with an empty window
    // title and no page content, since a record can vanish while its page is open.
    void withoutRecordOnlyTheCanvas()
    {
        ViewHarness view(QSize(800, 600));
        QVERIFY2(open(view, u"gone"_s), qPrintable(view.warnings().join(u'\n')));
        QVERIFY(!view.findShown(u"downloadedPage"_s));
        QCOMPARE(view.find(u"downloadedDetail"_s)->property("windowTitle").toString(), QString());
        view.screenshot(u"downloadeddetail"_s, u"no-record"_s);
    }

    // The film is used because it is left part way and so shows both buttons: Play must ask to
    // resume and "From Start" to begin again.
    void playsOnlineUnlessOffline()
    {
        ViewHarness view(QSize(1200, 800));
        QVERIFY2(open(view, u"film"_s), qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(view.findShown(u"downloadedPlay"_s));
        view.click(view.findShown(u"downloadedPlay"_s));
        view.click(view.findShown(u"downloadedFromStart"_s));
        QCOMPARE(m_online, (QStringList{u"film resume"_s, u"film beginning"_s}));
        QVERIFY(m_files.isEmpty());

        // The model goes offline while the page stays open, so the same button must change its way
        // without a reload. The online list keeping its size of 2 shows that the third click was
        // not sent both ways.
        m_pages->model->setOffline(true);
        view.click(view.findShown(u"downloadedPlay"_s));
        QCOMPARE(m_files, QStringList{u"film resume"_s});
        QCOMPARE(m_online.size(), 2);
    }

    // A server may name a title with anything: the downloaded title's heading keeps a few lines and an episode's
    // series line one, so that Play stays in a small window, on the page or under a picture band.
    void aLongNameLeavesPlayInView_data()
    {
        QTest::addColumn<QString>("itemID");
        QTest::newRow("film") << u"film"_s;
        QTest::newRow("episode") << u"ep"_s;
    }
    void aLongNameLeavesPlayInView()
    {
        QFETCH(QString, itemID);
        // Eight characters repeated 12,500 times make a name of 100,000 characters, far more than
        // any heading could show.
        const QString name = u"Arrival "_s.repeated(12'500);
        QList<DownloadRecord> named = records();
        // The loop changes a copy of the records. The series name is replaced only where there is
        // one, so the film does not turn into a title with a series line.
        for (DownloadRecord &record : named) {
            record.item.name = name;
            if (record.item.seriesName)
                record.item.seriesName = name;
        }
        // Replaces the fixture made by init, and the old model takes its connections with it. The
        // new connection notes only the id without the start mode, so the list is compared with
        // the bare `itemID` below.
        m_pages =
            std::make_unique<DownloadsPageFixture>(named, DownloadsPageFixture::Browse::without, m_pictures.path());
        QObject::connect(m_pages->model.get(), &DownloadsModel::playOnlineRequested, [this](const QString &itemID) {
            m_online.append(itemID);
        });
        m_pictures.store(u"ep"_s, ArtworkKind::primary, QColor(60, 140, 110), QSize(1280, 720));
        const QSize size(640, 400);
        ViewHarness view(size);
        QVERIFY2(open(view, itemID), qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(view.findShown(u"downloadedPlay"_s));
        // The page must keep the whole name in its property; only what is drawn may be cut short.
        QCOMPARE(view.findShown(u"downloadedName"_s)->property("title").toString(), name);
        // Positions are read once and not waited for, so a frame has to pass first for the layout
        // to settle.
        QVERIFY(view.waitForFrame());

        const auto inWindow = [](const QQuickItem *item) {
            return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        };
        QQuickItem *play = view.findShown(u"downloadedPlay"_s);
        // The whole button must lie inside the 640 by 400 window, not just a part of it. On
        // failure its position and size are printed as "x,y widthxheight".
        QVERIFY2(QRectF(QPointF(0, 0), QSizeF(size)).contains(inWindow(play)),
                 qPrintable(u"%1,%2 %3x%4"_s.arg(inWindow(play).x())
                                .arg(inWindow(play).y())
                                .arg(inWindow(play).width())
                                .arg(inWindow(play).height())));
        view.screenshot(u"downloadeddetail"_s, u"long-name-"_s + QString::fromLatin1(QTest::currentDataTag()));
        view.click(play);
        QCOMPARE(m_online, QStringList{itemID});
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // Offline in a window divided by a hinge: the header and buttons before it, the overview after it, and the
    // buttons still play the file; a title without an overview leaves the region after the hinge empty.
    void offlineInTwoPanes_data()
    {
        QTest::addColumn<bool>("sideBySide");
        QTest::addColumn<QRectF>("first");
        QTest::addColumn<QRectF>("second");
        // In a window of 1000 by 800 the vertical hinge takes 492 to 508, which leaves 492 on
        // either side. The horizontal one below takes 440 to 460, which leaves 340 under it.
        QTest::newRow("side by side") << true << QRectF(0, 0, 492, 800) << QRectF(508, 0, 492, 800);
        QTest::newRow("stacked") << false << QRectF(0, 0, 1000, 440) << QRectF(0, 460, 1000, 340);
    }
    void offlineInTwoPanes()
    {
        QFETCH(bool, sideBySide);
        QFETCH(QRectF, first);
        QFETCH(QRectF, second);
        const auto sceneRect = [](const QQuickItem *item) {
            return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        };
        // This file stays in the shared folder from here on. Qt Test runs the functions in the
        // order they are declared, so the masthead rows that need this backdrop to be missing come
        // before this test and must stay there.
        m_pictures.store(u"stalker"_s, ArtworkKind::backdrop, QColor(90, 110, 160), QSize(1280, 720));
        m_pages->model->setOffline(true);
        // The hinge is declared before the window, so it is destroyed after it, even when a failed
        // check returns early and the reset at the end is not reached.
        HingeFold hinge;
        if (sideBySide)
            hinge.sideBySide(492, 16);
        else
            hinge.stacked(440, 20);
        ViewHarness view(QSize(1000, 800));
        // The fold is set on the region of the window's content before the page is opened, so the
        // page is built in two panes from the start and need not switch.
        ui::ZaveloRegion::of(view.window().contentItem())->setFoldSource(&hinge);
        QVERIFY2(open(view, u"stalker"_s), qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(view.findShown(u"downloadedPlay"_s));

        QVERIFY(!view.find(u"downloadedPage"_s));
        QCOMPARE(sceneRect(view.find(u"downloadedFirstPane"_s)), first);
        QCOMPARE(sceneRect(view.find(u"downloadedSecondPane"_s)), second);
        QVERIFY(view.find(u"downloadedFirstPane"_s)->isAncestorOf(view.findShown(u"downloadedPlay"_s)));
        QVERIFY(view.find(u"downloadedFirstPane"_s)->isAncestorOf(view.findShown(u"downloadedHeader"_s)));
        QQuickItem *overview = view.findShown(u"downloadedOverview"_s);
        QVERIFY(overview);
        QVERIFY(view.find(u"downloadedSecondPane"_s)->isAncestorOf(overview));
        // Beside a vertical hinge the overview starts under the title row; below a horizontal one, a margin down.
        QCOMPARE(sceneRect(overview).top(), sideBySide ? 40.0 : 460.0 + 16);
        QTRY_VERIFY(view.find(u"backdropImage"_s)->property("hasPicture").toBool());
        view.screenshot(u"downloadeddetail"_s, sideBySide ? u"offline-side-by-side"_s : u"offline-stacked"_s);

        QQuickItem *play = view.findShown(u"downloadedPlay"_s);
        // The furthest the pane can scroll is its content height less its own height. When the
        // content is shorter than the pane that is negative, and std::max keeps the position at 0.
        QQuickItem *firstPane = view.find(u"downloadedFirstPane"_s);
        // The pane scrolls to its buttons when they lie below its bottom.
        firstPane->setProperty("contentY",
                               std::max(0.0, firstPane->property("contentHeight").toReal() - first.height()));
        QTRY_VERIFY(sceneRect(play).bottom() <= first.bottom());
        view.click(play);
        QCOMPARE(m_files, QStringList{u"stalker resume"_s});
        QVERIFY(m_online.isEmpty());

        // The hinge goes: the one column is back with the overview under the buttons.
        hinge.remove();
        QTRY_VERIFY(view.find(u"downloadedPage"_s));
        QVERIFY(!view.find(u"downloadedSecondPane"_s));
        QVERIFY(view.find(u"downloadedPage"_s)->isAncestorOf(view.findShown(u"downloadedOverview"_s)));
        ui::ZaveloRegion::of(view.window().contentItem())->resetFoldSource();
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // Here the second pane must not exist at all, rather than be there and empty, while the first
    // pane stays in its region and does not spread over the hinge.
    void aTitleWithoutOverviewLeavesTheSecondRegionEmpty()
    {
        HingeFold hinge;
        hinge.sideBySide(492, 16);
        ViewHarness view(QSize(1000, 800));
        ui::ZaveloRegion::of(view.window().contentItem())->setFoldSource(&hinge);
        QVERIFY2(open(view, u"queued"_s), qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(view.findShown(u"downloadedState"_s));
        QVERIFY(view.find(u"downloadedFirstPane"_s));
        QVERIFY(!view.find(u"downloadedSecondPane"_s));
        view.screenshot(u"downloadeddetail"_s, u"first-pane-only"_s);
        ui::ZaveloRegion::of(view.window().contentItem())->resetFoldSource();
    }

    // A failed title retries on one click and no dialog may appear, unlike the same button in
    // removalPopsOnlyItsOwnRoute. The fake service holds the download open until the test answers
    // it with the refusal.
    void refusedRetrySignsOutOnce()
    {
        ViewHarness view(QSize(1200, 800));
        QVERIFY2(open(view, u"failed"_s), qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(view.findShown(u"downloadedState"_s));
        view.click(view.findShown(u"downloadedState"_s));
        QTRY_COMPARE(m_pages->service.downloads.size(), 1);
        QVERIFY(!view.findShown(u"dialogTitle"_s));
        m_pages->service.downloads.first().give(Result<void>(ZaveloError::unauthorized()));
        QTRY_COMPARE(m_signOuts, 1);
        // QTRY_COMPARE stops at the first match and would miss a second signal that comes a little
        // later. Running the event loop for another 50 ms gives it the chance to arrive.
        QTest::qWait(50);
        QCOMPARE(m_signOuts, 1);
    }

    // With the path show "sev", detail "queued", removing "queued" drops the last route and leaves
    // the show. With detail "film", detail "x", removing "film" must change nothing, as its route
    // is not the last. The question also differs: cancel for an unfinished title, remove for a
    // finished one.
    void removalPopsOnlyItsOwnRoute_data()
    {
        QTest::addColumn<QString>("itemID");
        QTest::addColumn<QString>("question");
        QTest::addColumn<RouteStack>("path");
        QTest::addColumn<RouteStack>("after");

        const RouteStack own{Route::downloadedShow(u"sev"_s), Route::detail(u"queued"_s)};
        QTest::newRow("unfinished, own route last")
            << u"queued"_s << u"Cancel Download?"_s << own << RouteStack{Route::downloadedShow(u"sev"_s)};
        QTest::newRow("finished, another route last")
            << u"film"_s << u"Remove Download?"_s << RouteStack{Route::detail(u"film"_s), Route::detail(u"x"_s)}
            << RouteStack{Route::detail(u"film"_s), Route::detail(u"x"_s)};
    }

    void removalPopsOnlyItsOwnRoute()
    {
        QFETCH(QString, itemID);
        QFETCH(QString, question);
        QFETCH(RouteStack, path);
        QFETCH(RouteStack, after);

        m_pages->model->setPath(path);
        ViewHarness view(QSize(1200, 800));
        QQuickItem *root = open(view, itemID);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(view.findShown(u"downloadedState"_s));
        view.click(view.findShown(u"downloadedState"_s));
        QTRY_VERIFY(view.findShown(u"dialogTitle"_s));
        QCOMPARE(view.findShown(u"dialogTitle"_s)->property("text").toString(), question);
        view.screenshot(u"downloadeddetail"_s, u"dialog-"_s + itemID);
        view.click(view.findShown(u"dialogDestructive"_s));
        // The service has been asked but has not answered. Only after `give(true)` may the page
        // report the removal, and the path is compared after that report, when the route must
        // already have been dropped.
        QTRY_COMPARE(m_pages->service.removedIDs.size(), 1);
        m_pages->service.removals.first().give(true);
        QTRY_COMPARE(root->property("removals").toInt(), 1);
        QCOMPARE(m_pages->model->path(), after);
        QTRY_VERIFY(!view.findShown(u"downloadedPage"_s));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

// The macro supplies the program's entry point for this class. The class has Q_OBJECT and is
// defined in a source file, so the moc file has to be included after it.
ZAVELO_TEST_MAIN(DownloadedDetailTest)

} // namespace tst_downloadeddetail

#include "tst_downloadeddetail.moc"
