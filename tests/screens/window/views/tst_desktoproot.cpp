// The signed-in window over the real application and browse models and the fake server: the sidebar's places in
// their order, with the Home title below the title row whether the sidebar shows or not, reached and picked with the
// keyboard and the mouse (after the title row's controls, before the page), content of the library grid, a title's
// page and the settings page scrolled under the row bringing its blurred band, the library's menu opened from the
// title row, whose control shows a changed sort or filter, the account's avatar in the title row, the account's
// picture drawn in the sidebar, the title row and the sheet and nowhere else however the sheet opened and closed, a
// place returning to its root when picked again, a hidden library leaving the sidebar and the title row, the account
// sheet opened from the sidebar (naming the server by its address with its base path) and closed by "Done" and
// Escape with its pages gone, the Settings command opening it at the settings page with no way back under it, Escape
// closing whichever menu, alert or sheet is on top, a notice over the sheet, the alert about a title that cannot be
// downloaded, "Sign Out" signing out (with downloads on the device, once a question has said that they stay), and a
// hinge set and removed while a place shows reaching the page in front.

#include "app/entry/AppEntry.h"
#include "downloads/Downloader.h"
#include "screens/browse/BrowseCovers.h"
#include "screens/browse/BrowseModel.h"
#include "screens/browse/BrowseNavigator.h"
#include "screens/browse/ItemActionRunner.h"
#include "screens/browse/NoticeCentre.h"
#include "screens/home/HomeModel.h"
#include "screens/library/LibraryGridModel.h"
#include "shell/TitleRowSlot.h"
#include "tests/app/model/support/AppModelFixture.h"
#include "tests/fakeserver/FakeCatalog.h"
#include "tests/support/ItemsNamed.h"
#include "tests/support/PlayerTestMain.h"
#include "tests/support/ViewHarness.h"
#include "tests/ui/views/support/HingeFold.h"
#include "ui/environment/ZaveloEnvironment.h"
#include "ui/region/ZaveloRegion.h"
#include "ui/symbols/ZaveloSymbol.h"

#include <QAccessible>
#include <QBuffer>
#include <QImage>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTest>

namespace tst_desktoproot
{

using namespace zavelo;
using namespace zavelo::test;
using namespace Qt::StringLiterals;
using Phase = AppModel::Phase;

namespace
{

const QSize wide(1116, 744);
const QSize narrow(720, 600);

} // namespace

class DesktopRootTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AppModelFixture> m_fixture;
    std::unique_ptr<AppEntry> m_entry;
    std::unique_ptr<ViewHarness> m_view;
    QPointer<QQuickItem> m_sheet;
    /// The tag of the account's picture on the server; none for an account without one.
    std::optional<QString> m_pictureTag;

    /// Ann restored into the ready phase with the application's own browse model (and, with `ownSettings` and
    /// `ownDownloads`, its own settings and downloads models), the greeting over and the libraries read.
    bool startSignedIn(QSize size = wide, bool ownSettings = false, bool ownDownloads = false)
    {
        m_fixture->saveAccount();
        m_fixture->storeSignedInToken(m_pictureTag);
        const auto loaded = awaitTask(LoadedCredentials::load(m_fixture->credentials));
        if (!loaded)
            return false;
        auto setup = m_fixture->setup();
        setup.screens.browse = {};
        if (ownSettings)
            setup.screens.settings = {};
        if (ownDownloads)
            setup.screens.downloads = {};
        m_entry = std::make_unique<AppEntry>(*loaded, std::move(setup), [] {});
        if (const auto *engine = dynamic_cast<Downloader *>(model().downloadService()))
            (void)finishes(engine->reconciled());
        m_view = std::make_unique<ViewHarness>(size);
        if (!m_view->load(QUrl(QStringLiteral("qrc:/qt/qml/Zavelo/App/WindowContent.qml")),
                          m_entry->windowProperties())) {
            qWarning().noquote() << m_view->warnings().join(u'\n');
            return false;
        }
        m_entry->contentAppeared();
        return QTest::qWaitFor(
            [this] {
                return model().phase() == Phase::ready && browse() && !model().greeting()->hasGreeting()
                    && !shown("launchSplash") && browse()->libraryDestinations().size() >= 2 && find("sidebarRows")
                    && find("sidebarRows")->property("count").toInt() >= 3;
            },
            15'000);
    }

    AppModel &model()
    {
        return m_entry->model();
    }

    BrowseModel *browse()
    {
        return qobject_cast<BrowseModel *>(model().library());
    }

    QQuickItem *find(const QString &name)
    {
        return m_view->find(name);
    }

    QQuickItem *find(const char *name)
    {
        return find(QString::fromLatin1(name));
    }

    bool shown(const char *name)
    {
        return m_view->findShown(QString::fromLatin1(name)) != nullptr;
    }

    /// Waits until the popup that holds `item` has ended its entrance and its layouts have placed their items,
    /// so that a click lands where the item is drawn.
    bool settled(QQuickItem *item)
    {
        while (item && item->parentItem() && !item->parentItem()->inherits("QQuickOverlay"))
            item = item->parentItem();
        return item && QTest::qWaitFor([item] {
                   return qFuzzyCompare(item->opacity(), 1.0) && qFuzzyCompare(item->scale(), 1.0);
               })
            && m_view->waitForFrame();
    }

    /// The titles of the sidebar's rows, top to bottom.
    QStringList rowTitles()
    {
        auto *rows = find("sidebarRows");
        QStringList titles;
        const int count = rows->property("count").toInt();
        for (int index = 0; index < count; ++index) {
            QQuickItem *row = nullptr;
            QMetaObject::invokeMethod(rows, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, index));
            titles.append(row ? row->property("title").toString() : QString());
        }
        return titles;
    }

    /// The visible entry of an open menu with that name and text.
    QQuickItem *menuEntry(const QString &name, const QString &text)
    {
        for (auto *item : shownItemsNamed(m_view->window().contentItem(), name)) {
            if (item->property("text").toString() == text)
                return item;
        }
        return nullptr;
    }

    /// Opens the menu of `control` with a click and chooses its entry with that name and text; the menu closes.
    bool chooseFromMenuOf(QQuickItem *control, const QString &name, const QString &text)
    {
        m_view->click(control);
        QQuickItem *entry = nullptr;
        if (!QTest::qWaitFor([&] {
                return (entry = menuEntry(name, text)) != nullptr;
            })
            || !settled(entry))
            return false;
        m_view->click(entry);
        return QTest::qWaitFor([&] {
            return !m_view->findShown(name);
        });
    }

    static bool isInside(const QQuickItem *item, const QQuickItem *around)
    {
        for (; item; item = item->parentItem()) {
            if (item == around)
                return true;
        }
        return false;
    }

    /// The stack view of the place shown now.
    QQuickItem *shownStack()
    {
        return m_view->findShown(QStringLiteral("routeStackView"));
    }

    /// The page on top of the place shown now.
    QQuickItem *topPage()
    {
        return shownStack()->property("currentItem").value<QQuickItem *>();
    }

    /// A library place's page stack, whichever place is in front; none before the place has one.
    QQuickItem *libraryStack(const QString &libraryID)
    {
        return find(QStringLiteral("routeStack.%1.%2").arg(int(Destination::Kind::library)).arg(libraryID));
    }

    /// The loader of a library place's root page, whichever place is in front.
    QQuickItem *libraryPageLoader(const QString &libraryID)
    {
        QQuickItem *place = libraryStack(libraryID);
        return place ? itemsNamed(place, QStringLiteral("libraryPage")).value(0) : nullptr;
    }

    /// Whether the top page made its page of that kind.
    bool pageLoaded(const char *loader)
    {
        const auto loaders = itemsNamed(topPage(), QString::fromLatin1(loader));
        return !loaders.isEmpty() && loaders.first()->property("item").value<QQuickItem *>();
    }

    /// The account sheet's stack depth: 1 at the panel, 0 once the sheet is released.
    int sheetDepth()
    {
        if (!m_sheet)
            m_sheet = m_view->findShown(QStringLiteral("accountNavigation"));
        return m_sheet ? m_sheet->property("depth").toInt() : 0;
    }

    /// Turns the mouse wheel over the middle of `item`, `notches` notches towards the end of the content.
    void wheel(QQuickItem *item, int notches)
    {
        const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QWheelEvent event(at,
                          m_view->window().mapToGlobal(at),
                          QPoint(),
                          QPoint(0, -120 * notches),
                          Qt::NoButton,
                          Qt::NoModifier,
                          Qt::NoScrollPhase,
                          false);
        QCoreApplication::sendEvent(&m_view->window(), &event);
    }

    /// Where an item is drawn in the window.
    static QRectF frameOf(const QQuickItem *item)
    {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }

    /// The blurred band of the title row over the place shown now.
    QQuickItem *shownBand()
    {
        return itemNamed(shownStack()->parentItem(), QStringLiteral("titleRowBlur"));
    }

    /// The Home page's title starts below the title row, clear of the sidebar toggle, and nothing has scrolled
    /// under the row.
    void verifyHomeTitleBelowTheRow()
    {
        QQuickItem *title = nullptr;
        QTRY_VERIFY((title = m_view->findShown(QStringLiteral("pageTitleText"))));
        QCOMPARE(title->property("text").toString(), QStringLiteral("Home"));
        auto *row = find("toolbarRow");
        auto *toggle = find("dev.brellum.zavelo.sidebar.button");
        QVERIFY(row && row->isVisible() && toggle && toggle->isVisible());
        const QRectF heading = frameOf(title);
        const double rowEnd = frameOf(row).bottom();
        QVERIFY2(heading.top() >= rowEnd,
                 qPrintable(QStringLiteral("title at %1, row ends at %2").arg(heading.top()).arg(rowEnd)));
        QVERIFY(!frameOf(toggle).intersects(heading));
        QVERIFY(!shownBand()->property("shown").toBool());
    }

    /// The account's pictures drawn in the window: every shown avatar picture that has its image.
    QList<QQuickItem *> drawnAccountPictures()
    {
        QList<QQuickItem *> drawn;
        QList<QQuickItem *> pending{m_view->window().contentItem()};
        while (!pending.isEmpty()) {
            QQuickItem *item = pending.takeFirst();
            if (!item->isVisible())
                continue;
            if (item->inherits("zavelo::ArtworkImage")
                && item->property("kinds").toStringList() == QStringList{u"avatar"_s}
                && item->property("hasPicture").toBool() && item->width() > 0 && item->height() > 0)
                drawn.append(item);
            pending.append(item->childItems());
        }
        return drawn;
    }

    /// Each drawn picture of the account sits in the sidebar's account row, the title row's account button or the
    /// open account sheet, and nowhere else.
    void verifyAccountPicturesInTheirPlaces()
    {
        QVERIFY(m_view->waitForFrame());
        QList<QQuickItem *> places;
        for (const char *name : {"sidebarAccountRow", "toolbarRow", "accountNavigation"}) {
            if (QQuickItem *place = m_view->findShown(QString::fromLatin1(name)))
                places.append(place);
        }
        for (QQuickItem *picture : drawnAccountPictures()) {
            const bool placed = std::any_of(places.begin(), places.end(), [picture](QQuickItem *place) {
                return isInside(picture, place);
            });
            QVERIFY2(placed,
                     qPrintable(QStringLiteral("a picture of the account at %1,%2 under %3")
                                    .arg(frameOf(picture).x())
                                    .arg(frameOf(picture).y())
                                    .arg(picture->parentItem() ? picture->parentItem()->objectName() : QString())));
        }
    }

    /// Whether a picture of the account is drawn inside `place`.
    bool drawsPictureIn(QQuickItem *place)
    {
        const auto drawn = drawnAccountPictures();
        return place && std::any_of(drawn.begin(), drawn.end(), [place](QQuickItem *picture) {
                   return isInside(picture, place);
               });
    }

    /// A small picture for the account, as the server's image endpoint sends one.
    static QByteArray accountPicture()
    {
        QImage image(32, 32, QImage::Format_RGB32);
        image.fill(QColor(0x3a, 0x7b, 0xd5));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }

    /// Qt Quick's software renderer repaints only what it saw change: the picture is taken after a full repaint.
    void screenshot(const QString &state)
    {
        const QSize size = m_view->window().size();
        m_view->window().resize(size + QSize(1, 1));
        m_view->waitForFrame();
        m_view->window().resize(size);
        m_view->screenshot(QStringLiteral("desktoproot"), state);
    }

    void verifyNoWarnings()
    {
        QVERIFY2(m_view->warnings().isEmpty(), qPrintable(m_view->warnings().join(u'\n')));
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<AppModelFixture>();
        QVERIFY(m_fixture->setUp());
        m_pictureTag.reset();
    }

    void cleanup()
    {
        // The window's refresh waits for today's picks as well; a request still in flight when the application
        // goes is cut off mid-way, which is not what these tests are about.
        if (m_entry && browse())
            (void)QTest::qWaitFor(
                [this] {
                    return !browse()->isRefreshing() && !browse()->homeModel()->isReloading();
                },
                10'000);
        m_view.reset();
        m_entry.reset();
        m_fixture.reset();
    }

    void theSidebarListsThePlacesInTheirOrder_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("wide") << wide;
        QTest::newRow("narrow") << narrow;
    }
    void theSidebarListsThePlacesInTheirOrder()
    {
        QFETCH(QSize, size);
        QVERIFY(startSignedIn(size));
        QStringList expected{QStringLiteral("Home")};
        for (const auto &destination : browse()->libraryDestinations()) {
            for (const auto &library : browse()->libraries()) {
                if (destination.library == library.id)
                    expected.append(library.name);
            }
        }
        QTRY_COMPARE(rowTitles(), expected);
        QVERIFY(shown("sidebarLockup"));
        QVERIFY(shown("sidebarAccountRow"));
        QCOMPARE(find("sidebarAccountName")->property("text").toString(), model().userName());
        QVERIFY(m_view->findShown(QStringLiteral("homePage"))->property("item").value<QObject *>());
        QVERIFY(find("sidebarRow.Home")->property("selected").toBool());
        verifyHomeTitleBelowTheRow();
        screenshot(QStringLiteral("sidebar-") + QString::fromLatin1(QTest::currentDataTag()));

        // The account sheet over the window at this width.
        m_view->click(m_view->findShown(QStringLiteral("sidebarAccountRow")));
        QTRY_VERIFY(shown("accountContent"));
        QVERIFY(settled(m_view->findShown(QStringLiteral("accountContent"))));
        screenshot(QStringLiteral("account-sheet-") + QString::fromLatin1(QTest::currentDataTag()));
        m_view->keyClick(Qt::Key_Escape);
        QTRY_VERIFY(!browse()->accountShown());

        // The sidebar hidden, by the window's own command.
        m_entry->sidebarHidden().setHidden(true);
        QTRY_COMPARE(find("sidebar")->width(), 0.0);
        verifyHomeTitleBelowTheRow();
        screenshot(QStringLiteral("sidebar-hidden-") + QString::fromLatin1(QTest::currentDataTag()));
        verifyNoWarnings();
    }

    void theKeyboardReachesAndPicksThePlaces()
    {
        QVERIFY(startSignedIn());
        auto *rows = find("sidebarRows");
        // The title row's toggle comes first, then the sidebar, before any of the Home page's cards.
        m_view->keyClick(Qt::Key_Tab);
        QTRY_VERIFY(find("dev.brellum.zavelo.sidebar.button")->hasActiveFocus());
        m_view->keyClick(Qt::Key_Tab);
        QTRY_VERIFY(rows->hasActiveFocus());
        m_view->keyClick(Qt::Key_Down);
        m_view->keyClick(Qt::Key_Return);
        const auto second = browse()->libraryDestinations().first();
        QTRY_COMPARE(browse()->navigator().destination(), second);
        screenshot(QStringLiteral("keyboard-picked"));

        // The account row follows the places in the focus chain, and the page comes after the sidebar.
        m_view->keyClick(Qt::Key_Tab);
        QTRY_VERIFY(find("sidebarAccountRow")->hasActiveFocus());
        m_view->keyClick(Qt::Key_Tab);
        QTRY_VERIFY(isInside(m_view->window().activeFocusItem(), shownStack()));

        // Backwards, the library's menu control in the title row comes before the sidebar.
        QQuickItem *controls = nullptr;
        QTRY_VERIFY((controls = find("dev.brellum.zavelo.trailing.libraryControls.button")) && controls->isVisible());
        m_view->keyClick(Qt::Key_Backtab);
        QTRY_VERIFY(find("sidebarAccountRow")->hasActiveFocus());
        m_view->keyClick(Qt::Key_Backtab);
        QTRY_VERIFY(rows->hasActiveFocus());
        m_view->keyClick(Qt::Key_Backtab);
        QTRY_VERIFY(controls->hasActiveFocus());

        m_view->keyClick(Qt::Key_Tab);
        m_view->keyClick(Qt::Key_Tab);
        QTRY_VERIFY(find("sidebarAccountRow")->hasActiveFocus());
        m_view->keyClick(Qt::Key_Return);
        QTRY_VERIFY(browse()->accountShown());
        verifyNoWarnings();
    }

    void theTitleRowOpensTheLibraryMenuUnderItsControl_data()
    {
        QTest::addColumn<bool>("byKeyboard");
        QTest::newRow("clicked") << false;
        QTest::newRow("by the keyboard") << true;
    }
    void theTitleRowOpensTheLibraryMenuUnderItsControl()
    {
        QFETCH(bool, byKeyboard);
        QVERIFY(startSignedIn());
        m_view->click(find(QStringLiteral("sidebarRow.Movies")));
        QTRY_VERIFY(m_view->findShown(QStringLiteral("loadedSlot")));
        QQuickItem *control = nullptr;
        QTRY_VERIFY((control = find("dev.brellum.zavelo.trailing.libraryControls.button")) && control->isVisible());
        // The page's heading leaves its own copy of the control out while the title row holds it.
        QVERIFY(!shown("libraryControls"));
        QVERIFY(!shown("sortChoice"));

        if (byKeyboard) {
            control->forceActiveFocus(Qt::TabFocusReason);
            m_view->keyClick(Qt::Key_Space);
        } else {
            m_view->click(control);
        }
        QQuickItem *dateAdded = nullptr;
        QTRY_VERIFY((dateAdded = menuEntry(QStringLiteral("sortChoice"), QStringLiteral("Date Added"))));
        QVERIFY(menuEntry(QStringLiteral("sortChoice"), QStringLiteral("Title"))->property("checked").toBool());
        QVERIFY(settled(dateAdded));
        QQuickItem *menu = dateAdded;
        while (!menu->parentItem()->inherits("QQuickOverlay"))
            menu = menu->parentItem();
        // Under the control, overlapping its column even where the window's edge pushes it back.
        const QPointF under = control->mapToScene(QPointF(0, control->height()));
        QVERIFY2(qAbs(menu->y() - under.y()) <= 1, qPrintable(QString::number(menu->y() - under.y())));
        QVERIFY(menu->x() <= under.x() + control->width() && menu->x() + menu->width() >= under.x());
        if (!byKeyboard)
            screenshot(QStringLiteral("title-row-library-menu"));

        m_view->click(dateAdded);
        auto *grid = qobject_cast<LibraryGridModel *>(browse()->gridModelFor(catalogid::moviesLibrary));
        QVERIFY(grid);
        QTRY_COMPARE(grid->sort(), LibrarySort::dateAdded);
        QTRY_VERIFY(!shown("sortChoice"));
        verifyNoWarnings();
    }

    void theTitleRowControlShowsAChangedSortOrFilter()
    {
        QVERIFY(startSignedIn());
        m_view->click(find(QStringLiteral("sidebarRow.Movies")));
        QTRY_VERIFY(m_view->findShown(QStringLiteral("loadedSlot")));
        QQuickItem *control = nullptr;
        QTRY_VERIFY((control = find("dev.brellum.zavelo.trailing.libraryControls.button")) && control->isVisible());
        auto *grid = qobject_cast<LibraryGridModel *>(browse()->gridModelFor(catalogid::moviesLibrary));
        QVERIFY(grid);
        QAccessible::setActive(true);
        const auto inactive = qScopeGuard([] {
            QAccessible::setActive(false);
        });
        const auto value = [control] {
            return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Description);
        };
        const QString plain = ui::symbolImageName(ui::ZaveloSymbol::SortFilter);
        const QString changed = ui::symbolImageName(ui::ZaveloSymbol::SortFilterActive);
        QVERIFY(!control->property("active").toBool());
        QCOMPARE(control->property("symbolName").toString(), plain);
        QCOMPARE(value(), QStringLiteral("Title, Ascending, All"));

        const auto choose = [this, control](const char *name, const char *text) {
            return chooseFromMenuOf(control, QString::fromLatin1(name), QString::fromLatin1(text));
        };
        QVERIFY(choose("filterChoice", "Unwatched"));
        QTRY_COMPARE(grid->filter(), LibraryFilter::unwatched);
        QTRY_VERIFY(control->property("active").toBool());
        QCOMPARE(control->property("symbolName").toString(), changed);
        QCOMPARE(value(), QStringLiteral("Title, Ascending, Unwatched"));
        screenshot(QStringLiteral("title-row-filter-unwatched"));

        QVERIFY(choose("sortChoice", "Date Added"));
        QTRY_COMPARE(value(), QStringLiteral("Date Added, Descending, Unwatched"));
        QVERIFY(control->property("active").toBool());

        // Back to the defaults, the control is plain again.
        QVERIFY(choose("filterChoice", "All"));
        QVERIFY(choose("sortChoice", "Title"));
        QTRY_COMPARE(value(), QStringLiteral("Title, Ascending, All"));
        QVERIFY(!control->property("active").toBool());
        QCOMPARE(control->property("symbolName").toString(), plain);
        verifyNoWarnings();
    }

    void theTitleRowDrawsTheAccountWhileTheSidebarIsHidden()
    {
        QVERIFY(startSignedIn());
        QVERIFY(!shown("dev.brellum.zavelo.trailing.account.button"));
        m_entry->sidebarHidden().setHidden(true);
        QQuickItem *account = nullptr;
        QTRY_VERIFY((account = m_view->findShown(QStringLiteral("dev.brellum.zavelo.trailing.account.button"))));
        // The round avatar: the account has no picture on this server, so its initial stands in.
        auto *initial = account->findChild<QQuickItem *>(QStringLiteral("initial"));
        QVERIFY(initial && initial->isVisible());
        QCOMPARE(initial->property("text").toString(), QStringLiteral("A"));
        QCOMPARE(account->property("tooltip").toString(), QStringLiteral("Account"));
        QTRY_COMPARE(find("sidebar")->width(), 0.0);
        screenshot(QStringLiteral("title-row-account"));

        m_view->click(account);
        QTRY_VERIFY(browse()->accountShown());
        verifyNoWarnings();
    }

    void theAccountPictureShowsOnlyWhereTheAccountIs_data()
    {
        QTest::addColumn<QString>("opening");
        QTest::newRow("the sheet opened from the sidebar") << u"sidebar"_s;
        QTest::newRow("the Settings command") << u"settings"_s;
    }
    void theAccountPictureShowsOnlyWhereTheAccountIs()
    {
        QFETCH(QString, opening);
        m_fixture->server->forceResponse(u"/UserImage"_s, 200, accountPicture(), "image/png");
        m_pictureTag = u"a1"_s;
        QVERIFY(startSignedIn(wide, true));
        QQuickItem *row = nullptr;
        QTRY_VERIFY((row = m_view->findShown(u"sidebarAccountRow"_s)));
        QTRY_VERIFY(drawsPictureIn(row));
        verifyAccountPicturesInTheirPlaces();

        if (opening == u"sidebar"_s) {
            m_view->click(row);
            QTRY_VERIFY(shown("accountContent"));
            QVERIFY(settled(m_view->findShown(u"accountContent"_s)));
            // The sheet draws the picture, not the initial that stands in for an account without one.
            QTRY_VERIFY(drawsPictureIn(m_view->findShown(u"accountIdentityRow"_s)));
            screenshot(u"account-picture-sheet"_s);
        } else {
            model().chrome().openSettings();
            QTRY_VERIFY(shown("settingsScroll"));
            QVERIFY(settled(m_view->findShown(u"settingsScroll"_s)));
        }
        verifyAccountPicturesInTheirPlaces();
        m_view->keyClick(Qt::Key_Escape);
        QTRY_VERIFY(!browse()->accountShown());
        QTRY_VERIFY(!shown("accountNavigation"));
        verifyAccountPicturesInTheirPlaces();
        screenshot(u"account-picture-closed"_s);

        // Opened again, the sheet still draws the picture.
        m_view->click(row);
        QTRY_VERIFY(shown("accountContent"));
        QTRY_VERIFY(drawsPictureIn(m_view->findShown(u"accountIdentityRow"_s)));
        m_view->keyClick(Qt::Key_Escape);
        QTRY_VERIFY(!shown("accountNavigation"));

        // With the sidebar hidden, the title row's account button draws it.
        m_entry->sidebarHidden().setHidden(true);
        QQuickItem *account = nullptr;
        QTRY_VERIFY((account = m_view->findShown(u"dev.brellum.zavelo.trailing.account.button"_s)));
        QTRY_VERIFY(drawsPictureIn(account));
        QTRY_COMPARE(find("sidebar")->width(), 0.0);
        verifyAccountPicturesInTheirPlaces();
        screenshot(u"account-picture-title-row"_s);

        // Signing out takes the browse model away under the button's picture.
        QTRY_VERIFY_WITH_TIMEOUT(!browse()->isRefreshing() && !browse()->homeModel()->isReloading(), 10'000);
        m_entry->root().signOut();
        QTRY_COMPARE(model().phase(), Phase::signedOut);
        QTRY_VERIFY(!find("sidebar"));
        verifyNoWarnings();
    }

    void contentScrolledUnderTheTitleRowShowsTheBand()
    {
        // Short enough for every page to scroll.
        QVERIFY(startSignedIn(QSize(wide.width(), 400), true));
        auto *row = find("toolbarRow");

        // The library grid: its heading rests below the row, and the band comes once the grid moves up under it.
        m_view->click(find(QStringLiteral("sidebarRow.Movies")));
        QTRY_VERIFY(m_view->findShown(QStringLiteral("loadedSlot")));
        auto *heading = m_view->findShown(QStringLiteral("libraryTitle"));
        QVERIFY(heading);
        QVERIFY(frameOf(heading).top() >= frameOf(row).bottom());
        auto *band = shownBand();
        QVERIFY(band && !band->property("shown").toBool() && !band->isVisible());
        auto *grid = m_view->findShown(QStringLiteral("libraryContent"));
        QVERIFY(grid);
        wheel(grid, 3);
        QTRY_VERIFY(band->property("shown").toBool());
        QTRY_COMPARE(band->opacity(), 1.0);
        // The band lies over the row and reaches just past it.
        QCOMPARE(frameOf(band).top(), frameOf(row).top());
        QVERIFY(frameOf(band).bottom() > frameOf(row).bottom());
        screenshot(QStringLiteral("library-scrolled"));
        // Back at the top, it goes.
        QMetaObject::invokeMethod(grid, "positionViewAtBeginning");
        QTRY_VERIFY(!band->property("shown").toBool());

        // The title page.
        m_view->click(m_view->findShown(QStringLiteral("loadedSlot")));
        QTRY_COMPARE(shownStack()->property("depth").toInt(), 2);
        QTRY_VERIFY(pageLoaded("detailPage"));
        QQuickItem *detail = nullptr;
        QTRY_VERIFY((detail = itemNamed(topPage(), QStringLiteral("detailScroll"))));
        QVERIFY(frameOf(detail).top() >= frameOf(row).bottom());
        QVERIFY(!band->property("shown").toBool());
        wheel(detail, 3);
        QTRY_VERIFY(band->property("shown").toBool());
        QTRY_COMPARE(band->opacity(), 1.0);
        screenshot(QStringLiteral("title-scrolled"));

        // The settings page, under the bar of the account sheet.
        m_view->keyClick(Qt::Key_Comma, Qt::ControlModifier);
        QTRY_VERIFY(shown("settingsScroll"));
        auto *settings = m_view->findShown(QStringLiteral("settingsScroll"));
        QVERIFY(settled(settings));
        QQuickItem *sheetBand = nullptr;
        QTRY_VERIFY((sheetBand = find("sheetBarBlur")));
        QVERIFY(!sheetBand->property("shown").toBool());
        wheel(settings, 3);
        QTRY_VERIFY(sheetBand->property("shown").toBool());
        QTRY_COMPARE(sheetBand->opacity(), 1.0);
        screenshot(QStringLiteral("settings-scrolled"));
        verifyNoWarnings();
    }

    void pickingTheCurrentPlaceReturnsToItsRoot()
    {
        QVERIFY(startSignedIn());
        auto *stack = shownStack();
        QVERIFY(stack);
        QCOMPARE(stack->property("depth").toInt(), 1);
        browse()->navigator().push(Route::detail(catalogid::arrival));
        browse()->navigator().push(Route::person(catalogid::villeneuve, QStringLiteral("Denis Villeneuve")));
        QTRY_COMPARE(stack->property("depth").toInt(), 3);

        // The menu's Back pops one page, and so does the mouse's back button over the page.
        browse()->goBack();
        QTRY_COMPARE(stack->property("depth").toInt(), 2);
        browse()->navigator().push(Route::person(catalogid::villeneuve, QStringLiteral("Denis Villeneuve")));
        QTRY_COMPARE(stack->property("depth").toInt(), 3);
        QTest::mouseClick(&m_view->window(),
                          Qt::BackButton,
                          Qt::NoModifier,
                          stack->mapToScene(QPointF(stack->width() / 2, stack->height() / 2)).toPoint());
        QTRY_COMPARE(stack->property("depth").toInt(), 2);
        QCOMPARE(browse()->navigator().currentPath(), RouteStack{Route::detail(catalogid::arrival)});

        // Another place keeps this stack as it is.
        m_view->click(find(QStringLiteral("sidebarRow.") + browse()->libraries().first().name));
        QTRY_VERIFY(shownStack() && shownStack() != stack);
        QCOMPARE(stack->property("depth").toInt(), 2);

        m_view->click(find("sidebarRow.Home"));
        QTRY_COMPARE(shownStack(), stack);
        QCOMPARE(stack->property("depth").toInt(), 2);
        m_view->click(find("sidebarRow.Home"));
        QTRY_COMPARE(stack->property("depth").toInt(), 1);
        QVERIFY(browse()->navigator().currentPath().isEmpty());
        verifyNoWarnings();
    }

    // A place off Home, whose page for a library holds its whole grid, makes its stack when it first comes to the
    // front; from then on the stack stays, as the place's routes do. Routes that a place gained before it was shown
    // are on its stack when it first shows.
    void aPlaceMakesItsStackWhenFirstShownAndKeepsIt()
    {
        QVERIFY(startSignedIn());
        QTRY_VERIFY(m_view->findShown(QStringLiteral("homeScroll")));
        QVERIFY(!libraryStack(catalogid::moviesLibrary));
        QVERIFY(!libraryStack(catalogid::showsLibrary));

        m_view->click(find(QStringLiteral("sidebarRow.Movies")));
        QQuickItem *movies = nullptr;
        QTRY_VERIFY((movies = libraryPageLoader(catalogid::moviesLibrary)));
        QQuickItem *page = nullptr;
        QTRY_VERIFY((page = movies->property("item").value<QQuickItem *>()));
        QTRY_VERIFY(m_view->findShown(QStringLiteral("loadedSlot")));
        m_view->click(find("sidebarRow.Home"));
        QTRY_VERIFY(!movies->isVisible());
        QCOMPARE(libraryPageLoader(catalogid::moviesLibrary), movies);
        QCOMPARE(movies->property("item").value<QQuickItem *>(), page);
        QVERIFY(!libraryStack(catalogid::showsLibrary));

        // Back at the place, the page it kept shows at once.
        m_view->click(find(QStringLiteral("sidebarRow.Movies")));
        QTRY_VERIFY(movies->isVisible());
        QCOMPARE(movies->property("item").value<QQuickItem *>(), page);
        QVERIFY(m_view->findShown(QStringLiteral("loadedSlot")));

        browse()->navigator().setPath({Route::collection(catalogid::villeneuveCollection)},
                                      Destination::libraryWith(catalogid::showsLibrary));
        QVERIFY(!libraryStack(catalogid::showsLibrary));
        m_view->click(find(QStringLiteral("sidebarRow.Shows")));
        QTRY_VERIFY(libraryStack(catalogid::showsLibrary));
        QTRY_COMPARE(shownStack()->property("depth").toInt(), 2);
        QVERIFY(isInside(shownStack(), libraryStack(catalogid::showsLibrary)));
        screenshot(QStringLiteral("route-before-shown"));
        verifyNoWarnings();
    }

    void aLibraryPlaceAndItsRoutesShowTheirPages()
    {
        QVERIFY(startSignedIn());
        const Library movies{catalogid::moviesLibrary, QStringLiteral("Movies"), LibraryKind::movies()};
        const auto place = TitleRow::Stack::tab(Destination::libraryWith(movies.id));
        m_view->click(find(QStringLiteral("sidebarRow.Movies")));
        QTRY_VERIFY(m_view->findShown(QStringLiteral("loadedSlot")));
        QCOMPARE(model().titleRow().title(place), QStringLiteral("Movies"));
        screenshot(QStringLiteral("library"));

        // A poster opens its title on the place's own stack.
        m_view->click(m_view->findShown(QStringLiteral("loadedSlot")));
        QTRY_COMPARE(shownStack()->property("depth").toInt(), 2);
        QCOMPARE(browse()->navigator().currentPath().size(), 1);
        QCOMPARE(browse()->navigator().currentPath().first().kind, Route::Kind::detail);
        QTRY_VERIFY(pageLoaded("detailPage"));

        // A collection is a grid of its own, of the collection's members.
        browse()->navigator().push(Route::collection(catalogid::villeneuveCollection));
        QTRY_COMPARE(shownStack()->property("depth").toInt(), 3);
        screenshot(QStringLiteral("collection"));
        QTRY_COMPARE(itemsNamed(topPage(), QStringLiteral("loadedSlot")).size(), 2);

        browse()->navigator().push(Route::person(catalogid::villeneuve, QStringLiteral("Denis Villeneuve")));
        QTRY_VERIFY(pageLoaded("personPage"));
        QTRY_VERIFY(m_view->findShown(QStringLiteral("personTitles")));
        // With no controls of its own, the page keeps the back button at the start of the row, past the sidebar.
        auto *back = find("dev.brellum.zavelo.back.button");
        QVERIFY(back && back->isVisible());
        QVERIFY(back->mapToScene(QPointF()).x() < find("sidebarRows")->width() + back->width());
        QTRY_COMPARE(model().titleRow().title(place), QStringLiteral("Denis Villeneuve"));
        screenshot(QStringLiteral("person"));

        // Back in the grid, the page the stack kept still shows its cells.
        browse()->goBack();
        browse()->goBack();
        browse()->goBack();
        QTRY_COMPARE(shownStack()->property("depth").toInt(), 1);
        QTRY_COMPARE(model().titleRow().title(place), QStringLiteral("Movies"));
        QVERIFY(m_view->findShown(QStringLiteral("loadedSlot")));
        verifyNoWarnings();
    }

    // A hinge appearing or going while a place shows reaches the page in front: the stack measures again, the page
    // reads the fold in its own coordinates, and the home scroll pages its content around it, then stops.
    void aFoldSetAndRemovedReachesThePageShown()
    {
        QVERIFY(startSignedIn());
        QTRY_VERIFY(m_view->findShown(QStringLiteral("homeScroll")));
        auto *scroll = m_view->findShown(QStringLiteral("homeScroll"));
        auto *stack = shownStack()->parentItem();
        QVERIFY(!ui::ZaveloEnvironment::of(topPage())->layout().fold);
        QVERIFY(!scroll->property("paged").toBool());

        HingeFold hinge;
        ui::ZaveloRegion::of(m_view->window().contentItem())->setFoldSource(&hinge);
        hinge.stacked(500, 20);
        const double stackTop = stack->mapToScene(QPointF()).y();
        QTRY_COMPARE(ui::ZaveloEnvironment::of(topPage())->layout().fold,
                     std::optional(ui::ZaveloFold{ui::ZaveloFold::Arrangement::stacked, 500 - stackTop, 20}));
        QTRY_VERIFY(scroll->property("paged").toBool());
        screenshot(QStringLiteral("fold-set"));

        hinge.remove();
        QTRY_VERIFY(!ui::ZaveloEnvironment::of(topPage())->layout().fold);
        QTRY_VERIFY(!scroll->property("paged").toBool());
        screenshot(QStringLiteral("fold-removed"));
        ui::ZaveloRegion::of(m_view->window().contentItem())->resetFoldSource();
        verifyNoWarnings();
    }

    void aHiddenLibraryLeavesTheSidebarAndTheTitleRow()
    {
        QVERIFY(startSignedIn());
        const auto library = browse()->libraries().first();
        const auto place = TitleRow::Stack::tab(Destination::libraryWith(library.id));
        // An entry of the place that no page of the window owns: only the pruning can take it.
        auto &titleRow = model().titleRow();
        titleRow.registerEntry(place, QUuid::createUuid(), {}, library.name);

        QVERIFY(finishes(browse()->setLibraryVisible(false, library)));
        QTRY_VERIFY(!rowTitles().contains(library.name));
        QCOMPARE(titleRow.title(place), std::nullopt);
        verifyNoWarnings();
    }

    void doneAndEscapeCloseTheAccountSheetAndEmptyItsPath()
    {
        QVERIFY(startSignedIn(wide, true));
        m_view->click(m_view->findShown(QStringLiteral("sidebarAccountRow")));
        QTRY_VERIFY(shown("accountNavigation"));
        QVERIFY(browse()->accountShown());
        QTRY_VERIFY(shown("accountContent"));
        QVERIFY(settled(m_view->findShown(QStringLiteral("accountContent"))));
        QCOMPARE(sheetDepth(), 1);
        screenshot(QStringLiteral("account-sheet"));

        // "Settings" pushes the settings page.
        m_view->click(m_view->findShown(QStringLiteral("accountSettings")));
        QTRY_COMPARE(sheetDepth(), 2);
        QCOMPARE(browse()->accountDepth(), 1);
        QTRY_VERIFY(shown("settingsScroll"));
        QTRY_VERIFY(shown("playbackSection"));
        screenshot(QStringLiteral("account-settings"));

        // A row of the settings page opens its choice page on the sheet, and choosing goes back.
        QVERIFY(settled(m_view->findShown(QStringLiteral("subtitlesRow"))));
        m_view->click(m_view->findShown(QStringLiteral("subtitlesRow")));
        QTRY_COMPARE(sheetDepth(), 3);
        QTRY_VERIFY(shown("choiceList"));
        screenshot(QStringLiteral("account-subtitles"));
        m_view->click(m_view->findShown(QStringLiteral("choice1")));
        QTRY_COMPARE(sheetDepth(), 2);
        QCOMPARE(browse()->accountDepth(), 1);

        // Escape closes the sheet on its deep page; it opens again at the panel.
        m_view->keyClick(Qt::Key_Escape);
        QTRY_VERIFY(!browse()->accountShown());
        QTRY_VERIFY(!shown("accountNavigation"));
        QCOMPARE(browse()->accountDepth(), 0);
        QTRY_COMPARE(sheetDepth(), 0);
        QVERIFY(browse()->covers().pending().isEmpty());

        m_view->click(m_view->findShown(QStringLiteral("sidebarAccountRow")));
        QTRY_VERIFY(shown("accountNavigation"));
        QCOMPARE(sheetDepth(), 1);

        // The Settings command opens the settings page over the panel; "Done" there closes the sheet.
        browse()->openSettings();
        QTRY_COMPARE(sheetDepth(), 2);
        QTRY_VERIFY(shown("settingsScroll"));
        // The panel's "Done" is under the settings page now: the page's own is the one on screen.
        QQuickItem *done = nullptr;
        for (auto *item : itemsNamed(m_view->window().contentItem(), QStringLiteral("accountDone"))) {
            const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
            if (item->isVisible() && m_view->findShown(QStringLiteral("accountPage.settings"))
                && m_view->findShown(QStringLiteral("accountPage.settings"))
                       ->contains(m_view->findShown(QStringLiteral("accountPage.settings"))->mapFromScene(centre)))
                done = item;
        }
        QVERIFY(done);
        QVERIFY(settled(done));
        m_view->click(done);
        QTRY_VERIFY(!browse()->accountShown());
        QTRY_COMPARE(sheetDepth(), 0);
        verifyNoWarnings();
    }

    void theSettingsCommandOpensTheSheetWithSettingsAtItsRoot()
    {
        QVERIFY(startSignedIn(wide, true));
        const auto backOn = [this](const char *page) {
            QQuickItem *shownPage = m_view->findShown(QString::fromLatin1(page));
            return shownPage ? shownItemsNamed(shownPage, QStringLiteral("accountBack")).size() : -1;
        };
        model().chrome().openSettings();
        QTRY_VERIFY(shown("settingsScroll"));
        QVERIFY(settled(m_view->findShown(QStringLiteral("settingsScroll"))));
        // The user starts at the settings page: there is no way back to a panel they never saw.
        QCOMPARE(backOn("accountPage.settings"), 0);
        QVERIFY(shown("accountDone"));
        screenshot(QStringLiteral("settings-root"));

        // A page opened from it has its way back, which returns to the settings page, still without one.
        QVERIFY(settled(m_view->findShown(QStringLiteral("subtitlesRow"))));
        m_view->click(m_view->findShown(QStringLiteral("subtitlesRow")));
        QTRY_VERIFY(shown("choiceList"));
        QTRY_COMPARE(backOn("accountPage.subtitles"), 1);
        QVERIFY(settled(m_view->findShown(QStringLiteral("choiceList"))));
        m_view->click(
            shownItemsNamed(m_view->findShown(QStringLiteral("accountPage.subtitles")), QStringLiteral("accountBack"))
                .first());
        QTRY_VERIFY(!shown("choiceList"));
        QCOMPARE(backOn("accountPage.settings"), 0);
        // Nor does the Back command lead under it.
        QCOMPARE(browse()->accountDepth(), 0);
        m_view->keyClick(Qt::Key_BracketLeft, Qt::ControlModifier);
        QVERIFY(browse()->accountShown());
        QVERIFY(shown("settingsScroll"));
        m_view->keyClick(Qt::Key_Escape);
        QTRY_VERIFY(!browse()->accountShown());

        // Opened from the panel, the settings page leads back to it.
        m_view->click(m_view->findShown(QStringLiteral("sidebarAccountRow")));
        QTRY_VERIFY(shown("accountContent"));
        QVERIFY(settled(m_view->findShown(QStringLiteral("accountContent"))));
        m_view->click(m_view->findShown(QStringLiteral("accountSettings")));
        QTRY_VERIFY(shown("settingsScroll"));
        QTRY_COMPARE(backOn("accountPage.settings"), 1);
        verifyNoWarnings();
    }

    void theAccountSheetShowsTheServerAddressWithItsBasePath()
    {
        // A server behind a proxy, published under a path of its own.
        m_fixture->server = std::make_unique<FakeJellyfinServer>(FakeServerOptions{QStringLiteral("/jf")});
        QVERIFY(m_fixture->server->listen());
        QVERIFY(startSignedIn(wide));
        m_view->click(m_view->findShown(QStringLiteral("sidebarAccountRow")));
        QTRY_VERIFY(shown("accountContent"));
        QVERIFY(settled(m_view->findShown(QStringLiteral("accountContent"))));
        const auto expected = QStringLiteral("127.0.0.1:%1/jf").arg(m_fixture->server->url().port());
        QVERIFY2(
            m_view->findShown(QStringLiteral("accountServerDetail"))->property("text").toString().contains(expected),
            qPrintable(m_view->findShown(QStringLiteral("accountServerDetail"))->property("text").toString()));
        screenshot(QStringLiteral("account-sheet-base-path"));
        verifyNoWarnings();
    }

    void aNoticeRaisedWithTheSheetOpenShowsOverTheSheet()
    {
        QVERIFY(startSignedIn());
        browse()->navigator().setAccountShown(true);
        QTRY_VERIFY(shown("accountNavigation"));
        int retries = 0;
        browse()->notices().showText(QStringLiteral("Couldn’t update the library."), [&retries] {
            ++retries;
        });
        QTRY_VERIFY(shown("sheetNoticeContent"));
        QVERIFY(!shown("rootNoticeContent"));
        QVERIFY(shown("noticeTryAgain"));
        screenshot(QStringLiteral("notice-over-sheet"));

        // Closing the sheet with the notice up moves it to the window.
        browse()->navigator().setAccountShown(false);
        QTRY_VERIFY(shown("rootNoticeContent"));
        QTRY_VERIFY(!shown("accountNavigation"));
        QTRY_VERIFY(!shown("sheetNoticeContent"));
        QVERIFY(settled(m_view->findShown(QStringLiteral("rootNoticeContent"))));
        m_view->click(
            itemNamed(m_view->findShown(QStringLiteral("rootNoticeContent")), QStringLiteral("noticeTryAgain")));
        QTRY_COMPARE(retries, 1);
        QTRY_VERIFY(!shown("rootNoticeContent"));
        QVERIFY(!browse()->notices().notice());

        // Without a retry there is only "Close".
        browse()->notices().showText(QStringLiteral("Couldn’t mark it as watched."), {});
        QTRY_VERIFY(shown("rootNoticeContent"));
        QVERIFY(!shown("noticeTryAgain"));
        screenshot(QStringLiteral("notice"));
        m_view->keyClick(Qt::Key_Return);
        QTRY_VERIFY(!browse()->notices().notice());
        QTRY_VERIFY(!shown("rootNoticeContent"));
        verifyNoWarnings();
    }

    void escapeClosesTheTopmostPopup_data()
    {
        QTest::addColumn<QString>("popup");
        QTest::addColumn<QString>("shownPart");
        QTest::newRow("the title row's library menu") << u"library menu"_s << u"sortChoice"_s;
        QTest::newRow("a poster's item menu") << u"item menu"_s << u"menuEntry"_s;
        QTest::newRow("a menu of the menu bar") << u"menu bar"_s << u"menuEntry.Reload Home"_s;
        QTest::newRow("the notice alert") << u"notice"_s << u"rootNoticeContent"_s;
        QTest::newRow("the alert about a title that cannot be downloaded")
            << u"unsupported download"_s << u"unsupportedDownloadDialogContent"_s;
        QTest::newRow("the account sheet") << u"account sheet"_s << u"accountNavigation"_s;
        QTest::newRow("a notice over the account sheet") << u"sheet notice"_s << u"sheetNoticeContent"_s;
        QTest::newRow("the remove-all alert over the settings page") << u"remove all"_s << u"removeAllConfirm"_s;
    }
    void escapeClosesTheTopmostPopup()
    {
        QFETCH(QString, popup);
        QFETCH(QString, shownPart);
        // A download on the device, so that the settings page offers to remove them all.
        m_fixture->addDownload(movie(catalogid::arrival));
        QVERIFY(startSignedIn(wide, true, true));
        const bool overSheet = popup == u"sheet notice"_s || popup == u"remove all"_s;
        if (popup == u"library menu"_s || popup == u"item menu"_s) {
            m_view->click(find(QStringLiteral("sidebarRow.Movies")));
            QQuickItem *cell = nullptr;
            QTRY_VERIFY((cell = m_view->findShown(QStringLiteral("loadedSlot"))));
            if (popup == u"library menu"_s) {
                QQuickItem *control = nullptr;
                QTRY_VERIFY((control = find("dev.brellum.zavelo.trailing.libraryControls.button"))
                            && control->isVisible());
                m_view->click(control);
            } else {
                const QPoint centre = cell->mapToScene(QPointF(cell->width() / 2, cell->height() / 2)).toPoint();
                QTest::mouseClick(&m_view->window(), Qt::RightButton, {}, centre);
            }
        } else if (popup == u"menu bar"_s) {
            QQuickItem *view = nullptr;
            for (auto *item : find("menuBar")->findChildren<QQuickItem *>()) {
                if (item->property("text").toString() == u"View"_s && item->isVisible())
                    view = item;
            }
            QVERIFY(view);
            m_view->click(view);
        } else if (popup == u"notice"_s) {
            browse()->notices().showText(QStringLiteral("Couldn’t update the library."), {});
        } else if (popup == u"unsupported download"_s) {
            Item show;
            show.id = catalogid::show;
            show.kind = ItemKind::show;
            QVERIFY(finishes(browse()->actions().startDownload(show)));
        } else {
            m_view->click(m_view->findShown(QStringLiteral("sidebarAccountRow")));
            QTRY_VERIFY(shown("accountContent"));
            QVERIFY(settled(m_view->findShown(QStringLiteral("accountContent"))));
            if (popup == u"sheet notice"_s) {
                browse()->notices().showText(QStringLiteral("Couldn’t update the library."), {});
            } else if (popup == u"remove all"_s) {
                m_view->click(m_view->findShown(QStringLiteral("accountSettings")));
                QQuickItem *removeAll = nullptr;
                QTRY_VERIFY((removeAll = m_view->findShown(QStringLiteral("removeAllButton")))
                            && removeAll->isEnabled());
                // The row is further down the page than the sheet shows: the keyboard reaches it all the same.
                removeAll->forceActiveFocus(Qt::TabFocusReason);
                m_view->keyClick(Qt::Key_Space);
            }
        }
        QQuickItem *part = nullptr;
        QTRY_VERIFY((part = m_view->findShown(shownPart)));
        QVERIFY(settled(part));

        m_view->keyClick(Qt::Key_Escape);
        QTRY_VERIFY(!shown(shownPart.toLatin1().constData()));
        // Only the topmost popup goes: a sheet under it stays up.
        QCOMPARE(browse()->accountShown(), overSheet);
        if (popup == u"notice"_s || popup == u"sheet notice"_s)
            QVERIFY(!browse()->notices().notice());
        if (popup == u"unsupported download"_s)
            QVERIFY(!browse()->actions().menuUnsupported());
        verifyNoWarnings();
    }

    void aTitleThatCannotBeDownloadedSaysWhy()
    {
        QVERIFY(startSignedIn());
        Item show;
        show.id = catalogid::show;
        show.kind = ItemKind::show;
        QVERIFY(finishes(browse()->actions().startDownload(show)));
        QTRY_VERIFY(shown("unsupportedDownloadDialogContent"));
        auto *dialog = m_view->findShown(QStringLiteral("unsupportedDownloadDialogContent"));
        QCOMPARE(itemNamed(dialog, QStringLiteral("alertHeading"))->property("text").toString(),
                 QStringLiteral("This Title Can't Be Downloaded"));
        QCOMPARE(itemNamed(dialog, QStringLiteral("alertMessage"))->property("text").toString(),
                 QStringLiteral("This copy can't play on this device, so a download wouldn't play either."));
        screenshot(QStringLiteral("unsupported-download"));
        m_view->keyClick(Qt::Key_Escape);
        QTRY_VERIFY(!browse()->actions().menuUnsupported());
        QTRY_VERIFY(!shown("unsupportedDownloadDialogContent"));
        verifyNoWarnings();
    }

    void signingOutWithDownloadsSaysTheyStay()
    {
        m_fixture->addDownload(movie(catalogid::arrival));
        QVERIFY(startSignedIn(wide, false, true));
        const auto *service = model().downloadService();
        QCOMPARE(service->records().size(), 1);
        // Signing out drops the server client; requests of the window's first refresh still in flight then are
        // not what this test is about.
        QTRY_VERIFY_WITH_TIMEOUT(!browse()->isRefreshing() && !browse()->homeModel()->isReloading(), 10'000);
        const auto signOut = [this] {
            m_view->click(m_view->findShown(QStringLiteral("sidebarAccountRow")));
            QQuickItem *button = nullptr;
            QTRY_VERIFY((button = m_view->findShown(QStringLiteral("accountSignOut"))));
            QVERIFY(settled(button));
            m_view->click(button);
        };

        // The question says what becomes of the downloads before the account is left; "Cancel" keeps it.
        signOut();
        QQuickItem *cancel = nullptr;
        QTRY_VERIFY((cancel = m_view->findShown(QStringLiteral("cancelSignOutButton"))));
        QVERIFY(settled(cancel));
        QCOMPARE(m_view->findShown(QStringLiteral("signOutMessage"))->property("text").toString(),
                 QStringLiteral("Downloads stay on this device."));
        QCOMPARE(model().phase(), Phase::ready);
        screenshot(QStringLiteral("sign-out-keeps-downloads"));
        m_view->click(cancel);
        QTRY_VERIFY(!shown("cancelSignOutButton"));
        QCOMPARE(model().phase(), Phase::ready);
        m_view->keyClick(Qt::Key_Escape);
        QTRY_VERIFY(!shown("accountNavigation"));

        // "Sign Out" in it leaves the account, and the download stays.
        signOut();
        QQuickItem *confirm = nullptr;
        QTRY_VERIFY((confirm = m_view->findShown(QStringLiteral("confirmSignOutButton"))));
        QVERIFY(settled(confirm));
        m_view->click(confirm);
        QTRY_COMPARE(model().phase(), Phase::signedOut);
        QTRY_VERIFY(!find("sidebar"));
        QCOMPARE(service->records().size(), 1);
        verifyNoWarnings();
    }

    void signOutInTheSheetSignsOut()
    {
        QVERIFY(startSignedIn());
        // Signing out drops the server client; requests of the window's first refresh still in flight then are
        // not what this test is about.
        QTRY_VERIFY_WITH_TIMEOUT(!browse()->isRefreshing() && !browse()->homeModel()->isReloading(), 10'000);
        m_view->click(m_view->findShown(QStringLiteral("sidebarAccountRow")));
        QTRY_VERIFY(shown("accountSignOut"));
        QVERIFY(settled(m_view->findShown(QStringLiteral("accountSignOut"))));
        m_view->click(m_view->findShown(QStringLiteral("accountSignOut")));
        QTRY_COMPARE(model().phase(), Phase::signedOut);
        QTRY_VERIFY(!find("sidebar"));
        verifyNoWarnings();
    }
};

ZAVELO_PLAYER_TEST_MAIN(DesktopRootTest)

} // namespace tst_desktoproot

#include "tst_desktoproot.moc"
