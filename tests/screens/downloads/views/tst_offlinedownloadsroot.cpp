// The offline downloads root in a real window over the real downloads model and a fake download service: the
// downloads page headed by the banner (message beside the buttons when there is room, stacked when not, and
// with the empty state once every download is gone), its buttons within reach of the keyboard, a busy "Try
// Again" ignoring clicks, the account sheet's "Sign Out" asked for once and only after the sheet has gone, never
// after "Done", and the stack on the model's path with empty pages for routes that need the server and Back
// taking the last route off.

#include "tests/screens/downloads/support/Records.h"
#include "tests/screens/downloads/views/support/DownloadsPageFixture.h"
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"

#include <QTest>

namespace tst_offlinedownloadsroot
{

using namespace zavelo;
using namespace zavelo::test;
using namespace Qt::StringLiterals;

namespace
{

// The root's signals are counted here so that C++ can read them as properties, and `retrying` and
// `offersSignOut` are set from there. Whether the sheet is still up is noted inside the sign-out
// handler, because a look from C++ afterwards could come after the sheet had closed and miss a
// wrong order.
const QByteArray rootQml = R"(
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Downloads
import Zavelo.Screens.Window

Item {
    id: root
    required property DownloadsModel downloads
    property bool retrying: false
    property bool signingOut: false
    property bool offersSignOut: true
    property int retries: 0
    property int signOuts: 0
    property bool sheetUpAtSignOut: false

    OfflineDownloadsRoot {
        anchors.fill: parent
        downloads: root.downloads
        retrying: root.retrying
        signingOut: root.signingOut
        offersSignOut: root.offersSignOut
        userName: "ann"
        serverName: "Home"
        serverAddress: "media.local:8096"
        version: "0.1.0"
        titleRow: null
        onRetryRequested: root.retries += 1
        onSignOutRequested: {
            root.signOuts += 1
            root.sheetUpAtSignOut = root.downloads.offlineAccountShown
        }
    }
}
)";

// One movie and one episode are enough for a title row and a show row. The show's ID "sev" is the
// one the path test navigates to.
QList<DownloadRecord> library()
{
    return {
        recordOf(movieItem(u"dune"_s, u"Dune"_s), DownloadState::downloaded(), 3'300'000'000),
        recordOf(episodeItem(u"sev1"_s, u"sev"_s, 1, 1, u"Severance"_s), DownloadState::downloaded(), 900'000'000),
    };
}

/// The centre line of an item in the window.
double middle(QQuickItem *item)
{
    // Comparing centre lines lets items of unequal height count as one row: a 40 pixel item at y =
    // 10 and a 20 pixel item at y = 20 both give 30.
    return item->mapToScene(QPointF(0, item->height() / 2)).y();
}

} // namespace

class OfflineDownloadsRootTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DownloadsPageFixture> m_pages;

    // No browse model is passed here, unlike on the connected page: the root is given only the
    // downloads model. Null means that the root could not be created.
    QQuickItem *open(ViewHarness &view)
    {
        return m_pages->open(view, rootQml);
    }

    // False both for an item that does not exist and for one that is hidden, so a test need not
    // know whether a page is destroyed or only covered.
    static bool shown(ViewHarness &view, const QString &name)
    {
        QQuickItem *item = view.find(name);
        return item && item->isVisible();
    }

private Q_SLOTS:
    void init()
    {
        // A new fixture for each test and data row, so a path or an open account sheet does not
        // carry over.
        m_pages = std::make_unique<DownloadsPageFixture>(library());
    }

    void cleanup()
    {
        m_pages.reset();
    }

    // `beside` says whether the message shares a line with the buttons, `buttonsInRow` whether the
    // two buttons share one with each other. From 1200 over 560 to 268 pixels, first the one and
    // then the other gives way.
    void theBannerSitsInARowOrStacks_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("beside");
        QTest::addColumn<bool>("buttonsInRow");
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("narrowList");
        QTest::newRow("wide window: one row") << QSize(1200, 820) << true << true << u"banner-row"_s << false;
        QTest::newRow("narrow window: message above the buttons")
            << QSize(560, 760) << false << true << u"banner-stacked"_s << true;
        QTest::newRow("very narrow: the buttons stack too")
            << QSize(268, 760) << false << false << u"banner-buttons-stacked"_s << true;
    }
    void theBannerSitsInARowOrStacks()
    {
        QFETCH(QSize, size);
        QFETCH(bool, beside);
        QFETCH(bool, buttonsInRow);
        QFETCH(QString, state);
        QFETCH(bool, narrowList);
        ViewHarness view(size);
        QVERIFY2(open(view), qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(shown(view, u"offlineNoticeMessage"_s));
        QQuickItem *message = view.find(u"offlineNoticeMessage"_s);
        QQuickItem *retry = view.find(u"offlineTryAgain"_s);
        QQuickItem *signOut = view.find(u"offlineSignOut"_s);
        QVERIFY(retry->isVisible() && signOut->isVisible());
        QCOMPARE(message->property("text").toString(),
                 u"Can’t reach your Jellyfin server. Downloads are ready to play."_s);
        // The measured result is compared with the expected one, so the test also fails when items
        // line up that should be stacked. A pixel of difference is allowed for rounding.
        QCOMPARE(qAbs(middle(message) - middle(retry)) < 1, beside);
        QCOMPARE(qAbs(middle(retry) - middle(signOut)) < 1, buttonsInRow);
        // Whatever the arrangement, the banner holds all of its content.
        QQuickItem *surface = view.find(u"offlineNoticeSurface"_s);
        const QRectF banner = surface->mapRectToScene(QRectF(0, 0, surface->width(), surface->height()));
        // Checked in window coordinates for all three parts, so a banner that failed to grow with
        // its stacked content would be caught here.
        for (QQuickItem *part : {message, retry, signOut})
            QVERIFY(banner.contains(part->mapRectToScene(QRectF(0, 0, part->width(), part->height()))));
        // The narrow list's banner spans the list, as its rows' backgrounds do.
        if (narrowList) {
            // The list exists only in the narrow layout, so the wide row skips the comparison of
            // left edges.
            QQuickItem *list = view.find(u"downloadsList"_s);
            QVERIFY(list);
            QCOMPARE(banner.left(), list->mapToScene(QPointF(0, 0)).x());
        }
        view.screenshot(u"offlinedownloadsroot"_s, state);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void aBusyTryAgainIgnoresClicks()
    {
        ViewHarness view(QSize(1200, 820));
        QQuickItem *root = open(view);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(shown(view, u"offlineTryAgain"_s));
        // The flag reaches the banner through the binding in the test's root, as it would from an
        // owner that has a retry under way.
        root->setProperty("retrying", true);
        view.click(view.find(u"offlineTryAgain"_s));
        view.screenshot(u"offlinedownloadsroot"_s, u"retrying"_s);
        QCOMPARE(root->property("retries").toInt(), 0);

        // The same click is repeated with the flag off. That it now counts shows that the earlier
        // one was ignored for being busy and did not simply miss the button.
        root->setProperty("retrying", false);
        view.click(view.find(u"offlineTryAgain"_s));
        QCOMPARE(root->property("retries").toInt(), 1);

        // Without a sign-out action the banner offers only "Try Again".
        root->setProperty("offersSignOut", false);
        QTRY_VERIFY(!shown(view, u"offlineSignOut"_s));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void theKeyboardReachesTheBannersButtons()
    {
        ViewHarness view(QSize(560, 760));
        QQuickItem *root = open(view);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(shown(view, u"offlineTryAgain"_s));
        // Looks at the focus before each press, so an item that already has it costs none, and
        // gives up after 12 presses rather than looping forever. It goes on from wherever the
        // focus is, so the second call starts at "Try Again".
        const auto tabTo = [&view](const QString &name) {
            for (int presses = 0; presses < 12; ++presses) {
                if (view.find(name)->hasActiveFocus())
                    return true;
                view.keyClick(Qt::Key_Tab);
            }
            return view.find(name)->hasActiveFocus();
        };
        QVERIFY(tabTo(u"offlineTryAgain"_s));
        // Space presses the focused button, so both actions are reached without the mouse.
        view.keyClick(Qt::Key_Space);
        QTRY_COMPARE(root->property("retries").toInt(), 1);
        QVERIFY(tabTo(u"offlineSignOut"_s));
        view.keyClick(Qt::Key_Space);
        QTRY_COMPARE(root->property("signOuts").toInt(), 1);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void theSheetAsksForTheSignOutOnceItHasGone()
    {
        ViewHarness view(QSize(1200, 820));
        QQuickItem *root = open(view);
        QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
        // The item is kept for the whole test, as the sheet is opened from it three times.
        // Invoking "triggered" by name stands in for choosing it.
        QObject *account = view.find(u"accountTitleItem"_s);
        QVERIFY(account);

        // "Done" asks for nothing.
        QMetaObject::invokeMethod(account, "triggered");
        QTRY_VERIFY(shown(view, u"offlineAccountSheetContent"_s));
        view.screenshot(u"offlinedownloadsroot"_s, u"account-sheet"_s);
        // The offline sheet must not offer the settings entry.
        QVERIFY(!shown(view, u"accountSettings"_s));
        view.click(view.find(u"accountDone"_s));
        QTRY_VERIFY(!shown(view, u"offlineAccountSheetContent"_s));
        // The model's flag has to fall together with the view, or the sheet would still count as
        // open.
        QVERIFY(!m_pages->model->offlineAccountShown());
        QCOMPARE(root->property("signOuts").toInt(), 0);

        QMetaObject::invokeMethod(account, "triggered");
        QTRY_VERIFY(shown(view, u"offlineAccountSheetContent"_s));
        view.click(view.find(u"accountSignOut"_s));
        // The request may come only after the sheet has closed, hence the wait. The flag noted in
        // the handler then tells whether the model still had the sheet up at that moment.
        QTRY_COMPARE(root->property("signOuts").toInt(), 1);
        QVERIFY(!root->property("sheetUpAtSignOut").toBool());
        QVERIFY(!shown(view, u"offlineAccountSheetContent"_s));

        // Escape closes the sheet as the system would, and asks for nothing either.
        QMetaObject::invokeMethod(account, "triggered");
        QTRY_VERIFY(shown(view, u"offlineAccountSheetContent"_s));
        view.keyClick(Qt::Key_Escape);
        QTRY_VERIFY(!shown(view, u"offlineAccountSheetContent"_s));
        QVERIFY(!m_pages->model->offlineAccountShown());
        // The one sign-out counted is that of the button before; Escape has added none.
        QCOMPARE(root->property("signOuts").toInt(), 1);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void theStackFollowsThePath()
    {
        ViewHarness view(QSize(1200, 820));
        QVERIFY2(open(view), qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(shown(view, u"offlineDownloadsPage"_s));

        // The whole path is replaced through the model, and the view has to follow without a
        // click.
        m_pages->model->setPath({Route::downloadedShow(u"sev"_s)});
        QTRY_VERIFY(shown(view, u"offlineShowPage"_s));
        QVERIFY(!shown(view, u"offlineDownloadsPage"_s));
        view.screenshot(u"offlinedownloadsroot"_s, u"show"_s);

        // A page that needs the server shows the bare canvas.
        m_pages->model->setPath({Route::downloadedShow(u"sev"_s), Route::collection(u"box"_s)});
        QTRY_VERIFY(!shown(view, u"offlineShowPage"_s));
        QVERIFY(!shown(view, u"offlineDetailPage"_s) && !shown(view, u"offlineSeasonPage"_s));

        // The mouse's back button takes the last route off the path.
        const QPoint centre(600, 410);
        // The click goes to the window itself at its middle, half of 1200 by 820, and not to a
        // particular item.
        QTest::mouseClick(&view.window(), Qt::BackButton, Qt::NoModifier, centre);
        // The model's path is what must have shrunk, from two routes to one; the show page coming
        // back then follows from it.
        QTRY_COMPARE(m_pages->model->path(), (RouteStack{Route::downloadedShow(u"sev"_s)}));
        QTRY_VERIFY(shown(view, u"offlineShowPage"_s));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void everyDownloadGoneLeavesTheEmptyStateWithTheBanner()
    {
        ViewHarness view(QSize(560, 760));
        QVERIFY2(open(view), qPrintable(view.warnings().join(u'\n')));
        QTRY_VERIFY(shown(view, u"offlineNoticeMessage"_s));
        view.screenshot(u"offlinedownloadsroot"_s, u"narrow"_s);
        // The records disappear under an open page, so the change to the empty state happens with
        // the banner already in place.
        m_pages->service.setRecords({});
        QTRY_VERIFY(shown(view, u"emptyTitle"_s));
        QVERIFY(shown(view, u"offlineNoticeMessage"_s));
        QQuickItem *banner = view.find(u"offlineNoticeSurface"_s);
        // The banner's lower edge may touch the top of the empty state's title but not pass it, so
        // the two never overlap.
        QVERIFY(banner->mapToScene(QPointF(0, banner->height())).y()
                <= view.find(u"emptyTitle"_s)->mapToScene(QPointF(0, 0)).y());
        view.screenshot(u"offlinedownloadsroot"_s, u"empty"_s);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(OfflineDownloadsRootTest)

} // namespace tst_offlinedownloadsroot

#include "tst_offlinedownloadsroot.moc"
