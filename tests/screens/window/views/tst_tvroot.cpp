// The television root over the real browse model and the fake server, under the tv theme and driven by keys
// only: at launch focus lands on Home's first card, Left enters the sidebar, which widens and slides the content;
// Down and Return pick a library; the account entry opens the account
// overlay with focus on Settings and Escape brings focus back to the entry, and the overlay draws the account's
// picture each time it opens; a notice shows on the front-most layer,
// "Try Again" retries and Escape closes it; a pushed page takes the sidebar away until it is left. Each place shows
// its television screen: a Home card opens the title page, a cast card there the person page, a library entry the
// library page; Escape leaves a pushed page for the card that opened it, and a destination's own page for the
// sidebar.
#include "core/async/ManualClock.h"
#include "core/contracts/MemoryStores.h"
#include "screens/browse/BrowseNavigator.h"
#include "screens/browse/NoticeCentre.h"
#include "screens/livetv/LiveTVModel.h"
#include "screens/window/tv/TvRootFocus.h"
#include "screens/window/tv/TvSidebar.h"
#include "tests/support/BrowseFixture.h"
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/environment/ZaveloEnvironment.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QPointer>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>

namespace tst_tvroot
{

using namespace zavelo;
using namespace zavelo::test;
using namespace zavelo::ui;
using namespace Qt::StringLiterals;

namespace
{

const QByteArray rootQml = R"(
import QtQuick
import Zavelo.Screens.Browse
import Zavelo.Screens.Window

TvRoot {
    objectName: "televisionRoot"
    userName: "Ann"
    serverName: "Living Room"
    serverAddress: "media.local:8096"
    version: "1.0"
}
)";

// The window's browse root with none of the desktop's chrome, which only the desktop root reads. It is made once the
// host is in the window, which holds the theme, as the window's loader makes it.
const QByteArray browseRootQml = R"(
import QtQuick
import Zavelo.Screens.Browse
import Zavelo.Screens.Window

Item {
    id: host
    required property BrowseModel browse
    property bool shown: false
    property string serverName: "Living Room"

    Loader {
        objectName: "browseRootLoader"
        anchors.fill: parent
        active: host.shown
        sourceComponent: BrowseRoot {
            browse: host.browse
            userName: "Ann"
            serverName: host.serverName
            serverAddress: ""
            version: "1.0"
            sidebar: null
            titleRow: null
        }
    }
}
)";

} // namespace

class TvRootTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<BrowseFixture> m_fixture;
    std::unique_ptr<ViewHarness> m_view;
    QQuickItem *m_root = nullptr;
    TvRootFocus *m_focus = nullptr;
    const ZaveloTheme m_tv = ZaveloTheme::television();

    QQuickItem *find(const QString &name) const
    {
        return m_view->find(name);
    }

    /// The overlays are popups, which are no items.
    QObject *popup(const QString &name) const
    {
        return m_root->findChild<QObject *>(name);
    }

    /// Whether the focused item is the one named or inside it.
    bool focusWithin(const QString &name) const
    {
        for (const QQuickItem *item = m_view->window().activeFocusItem(); item; item = item->parentItem()) {
            if (item->objectName() == name)
                return true;
        }
        return false;
    }

    /// Whether the account's picture, with its image, is drawn inside the shown item named so.
    bool drawsAccountPictureIn(const QString &name) const
    {
        QList<QQuickItem *> pending{m_view->window().contentItem()};
        while (!pending.isEmpty()) {
            QQuickItem *item = pending.takeFirst();
            if (!item->isVisible())
                continue;
            if (item->inherits("zavelo::ArtworkImage") && item->property("hasPicture").toBool()
                && item->property("kinds").toStringList() == QStringList{u"avatar"_s}) {
                for (const QQuickItem *above = item; above; above = above->parentItem()) {
                    if (above->objectName() == name)
                        return true;
                }
            }
            pending.append(item->childItems());
        }
        return false;
    }

    /// Left from the content, into the sidebar.
    void enterSidebar()
    {
        m_view->keyClick(Qt::Key_Left);
        QTRY_VERIFY(!m_focus->sidebarFocus().isEmpty());
    }

    void walkTo(const QString &entry)
    {
        walkSidebar(*m_view, *m_focus, entry);
    }

    /// Down through the sidebar to `entry`, each press once the focus of the one before has arrived on its entry.
    static void walkSidebar(ViewHarness &view, TvRootFocus &focus, const QString &entry)
    {
        QTRY_VERIFY(!focus.sidebarFocus().isEmpty()
                    && view.find(u"sidebarEntry-"_s + focus.sidebarFocus())->hasActiveFocus());
        for (int step = 0; step < 6 && focus.sidebarFocus() != entry; ++step) {
            const QString before = focus.sidebarFocus();
            view.keyClick(Qt::Key_Down);
            QTRY_VERIFY(focus.sidebarFocus() != before
                        && view.find(u"sidebarEntry-"_s + focus.sidebarFocus())->hasActiveFocus());
        }
        QTRY_COMPARE(focus.sidebarFocus(), entry);
    }

    /// The focused item's nearest ancestor named `name`, or null.
    QQuickItem *focusedWithin(const QString &name) const
    {
        for (QQuickItem *item = m_view->window().activeFocusItem(); item; item = item->parentItem()) {
            if (item->objectName() == name)
                return item;
        }
        return nullptr;
    }

    /// Return on the focused Home card: its title page, with focus on the primary button.
    void openTitlePage()
    {
        m_view->keyClick(Qt::Key_Return);
        QTRY_COMPARE(m_fixture->browse->navigator().currentPath().size(), 1);
        QTRY_VERIFY(find(u"detailScreen"_s));
        QTRY_VERIFY_WITH_TIMEOUT(focusWithin(u"detailPrimary"_s), 20'000);
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<BrowseFixture>();
        m_view = std::make_unique<ViewHarness>(QSize(1920, 1080));
        m_root = m_view->load(rootQml, {{u"browse"_s, QVariant::fromValue(m_fixture->browse.get())}});
        QVERIFY2(m_root, qPrintable(m_view->warnings().join(u'\n')));
        // On the window's content, as a television window would: the overlays are drawn above the root.
        ZaveloEnvironment::of(m_view->window().contentItem())->setTheme(m_tv);
        m_focus = m_root->findChild<TvRootFocus *>(u"televisionRootFocus"_s);
        QVERIFY(m_focus);
        // Home, Movies, Shows, then the account.
        QTRY_VERIFY(find(u"sidebarEntry-"_s + BrowseFixture::shows().id));
        // At launch focus lands on the first card of Home's first band, which so honours the launch request.
        QTRY_VERIFY(focusWithin(u"homeCard"_s));
        QTRY_COMPARE(m_focus->wantsContentFocus(), std::nullopt);
        QVERIFY(focusWithin(u"homeBandPage-resume"_s));
    }

    void cleanup()
    {
        if (m_view) {
            const QStringList warnings = m_view->warnings();
            QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
        }
        m_view.reset();
        // The root goes before the browse model it reads.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_fixture.reset();
    }

    void leftEntersTheSidebarWhichWidensAndSlidesTheContent()
    {
        QQuickItem *panel = find(u"sidebarPanel"_s);
        QTRY_COMPARE(panel->width(), m_tv.railWidth);
        QCOMPARE(m_root->property("shownSlide").toDouble(), 0);
        m_view->screenshot(u"tvroot"_s, u"rail"_s);

        enterSidebar();
        QCOMPARE(m_focus->sidebarFocus(), u"home"_s);
        QVERIFY(find(u"sidebarEntry-home"_s)->hasActiveFocus());
        QTRY_COMPARE(panel->width(), m_tv.sidebarWidth);
        QTRY_COMPARE(m_root->property("shownSlide").toDouble(), m_tv.sidebarWidth - m_tv.railWidth);
        m_view->screenshot(u"tvroot"_s, u"expanded"_s);

        // Leaving it asks the content for the card it had, and the sidebar is a rail again.
        m_view->keyClick(Qt::Key_Right);
        QTRY_VERIFY(focusWithin(u"homeCard"_s));
        QTRY_COMPARE(m_root->property("shownSlide").toDouble(), 0);
        QTRY_COMPARE(panel->width(), m_tv.railWidth);
        QVERIFY(m_focus->sidebarFocus().isEmpty());
    }

    void downAndReturnPickALibrary()
    {
        enterSidebar();
        const QString movies = BrowseFixture::movies().id;
        m_view->keyClick(Qt::Key_Down);
        QTRY_COMPARE(m_focus->sidebarFocus(), movies);
        m_view->keyClick(Qt::Key_Return);

        QTRY_COMPARE(m_fixture->browse->navigator().destination(), Destination::libraryWith(movies));
        QVERIFY(find(u"sidebarEntry-"_s + movies)->property("entry").value<LibraryDestination>().selected);
        // The library is asked for its first item, and the sidebar stays a rail while focus crosses over.
        QCOMPARE(m_focus->wantsContentFocus(), ContentFocusRequest::First);
        QVERIFY(!m_focus->expanded());
        QVERIFY(find(u"televisionDestinationContent.1"_s));
    }

    void aPlayerOverTheContentKeepsItFromResuming()
    {
        enterSidebar();
        QTRY_VERIFY(m_focus->expanded());
        m_fixture->browse->setPlayerIsShowing(true);
        m_view->keyClick(Qt::Key_Right);
        QTRY_VERIFY(m_focus->sidebarFocus().isEmpty());
        QCOMPARE(m_focus->wantsContentFocus(), std::nullopt);
        m_fixture->browse->setPlayerIsShowing(false);
    }

    void theExitCommandGoesHomeWithFocusOnItsEntry()
    {
        enterSidebar();
        m_view->keyClick(Qt::Key_Down);
        m_view->keyClick(Qt::Key_Return);
        QTRY_COMPARE(m_fixture->browse->navigator().destination(),
                     Destination::libraryWith(BrowseFixture::movies().id));

        // The desktop has no remote to send it: the root's own action stands in.
        QVERIFY(QMetaObject::invokeMethod(m_root, "exitToHome"));
        QCOMPARE(m_fixture->browse->navigator().destination(), Destination::home());
        QCOMPARE(m_focus->wantsContentFocus(), std::nullopt);
        QTRY_VERIFY(find(u"sidebarEntry-home"_s)->hasActiveFocus());
        QTRY_VERIFY(m_focus->expanded());
    }

    void theAccountOverlayOpensOnSettingsAndGivesFocusBack()
    {
        enterSidebar();
        walkTo(NavigationSidebarRules::accountId);
        m_view->keyClick(Qt::Key_Return);

        QTRY_VERIFY(m_fixture->browse->accountShown());
        QTRY_VERIFY(popup(u"accountOverlay"_s)->property("opened").toBool());
        QTRY_VERIFY(focusWithin(u"accountPanelSettings"_s));
        QVERIFY(m_focus->accountHoldsFocus());
        // The whole panel is on screen, its top row too.
        QVERIFY(find(u"accountPanel"_s)->mapToScene(QPointF(0, 0)).y() >= 0);
        m_view->screenshot(u"tvroot"_s, u"account"_s);

        m_view->keyClick(Qt::Key_Escape);
        QTRY_VERIFY(!m_fixture->browse->accountShown());
        QTRY_VERIFY(find(u"sidebarEntry-account"_s)->hasActiveFocus());
        QCOMPARE(m_focus->sidebarFocus(), NavigationSidebarRules::accountId);
    }

    void theAccountOverlayShowsTheAccountsPicture()
    {
        m_fixture->browse->setAvatar(ArtworkRef{m_fixture->user.id, ArtworkKind::avatar, u"a1"_s});
        for (int round = 0; round < 2; ++round) {
            enterSidebar();
            walkTo(NavigationSidebarRules::accountId);
            m_view->keyClick(Qt::Key_Return);
            QTRY_VERIFY(popup(u"accountOverlay"_s)->property("opened").toBool());
            // The panel draws the picture, not the initial that stands in for an account without one.
            QTRY_VERIFY(drawsAccountPictureIn(u"accountPanelIdentityRow"_s));
            if (round == 0)
                m_view->screenshot(u"tvroot"_s, u"account-picture"_s);
            m_view->keyClick(Qt::Key_Escape);
            QTRY_VERIFY(!m_fixture->browse->accountShown());
            QTRY_VERIFY(!popup(u"accountOverlay"_s)->property("visible").toBool());
        }
        QVERIFY2(m_view->warnings().isEmpty(), qPrintable(m_view->warnings().join(u'\n')));
    }

    void aNoticeShowsOnTheFrontMostLayer_data()
    {
        QTest::addColumn<bool>("overAccount");
        QTest::addColumn<bool>("retry");

        QTest::newRow("over the browse layout, with a retry") << false << true;
        QTest::newRow("inside the account overlay, with a retry") << true << true;
        QTest::newRow("over the browse layout, closed") << false << false;
    }

    void aNoticeShowsOnTheFrontMostLayer()
    {
        QFETCH(bool, overAccount);
        QFETCH(bool, retry);

        if (overAccount) {
            enterSidebar();
            walkTo(NavigationSidebarRules::accountId);
            m_view->keyClick(Qt::Key_Return);
            QTRY_VERIFY(focusWithin(u"accountPanelSettings"_s));
        }
        int retried = 0;
        m_fixture->browse->notices().showText(u"The server did not answer."_s,
                                              retry ? std::function<void()>([&retried] {
                                                  ++retried;
                                              })
                                                    : nullptr);

        const QString shown = overAccount ? u"accountNotice"_s : u"rootNotice"_s;
        const QString hidden = overAccount ? u"rootNotice"_s : u"accountNotice"_s;
        QTRY_VERIFY(popup(shown)->property("opened").toBool());
        QVERIFY(!popup(hidden)->property("visible").toBool());
        QTRY_VERIFY(focusWithin(u"noticeButton"_s));
        m_view->screenshot(u"tvroot"_s,
                           overAccount ? u"notice-over-account"_s : (retry ? u"notice"_s : u"notice-close"_s));

        m_view->keyClick(Qt::Key_Return);
        QTRY_VERIFY(!m_fixture->browse->notices().notice().has_value());
        QCOMPARE(retried, retry ? 1 : 0);
        QTRY_VERIFY(!popup(shown)->property("visible").toBool());
        QCOMPARE(m_fixture->browse->accountShown(), overAccount);
    }

    void aNoticeLeftInTheClosingOverlayMovesBehindIt()
    {
        enterSidebar();
        walkTo(NavigationSidebarRules::accountId);
        m_view->keyClick(Qt::Key_Return);
        QTRY_VERIFY(focusWithin(u"accountPanelSettings"_s));
        m_fixture->browse->notices().showText(u"The server did not answer."_s, nullptr);
        QTRY_VERIFY(popup(u"accountNotice"_s)->property("opened").toBool());

        // The browse model closes the overlay, as it does before it signs out.
        m_fixture->browse->navigator().setAccountShown(false);
        QTRY_VERIFY(popup(u"rootNotice"_s)->property("opened").toBool());
        QVERIFY(!popup(u"accountNotice"_s)->property("visible").toBool());
        QVERIFY(m_fixture->browse->notices().notice().has_value());
    }

    void escapeClosesTheNoticeItShowed()
    {
        m_fixture->browse->notices().showText(u"The server did not answer."_s, nullptr);
        QTRY_VERIFY(popup(u"rootNotice"_s)->property("opened").toBool());
        m_view->keyClick(Qt::Key_Escape);
        QTRY_VERIFY(!m_fixture->browse->notices().notice().has_value());
        // The focus goes back where it was before the cover came.
        QTRY_VERIFY(focusWithin(u"homeCard"_s));
    }

    void theBrowseRootShowsTheTelevisionRootUnderTheTvTheme()
    {
        m_view.reset();
        ViewHarness view(QSize(1920, 1080));
        ZaveloEnvironment::of(view.window().contentItem())->setTheme(m_tv);
        QQuickItem *host = view.load(browseRootQml, {{u"browse"_s, QVariant::fromValue(m_fixture->browse.get())}});
        QVERIFY2(host, qPrintable(view.warnings().join(u'\n')));
        host->setProperty("shown", true);
        QTRY_VERIFY(view.find(u"televisionRoot"_s));
        QVERIFY(!view.find(u"desktopRoot"_s));
        auto *browseRoot = qvariant_cast<QObject *>(view.find(u"browseRootLoader"_s)->property("item"));
        QCOMPARE(browseRoot->property("sidebarWidth").toDouble(), 0);

        // The account's texts follow into the root shown: it is not made anew, which would lose the place a
        // person had reached.
        const QPointer<QQuickItem> shown = view.find(u"televisionRoot"_s);
        host->setProperty("serverName", u"Den"_s);
        QVERIFY(shown);
        QCOMPARE(view.find(u"televisionRoot"_s), shown.data());
        QCOMPARE(shown->property("serverName").toString(), u"Den"_s);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void aCardOpensItsPageWhichTakesTheSidebarAway()
    {
        // Return on the focused card, the first of Home's first band.
        m_view->keyClick(Qt::Key_Return);
        QTRY_COMPARE(m_fixture->browse->navigator().currentPath().size(), 1);
        QCOMPARE(m_fixture->browse->navigator().currentPath().first().kind, Route::Kind::detail);
        QTRY_VERIFY(find(u"televisionRoutePage"_s));
        QTRY_VERIFY(!find(u"televisionSidebar"_s)->isVisible());
        m_view->keyClick(Qt::Key_Left);
        QVERIFY(m_focus->sidebarFocus().isEmpty());

        m_view->keyClick(Qt::Key_Escape);
        QTRY_VERIFY(m_fixture->browse->navigator().currentPath().isEmpty());
        QTRY_VERIFY(find(u"televisionSidebar"_s)->isVisible());
    }

    void aHomeCardOpensTheTitlePageAndEscapeComesBackToTheCard()
    {
        // The second card, so that coming back to the band's first would not pass for coming back to it.
        QQuickItem *first = focusedWithin(u"homeCard"_s);
        m_view->keyClick(Qt::Key_Right);
        QTRY_VERIFY(focusedWithin(u"homeCard"_s) && focusedWithin(u"homeCard"_s) != first);
        QQuickItem *card = focusedWithin(u"homeCard"_s);

        openTitlePage();
        QCOMPARE(m_fixture->browse->navigator().currentPath().first().kind, Route::Kind::detail);
        QTRY_VERIFY(find(u"detailColumn"_s));
        m_view->screenshot(u"tvroot"_s, u"title-page"_s);

        m_view->keyClick(Qt::Key_Escape);
        QTRY_VERIFY(m_fixture->browse->navigator().currentPath().isEmpty());
        QTRY_COMPARE(focusedWithin(u"homeCard"_s), card);
        QVERIFY(m_focus->sidebarFocus().isEmpty());
        m_view->screenshot(u"tvroot"_s, u"back-on-card"_s);
    }

    void aCastCardOnTheTitlePageOpensThePersonPage()
    {
        openTitlePage();
        // Down through the title's sections, each step once focus has moved, until the cast shelf.
        for (bool moved = true; moved && !focusWithin(u"castCard-0"_s);) {
            QQuickItem *before = m_view->window().activeFocusItem();
            m_view->keyClick(Qt::Key_Down);
            moved = QTest::qWaitFor(
                [&] {
                    return m_view->window().activeFocusItem() != before;
                },
                1000);
        }
        QTRY_VERIFY(focusWithin(u"castCard-0"_s));

        m_view->keyClick(Qt::Key_Return);
        QTRY_COMPARE(m_fixture->browse->navigator().currentPath().size(), 2);
        QCOMPARE(m_fixture->browse->navigator().currentPath().last().kind, Route::Kind::person);
        QQuickItem *person = nullptr;
        QTRY_VERIFY((person = find(u"personScreen"_s)) && person->isVisible());
        QTRY_VERIFY(!find(u"personName"_s)->property("text").toString().isEmpty());
        // The page moves focus onto its first title once the titles come.
        QTRY_VERIFY(focusWithin(u"personTitle"_s));
        m_view->screenshot(u"tvroot"_s, u"person-page"_s);

        m_view->keyClick(Qt::Key_Escape);
        QTRY_COMPARE(m_fixture->browse->navigator().currentPath().size(), 1);
        QTRY_VERIFY(focusWithin(u"castCard-0"_s));
    }

    void theLibraryEntryShowsTheLibraryPageWithFocusInItsGrid()
    {
        enterSidebar();
        walkTo(BrowseFixture::movies().id);
        m_view->keyClick(Qt::Key_Return);

        QTRY_VERIFY(find(u"televisionDestinationContent.1"_s));
        QCOMPARE(find(u"televisionDestinationContent.1"_s)->property("grid").value<QObject *>()->property("title"),
                 BrowseFixture::movies().name);
        // On the first poster once its page is read, after the placeholder that held its place.
        QTRY_VERIFY(focusWithin(u"libraryCells"_s) && focusWithin(u"loadedSlot"_s));
        QTRY_COMPARE(m_focus->wantsContentFocus(), std::nullopt);
        QVERIFY(m_focus->sidebarFocus().isEmpty());
        m_view->screenshot(u"tvroot"_s, u"library"_s);

        // A poster opens its title page over the library, and Escape comes back to the grid.
        m_view->keyClick(Qt::Key_Return);
        QTRY_COMPARE(m_fixture->browse->navigator().currentPath().size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(focusWithin(u"detailPrimary"_s), 20'000);
        m_view->keyClick(Qt::Key_Escape);
        QTRY_VERIFY(m_fixture->browse->navigator().currentPath().isEmpty());
        QTRY_VERIFY(focusWithin(u"libraryCells"_s));
    }

    void escapeOnADestinationsOwnPageGoesToTheSidebar_data()
    {
        QTest::addColumn<QString>("entry");

        QTest::newRow("Home") << u"home"_s;
        QTest::newRow("a library") << BrowseFixture::movies().id;
    }

    void escapeOnADestinationsOwnPageGoesToTheSidebar()
    {
        QFETCH(QString, entry);

        if (entry != u"home"_s) {
            enterSidebar();
            walkTo(entry);
            m_view->keyClick(Qt::Key_Return);
            QTRY_VERIFY(focusWithin(u"loadedSlot"_s));
        }
        m_view->keyClick(Qt::Key_Escape);
        QTRY_VERIFY(find(u"sidebarEntry-"_s + entry)->hasActiveFocus());
        QCOMPARE(m_focus->sidebarFocus(), entry);
        QTRY_VERIFY(m_focus->expanded());
        QTRY_COMPARE(find(u"sidebarPanel"_s)->width(), m_tv.sidebarWidth);
        QTRY_COMPARE(m_root->property("shownSlide").toDouble(), m_tv.sidebarWidth - m_tv.railWidth);
        m_view->screenshot(u"tvroot"_s,
                           u"escape-to-sidebar-"_s + (entry == u"home"_s ? u"home"_s : u"library"_s));
    }

    void theLiveTVEntryShowsTheLiveTVPageWithFocusOnItsFirstChannel()
    {
        // A browse model of its own, over a server with a Live TV library and with a live TV model.
        m_view.reset();
        m_fixture->server.catalog().add(QJsonObject{{u"Name"_s, u"Live TV"_s},
                                                    {u"Id"_s, u"9d8c7b6a5f4e3d2c1b0a998877665544"_s},
                                                    {u"Type"_s, u"CollectionFolder"_s},
                                                    {u"CollectionType"_s, u"livetv"_s},
                                                    {u"IsFolder"_s, true},
                                                    {u"ImageTags"_s, QJsonObject()}});
        BrowseModelSetup setup;
        setup.library = m_fixture->client;
        setup.libraryVisibility = std::make_shared<MemoryLibraryVisibilityStore>();
        setup.libraryOrder = std::make_shared<MemoryLibraryOrderStore>(std::nullopt, std::nullopt);
        setup.homeSettings = []() -> Task<HomeSettings> {
            co_return HomeSettings{false, true};
        };
        setup.loadArtwork = [](QUrl) -> Task<std::optional<QByteArray>> {
            co_return std::nullopt;
        };
        setup.reachability = &m_fixture->reachability;
        setup.liveTV = std::make_unique<LiveTVModel>(
            LiveTVModelSetup{m_fixture->client,
                             std::make_shared<MemoryChannelSortStore>(ChannelSort::guideFirst),
                             [] {
                                 return Instant::fromDateTime(QDateTime::currentDateTimeUtc());
                             },
                             std::make_shared<ManualClock>()});
        BrowseModel browse(std::move(setup));
        {
            ViewHarness view(QSize(1920, 1080));
            QQuickItem *root = view.load(rootQml, {{u"browse"_s, QVariant::fromValue(&browse)}});
            QVERIFY2(root, qPrintable(view.warnings().join(u'\n')));
            ZaveloEnvironment::of(view.window().contentItem())->setTheme(m_tv);
            auto *focus = root->findChild<TvRootFocus *>(u"televisionRootFocus"_s);
            const QString entry = u"sidebarEntry-"_s + TvSidebar::liveTVId;
            QTRY_VERIFY(view.find(entry));
            QTRY_COMPARE(focus->wantsContentFocus(), std::nullopt);

            view.keyClick(Qt::Key_Left);
            walkSidebar(view, *focus, TvSidebar::liveTVId);
            view.keyClick(Qt::Key_Return);

            QTRY_VERIFY(view.find(u"televisionDestinationContent.3"_s));
            QTRY_VERIFY(!browse.liveModel()->channels().isEmpty());
            const QString first = browse.liveModel()->channels().first().id;
            QTRY_VERIFY(view.find(first) && view.find(first)->hasActiveFocus());
            QTRY_COMPARE(focus->wantsContentFocus(), std::nullopt);
            QTRY_COMPARE(view.find(u"sidebarPanel"_s)->width(), m_tv.railWidth);
            view.screenshot(u"tvroot"_s, u"live-tv"_s);

            view.keyClick(Qt::Key_Escape);
            QTRY_VERIFY(view.find(entry)->hasActiveFocus());
            QCOMPARE(focus->sidebarFocus(), TvSidebar::liveTVId);
            QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

ZAVELO_TEST_MAIN(TvRootTest)

} // namespace tst_tvroot

#include "tst_tvroot.moc"
