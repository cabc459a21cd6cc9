// The window's content over the real application model and the fake server: the splash until its entrance and the
// restore are both over, the offline panel and its sign-out question fitting the window at any text size (the question
// made when first asked, taking the keyboard focus, and leading to the sign-in screen), the offline downloads pages
// with their banner, a rejected token signing the window out (a rejected playback report included), the greeting
// holding the content, the title row's items waiting for the signed-in content (never over the splash or the
// greeting), the title row and the sidebar first in the focus chain, and the menu commands' shortcuts, Quit also over a
// sheet or an alert; the window's content is not drawn while a player covers it, and the window is named after what
// the player shows.

#include "app/entry/AppEntry.h"
#include "downloads/DownloadIndex.h"
#include "downloads/Downloader.h"
#include "playback/session/PlaybackSession.h"
#include "screens/browse/BrowseModel.h"
#include "screens/browse/BrowseNavigator.h"
#include "screens/browse/NoticeCentre.h"
#include "screens/home/HomeModel.h"
#include "server/JellyfinClient.h"
#include "tests/app/model/support/AppModelFixture.h"
#include "tests/fakeserver/FakeCatalog.h"
#include "tests/fakeserver/LiveEndpoints.h"
#include "tests/playback/support/TestMedia.h"
#include "tests/support/PlayerTestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/environment/ZaveloEnvironment.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_rootview
{

using namespace zavelo;
using namespace zavelo::test;
using Phase = AppModel::Phase;

class RootViewTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AppModelFixture> m_fixture;
    std::unique_ptr<AppEntry> m_entry;
    std::unique_ptr<ViewHarness> m_view;
    int m_quits = 0;

    /// Builds what the window lives with over the fixture, shows the window's content and lets it appear. With
    /// `ownSignIn` or `ownBrowse`, the application builds its own sign-in or browse model in place of the
    /// fixture's stand-in; the signed-in window shows only over the application's own browse model.
    bool start(bool ownSignIn = false, bool ownBrowse = false, bool ownDownloads = false)
    {
        const auto loaded = awaitTask(LoadedCredentials::load(m_fixture->credentials));
        if (!loaded)
            return false;
        auto setup = m_fixture->setup();
        if (ownSignIn)
            setup.screens.signIn = nullptr;
        if (ownBrowse)
            setup.screens.browse = nullptr;
        if (ownDownloads)
            setup.screens.downloads = nullptr;
        m_entry = std::make_unique<AppEntry>(*loaded, std::move(setup), [this] {
            ++m_quits;
        });
        if (const auto *engine = dynamic_cast<Downloader *>(model().downloadService()))
            (void)finishes(engine->reconciled());
        m_view = std::make_unique<ViewHarness>(QSize(1116, 744));
        if (!m_view->load(QUrl(QStringLiteral("qrc:/qt/qml/Zavelo/App/WindowContent.qml")),
                          m_entry->windowProperties())) {
            qWarning().noquote() << m_view->warnings().join(u'\n');
            return false;
        }
        m_entry->contentAppeared();
        return true;
    }

    /// Restored as ann into the ready phase, the avatar's read over, the splash gone and the greeting that the
    /// restore started ended by the first home load.
    bool startSignedIn()
    {
        m_fixture->saveAccount();
        m_fixture->storeSignedInToken();
        if (!start())
            return false;
        const bool ready = QTest::qWaitFor([this] {
            return model().phase() == Phase::ready && !m_entry->root().showsSplash() && m_fixture->screens.browse
                && m_fixture->screens.browse->avatarWrites > 0;
        });
        if (!ready)
            return false;
        m_fixture->screens.browse->fakeHome()->finishLoad();
        return QTest::qWaitFor([this] {
            return !model().greeting()->hasGreeting() && !shown("greetingOverlay")
                && !shown("launchSplash");
        });
    }

    /// Restored as ann into the ready phase with the application's own browse model, whose first home load
    /// ends the greeting, and its sidebar on screen.
    bool startSignedInWithBrowsing()
    {
        m_fixture->saveAccount();
        m_fixture->storeSignedInToken();
        if (!start(false, true))
            return false;
        return QTest::qWaitFor(
            [this] {
                return model().phase() == Phase::ready && !m_entry->root().showsSplash()
                    && !model().greeting()->hasGreeting() && !shown("greetingOverlay")
                    && !shown("launchSplash") && find("sidebar");
            },
            15'000);
    }

    AppModel &model()
    {
        return m_entry->model();
    }

    QQuickItem *find(const char *name)
    {
        return m_view->find(QString::fromLatin1(name));
    }

    /// Whether an item of that name is on show; one that is released is not.
    bool shown(const char *name)
    {
        return m_view->findShown(QString::fromLatin1(name)) != nullptr;
    }

    /// Qt Quick's software renderer repaints only what it saw change, and an item that faded out can stay in a
    /// grab of the window: the picture is taken after a full repaint.
    void screenshot(const QString &test, const QString &state)
    {
        const QSize size = m_view->window().size();
        m_view->window().resize(size + QSize(1, 1));
        m_view->waitForFrame();
        m_view->window().resize(size);
        m_view->screenshot(test, state);
    }

    /// Popups are not items: found among the objects of the window's items. The roots are made by a repeater,
    /// whose items have no object parent, so the search walks the item tree.
    QObject *findPopup(const QString &name)
    {
        QList<QQuickItem *> pending = m_view->window().contentItem()->childItems();
        while (!pending.isEmpty()) {
            QQuickItem *item = pending.takeFirst();
            if (auto *popup = item->findChild<QObject *>(name, Qt::FindDirectChildrenOnly))
                return popup;
            pending.append(item->childItems());
        }
        return nullptr;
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
        m_quits = 0;
    }

    void cleanup()
    {
        if (m_entry && model().livePlayback())
            QVERIFY(finishes(model().player().closeLivePlayer(0, true)));
        // The signed-in window's refresh waits for today's picks as well; a request still in flight when the
        // application goes is cut off mid-way, which is not what these tests are about.
        if (const auto *browse = m_entry ? qobject_cast<BrowseModel *>(model().library()) : nullptr)
            (void)QTest::qWaitFor(
                [browse] {
                    return !browse->isRefreshing() && !browse->homeModel()->isReloading();
                },
                10'000);
        m_view.reset();
        m_entry.reset();
        m_fixture.reset();
    }

    void theSplashWaitsForItsEntranceAndTheRestore_data()
    {
        QTest::addColumn<bool>("slowRestore");
        QTest::newRow("a restore faster than the entrance") << false;
        QTest::newRow("a restore slower than the entrance") << true;
    }
    void theSplashWaitsForItsEntranceAndTheRestore()
    {
        QFETCH(bool, slowRestore);
        if (slowRestore) {
            m_fixture->saveAccount();
            m_fixture->storeSignedInToken();
            m_fixture->server->setDelay(QStringLiteral("/Users/Me"), std::chrono::milliseconds(4000));
        }
        QVERIFY(start());
        QPointer<QQuickItem> splash = find("launchSplash");
        QVERIFY(splash);
        QSignalSpy entranceEnded(splash, SIGNAL(finished()));
        QVERIFY(splash->isVisible());
        QVERIFY(!find("messagePanelTitle"));
        if (!slowRestore) {
            QTRY_COMPARE(model().phase(), Phase::signedOut);
            // The phase has left restoring; the splash still plays its entrance.
            if (entranceEnded.isEmpty())
                QVERIFY(m_entry->root().showsSplash());
        } else {
            QVERIFY(entranceEnded.wait(5000));
            QCOMPARE(model().phase(), Phase::restoring);
            QVERIFY(m_entry->root().showsSplash());
            QVERIFY(splash->isVisible());
            screenshot(QStringLiteral("rootview"), QStringLiteral("splash"));
        }
        QTRY_VERIFY_WITH_TIMEOUT(!m_entry->root().showsSplash(), 10000);
        QCOMPARE(entranceEnded.size(), 1);
        QCOMPARE(model().phase(), slowRestore ? Phase::ready : Phase::signedOut);
        // Shown once a start, the splash is released once it has faded out.
        QTRY_VERIFY(!splash);
        verifyNoWarnings();
    }

    void signedOutShowsTheSignInScreen()
    {
        QVERIFY(start(true));
        QTRY_COMPARE(model().phase(), Phase::signedOut);
        QTRY_VERIFY_WITH_TIMEOUT(!m_entry->root().showsSplash(), 10000);
        QTRY_VERIFY(find("getStartedButton") && find("getStartedButton")->isVisible());
        screenshot(QStringLiteral("rootview"), QStringLiteral("signin-welcome"));
        m_view->click(find("getStartedButton"));
        QTRY_VERIFY(find("addressField") && find("addressField")->isVisible());
        screenshot(QStringLiteral("rootview"), QStringLiteral("signin-address"));
        verifyNoWarnings();
    }

    void theOfflinePanelAsksBeforeSigningOut()
    {
        // A saved server that refuses every connection: the restore finds it unreachable.
        m_fixture->saveAccount();
        m_fixture->defaults->set(QStringLiteral("serverURL"), QStringLiteral("http://127.0.0.1:1"));
        m_fixture->storeSignedInToken();
        QVERIFY(start());
        QTRY_COMPARE(model().phase(), Phase::offline);
        QTRY_VERIFY(find("messagePanelTitle") && find("messagePanelTitle")->isVisible());
        QTRY_VERIFY(!shown("launchSplash"));
        QCOMPARE(find("messagePanelTitle")->property("text").toString(), model().offlineMessage());
        QVERIFY(find("messagePanelDetail")->property("text").toString().contains(QStringLiteral("this computer")));
        QCOMPARE(find("messagePanelAction")->property("title").toString(), QStringLiteral("Try Again"));
        QCOMPARE(find("messagePanelSecondary")->property("title").toString(), QStringLiteral("Sign Out"));
        QVERIFY(find("messagePanelSecondary")->property("destructive").toBool());
        screenshot(QStringLiteral("rootview"), QStringLiteral("offline-panel"));

        // "Cancel" closes the question and clears the prompt; nothing else happens.
        m_view->click(find("messagePanelSecondary"));
        QTRY_VERIFY(m_entry->root().signOutPromptShown());
        QTRY_VERIFY(find("cancelSignOutButton") && find("cancelSignOutButton")->isVisible());
        QCOMPARE(find("signOutQuestion")->property("text").toString(), QStringLiteral("Sign out?"));
        QVERIFY(!find("signOutMessage")->property("text").toString().isEmpty());
        screenshot(QStringLiteral("rootview"), QStringLiteral("sign-out-dialog"));
        m_view->click(find("cancelSignOutButton"));
        QTRY_VERIFY(!m_entry->root().signOutPromptShown());
        QTRY_VERIFY(!find("cancelSignOutButton") || !find("cancelSignOutButton")->isVisible());
        QCOMPARE(model().phase(), Phase::offline);

        // "Sign Out" in the question signs out.
        m_view->click(find("messagePanelSecondary"));
        QTRY_VERIFY(find("confirmSignOutButton") && find("confirmSignOutButton")->isVisible());
        m_view->click(find("confirmSignOutButton"));
        QTRY_COMPARE(model().phase(), Phase::signedOut);
        QVERIFY(!m_entry->root().signOutPromptShown());
        verifyNoWarnings();
    }

    void theSignOutQuestionIsMadeWhenAskedAndLeadsToTheSignInScreen()
    {
        // The application's own sign-in screen, over a saved server that refuses every connection.
        m_fixture->saveAccount();
        m_fixture->defaults->set(QStringLiteral("serverURL"), QStringLiteral("http://127.0.0.1:1"));
        m_fixture->storeSignedInToken();
        QVERIFY(start(true));
        QTRY_VERIFY(find("messagePanelSecondary") && find("messagePanelSecondary")->isVisible());
        QTRY_VERIFY(!shown("launchSplash"));
        // Neither the question nor the sign-in screen is made before it is wanted.
        QVERIFY(!findPopup(QStringLiteral("signOutDialog")));
        QVERIFY(!find("signInScreen"));

        // Asked from the keyboard, the question takes the focus and Escape closes it; asked again, it is the same
        // question. (The focus it gives back is the application window's: see the end-to-end start-up tests.)
        auto *signOut = find("messagePanelSecondary");
        QPointer<QObject> question;
        for (int round = 0; round < 2; ++round) {
            signOut->forceActiveFocus(Qt::TabFocusReason);
            QTRY_VERIFY(signOut->hasActiveFocus());
            m_view->keyClick(Qt::Key_Space);
            QTRY_VERIFY(find("cancelSignOutButton") && find("cancelSignOutButton")->hasActiveFocus());
            if (round == 0)
                question = findPopup(QStringLiteral("signOutDialog"));
            QVERIFY(question);
            QCOMPARE(findPopup(QStringLiteral("signOutDialog")), question.data());
            m_view->keyClick(Qt::Key_Escape);
            QTRY_VERIFY(!m_entry->root().signOutPromptShown());
            QTRY_VERIFY(!find("cancelSignOutButton") || !find("cancelSignOutButton")->isVisible());
        }

        // Signing out in it leads to the sign-in screen.
        signOut->forceActiveFocus(Qt::TabFocusReason);
        QTRY_VERIFY(signOut->hasActiveFocus());
        m_view->keyClick(Qt::Key_Space);
        QTRY_VERIFY(find("confirmSignOutButton") && find("confirmSignOutButton")->isVisible());
        m_view->click(find("confirmSignOutButton"));
        QTRY_COMPARE(model().phase(), Phase::signedOut);
        QTRY_VERIFY(find("signInScreen") && find("signInScreen")->isVisible());
        QVERIFY(!find("messagePanelSecondary") || !find("messagePanelSecondary")->isVisible());
        screenshot(QStringLiteral("rootview"), QStringLiteral("signed-out-from-offline"));
        verifyNoWarnings();
    }

    void theSignOutQuestionFitsTheWindow_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<ui::TextSize>("textSize");
        QTest::addColumn<QString>("state");
        QTest::newRow("smallest window") << QSize(640, 400) << ui::TextSize::Large << QStringLiteral("small");
        QTest::newRow("smallest window, largest text")
            << QSize(640, 400) << ui::TextSize::Accessibility5 << QStringLiteral("small-largest-text");
        QTest::newRow("full size") << QSize(1116, 744) << ui::TextSize::Large << QStringLiteral("full");
        QTest::newRow("full size, largest text")
            << QSize(1116, 744) << ui::TextSize::Accessibility5 << QStringLiteral("full-largest-text");
    }
    void theSignOutQuestionFitsTheWindow()
    {
        QFETCH(QSize, size);
        QFETCH(ui::TextSize, textSize);
        QFETCH(QString, state);
        m_fixture->saveAccount();
        m_fixture->defaults->set(QStringLiteral("serverURL"), QStringLiteral("http://127.0.0.1:1"));
        m_fixture->storeSignedInToken();
        QVERIFY(start());
        QTRY_COMPARE(model().phase(), Phase::offline);
        QTRY_VERIFY(!shown("launchSplash"));
        auto &window = m_view->window();
        window.resize(size);
        window.contentItem()->childItems().constFirst()->setSize(size);
        ui::ZaveloEnvironment::of(window.contentItem())->setTextSize(textSize);
        QTRY_COMPARE(window.size(), size);

        m_view->click(find("messagePanelSecondary"));
        QTRY_VERIFY(find("cancelSignOutButton") && find("cancelSignOutButton")->isVisible());
        auto *cancel = find("cancelSignOutButton");
        QTRY_VERIFY(cancel->hasActiveFocus());
        const auto inWindow = [](QQuickItem *item) {
            return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        };
        const QRectF shown(QPointF(0, 0), QSizeF(size));
        const QRectF question = inWindow(find("signOutQuestion"));
        // Never wider than the window, with a margin on either side.
        const double margin = ui::ZaveloTheme::desktop().screenHorizontal;
        QVERIFY2(question.left() >= margin && question.right() <= size.width() - margin,
                 qPrintable(QStringLiteral("question at %1..%2").arg(question.left()).arg(question.right())));
        // Both buttons inside the panel's width and in view, the one that has the keyboard among them.
        for (const char *name : {"confirmSignOutButton", "cancelSignOutButton"}) {
            const QRectF button = inWindow(find(name));
            QVERIFY2(button.left() >= question.left() - 0.5 && button.right() <= question.right() + 0.5, name);
            QVERIFY2(
                shown.contains(button),
                qPrintable(
                    QStringLiteral("%1 at %2..%3").arg(QLatin1String(name)).arg(button.top()).arg(button.bottom())));
        }
        // Words taller than the room left above the buttons scroll, so that all of them can still be read.
        auto *scroll = find("signOutScroll");
        QVERIFY(scroll);
        QVERIFY(shown.contains(inWindow(scroll)));
        if (scroll->property("contentHeight").toDouble() > scroll->height())
            QVERIFY(scroll->property("interactive").toBool());
        // The dim below is the theme's.
        const auto canvas = ui::ZaveloTheme::desktop().canvas;
        auto *dim = find("signOutDim");
        QVERIFY(dim);
        QCOMPARE(dim->property("color").value<QColor>(),
                 QColor::fromRgbF(canvas.redF(),
                                  canvas.greenF(),
                                  canvas.blueF(),
                                  float(ui::ZaveloTheme::desktop().cardDimOpacity)));
        screenshot(QStringLiteral("rootview"), QStringLiteral("sign-out-dialog-") + state);
        verifyNoWarnings();
    }

    void theOfflineDownloadsPhaseShowsTheDownloadsWithTheBanner()
    {
        m_fixture->saveAccount();
        m_fixture->defaults->set(QStringLiteral("serverURL"), QStringLiteral("http://127.0.0.1:1"));
        m_fixture->storeSignedInToken();
        QVERIFY(start(false, false, true));
        QTRY_COMPARE(model().phase(), Phase::offline);
        QTRY_VERIFY(!shown("launchSplash"));
        // Where a restore that finds downloads on the device leaves the window.
        model().session().setPhase(Phase::offlineDownloads);
        QTRY_VERIFY(find("offlineNoticeMessage") && find("offlineNoticeMessage")->isVisible());
        QVERIFY(!find("messagePanelTitle") || !find("messagePanelTitle")->isVisible());
        QVERIFY(find("emptyTitle") && find("emptyTitle")->isVisible());
        screenshot(QStringLiteral("rootview"), QStringLiteral("offline-downloads"));

        // The banner's "Sign Out" asks first, as the offline panel's does.
        m_view->click(find("offlineSignOut"));
        QTRY_VERIFY(m_entry->root().signOutPromptShown());
        QTRY_VERIFY(find("cancelSignOutButton") && find("cancelSignOutButton")->isVisible());
        m_view->click(find("cancelSignOutButton"));
        QTRY_VERIFY(!m_entry->root().signOutPromptShown());
        QCOMPARE(model().phase(), Phase::offlineDownloads);
        verifyNoWarnings();
    }

    void aRejectedTokenSignsTheWindowOutOnce()
    {
        QVERIFY(startSignedInWithBrowsing());
        QVERIFY(find("sidebar"));
        int signOuts = 0;
        connect(&model(), &AppModel::phaseChanged, this, [&] {
            if (model().phase() == Phase::signedOut)
                ++signOuts;
        });
        m_fixture->server->revokeToken(model().session().client()->accessToken().value_or(QString()));
        std::ignore = model().player().play(catalogid::arrival, PlaybackStartMode::resume);
        QTRY_COMPARE(model().phase(), Phase::signedOut);
        // The browsing content and its sidebar go with the session.
        QTRY_VERIFY(!find("sidebar"));
        QTest::qWait(200);
        QCOMPARE(signOuts, 1);
        verifyNoWarnings();
    }

    void aRejectedProgressReportSignsTheWindowOutOnce()
    {
        // The fake server streams no media: the title plays from a downloaded copy, reporting to the server.
        TestMedia media;
        QVERIFY(media.make());
        const auto record = m_fixture->addDownload(movie(catalogid::arrival));
        const auto file = DownloadIndex(m_fixture->downloadsRoot()).itemFile(record.item.id, record.fileName);
        QVERIFY(file && QFile::remove(*file) && QFile::copy(media.mp4(), *file));
        QVERIFY(startSignedIn());
        int signOuts = 0;
        connect(&model(), &AppModel::phaseChanged, this, [&] {
            if (model().phase() == Phase::signedOut)
                ++signOuts;
        });
        QCOMPARE(awaitTask(model().player().play(catalogid::arrival, PlaybackStartMode::beginning)),
                 std::optional(PlayOutcome::started));
        QTRY_VERIFY(find("playerLayer") && find("playerLayer")->isVisible());
        // Playing: the start report went out, and the progress reports follow on the model's clock.
        const auto started = [this] {
            for (const auto &report : m_fixture->server->playbackReports()) {
                if (report.endpoint == QStringLiteral("/Sessions/Playing"))
                    return true;
            }
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(started(), 15'000);

        m_fixture->server->forceResponse(QStringLiteral("/Sessions/Playing/Progress"), 401);
        m_fixture->clock->advance(PlaybackSession::progressInterval);
        QTRY_COMPARE(model().phase(), Phase::signedOut);
        // The player goes with the session, and the window shows the sign-in screen.
        QTRY_VERIFY(!find("playerLayer"));
        QTRY_VERIFY(!model().playback());
        QTest::qWait(200);
        QCOMPARE(signOuts, 1);
        verifyNoWarnings();
    }

    void theTitleRowWaitsForTheSignedInContent()
    {
        m_fixture->saveAccount();
        m_fixture->storeSignedInToken();
        QVERIFY(start());
        auto *row = find("toolbarRow");
        auto *splash = find("launchSplash");
        QVERIFY(row && splash);
        QSignalSpy entranceEnded(splash, SIGNAL(finished()));
        QVERIFY(m_entry->root().showsSplash());
        QVERIFY(!row->isVisible());
        const auto clickToggle = [this] {
            auto *toggle = find("dev.brellum.zavelo.sidebar.button");
            QVERIFY(toggle);
            const QPointF at = toggle->mapToScene(QPointF(toggle->width() / 2, toggle->height() / 2));
            QTest::mouseClick(&m_view->window(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
        };

        // The restore is over before the splash's entrance: the window is ready under the splash, and the row
        // still shows nothing over it.
        QTRY_COMPARE(model().phase(), Phase::ready);
        QVERIFY(find("dev.brellum.zavelo.sidebar.button"));
        if (entranceEnded.isEmpty()) {
            QVERIFY(m_entry->root().showsSplash());
            QVERIFY(!row->isVisible());
            screenshot(QStringLiteral("rootview"), QStringLiteral("splash-ready"));
            clickToggle();
            QVERIFY(!m_entry->sidebarHidden().hidden());
        } else {
            qWarning("The splash's entrance ended before the restore; its state under the splash was not seen");
        }

        // Then a greeting, until the home load it waits for ends it.
        QTRY_VERIFY_WITH_TIMEOUT(!m_entry->root().showsSplash(), 10'000);
        model().greeting()->greet(QStringLiteral("ann"), m_fixture->screens.browse->fakeHome());
        QTRY_VERIFY(shown("greetingOverlay"));
        QTRY_VERIFY(!row->isVisible());
        screenshot(QStringLiteral("rootview"), QStringLiteral("greeting"));
        clickToggle();
        QVERIFY(!m_entry->sidebarHidden().hidden());

        // With the content, the toggle comes and works.
        m_fixture->screens.browse->fakeHome()->finishLoad();
        QTRY_VERIFY(!model().greeting()->hasGreeting());
        QTRY_VERIFY(row->isVisible());
        QVERIFY(find("dev.brellum.zavelo.sidebar.button")->isVisible());
        clickToggle();
        QVERIFY(m_entry->sidebarHidden().hidden());
        verifyNoWarnings();
    }

    void theGreetingHoldsTheContentBelow()
    {
        QVERIFY(startSignedInWithBrowsing());
        auto *content = find("phaseContent");
        auto *rows = find("sidebarRows");
        QVERIFY(content && rows);
        // A greeting without a home load to end it: the test ends it.
        model().greeting()->greet(QStringLiteral("ann"), nullptr);
        QTRY_VERIFY(shown("greetingOverlay"));
        QVERIFY(!content->isEnabled());
        // The sidebar is visible but the keyboard cannot reach it, nor the title row, which waits for the content.
        auto *toggle = find("dev.brellum.zavelo.sidebar.button");
        for (int tab = 0; tab < 4; ++tab) {
            m_view->keyClick(Qt::Key_Tab);
            QVERIFY(!rows->hasActiveFocus());
            QVERIFY(!toggle->hasActiveFocus());
        }
        model().greeting()->reset();
        QTRY_VERIFY(content->isEnabled());
        QTRY_VERIFY(!shown("greetingOverlay"));
        // Once the greeting is gone the title row's toggle comes first, and the sidebar right after it, before the
        // page.
        QTRY_VERIFY(toggle->isVisible());
        m_view->keyClick(Qt::Key_Tab);
        QTRY_VERIFY(toggle->hasActiveFocus());
        m_view->keyClick(Qt::Key_Tab);
        QTRY_VERIFY(rows->hasActiveFocus());
        verifyNoWarnings();
    }

    void theSidebarShortcutHidesAndShowsTheSidebar()
    {
        QVERIFY(startSignedInWithBrowsing());
        auto *sidebar = find("sidebar");
        auto *toggle = find("dev.brellum.zavelo.sidebar.button");
        QVERIFY(sidebar && toggle);
        QCOMPARE(toggle->property("label").toString(), QStringLiteral("Hide Sidebar"));
        QTRY_VERIFY(sidebar->width() > 0);
        screenshot(QStringLiteral("rootview"), QStringLiteral("sidebar-shown"));

        m_view->keyClick(Qt::Key_F9);
        QVERIFY(m_entry->sidebarHidden().hidden());
        QTRY_COMPARE(sidebar->width(), 0.0);
        toggle = find("dev.brellum.zavelo.sidebar.button");
        QCOMPARE(toggle->property("label").toString(), QStringLiteral("Show Sidebar"));
        screenshot(QStringLiteral("rootview"), QStringLiteral("sidebar-hidden"));

        // The toolbar's own toggle brings it back.
        m_view->click(toggle);
        QVERIFY(!m_entry->sidebarHidden().hidden());
        QTRY_VERIFY(sidebar->width() > 0);
        verifyNoWarnings();
    }

    void theToggleKeepsTheKeyboardFocusAsItHidesAndShowsTheSidebar()
    {
        QVERIFY(startSignedInWithBrowsing());
        auto *sidebar = find("sidebar");
        QVERIFY(sidebar);
        const auto toggle = [this] {
            return find("dev.brellum.zavelo.sidebar.button");
        };
        for (int tab = 0; tab < 4 && !toggle()->hasActiveFocus(); ++tab)
            m_view->keyClick(Qt::Key_Tab);
        QVERIFY(toggle()->hasActiveFocus());

        m_view->keyClick(Qt::Key_Space);
        QVERIFY(m_entry->sidebarHidden().hidden());
        QTRY_COMPARE(sidebar->width(), 0.0);
        QCOMPARE(toggle()->property("label").toString(), QStringLiteral("Show Sidebar"));
        QVERIFY(toggle()->hasActiveFocus());

        // The second press reaches the same toggle, which still shows its ring.
        m_view->keyClick(Qt::Key_Space);
        QVERIFY(!m_entry->sidebarHidden().hidden());
        QTRY_VERIFY(sidebar->width() > 0);
        QCOMPARE(toggle()->property("label").toString(), QStringLiteral("Hide Sidebar"));
        QVERIFY(toggle()->hasActiveFocus());
        QVERIFY(toggle()->property("visualFocus").toBool());
        screenshot(QStringLiteral("rootview"), QStringLiteral("toggle-focused-after-two-spaces"));
        verifyNoWarnings();
    }

    void reloadHomeReachesTheBrowseModel()
    {
        QVERIFY(startSignedIn());
        const int before = m_fixture->screens.browse->idleRefreshes;
        m_view->keyClick(Qt::Key_R, Qt::ControlModifier);
        QTRY_COMPARE(m_fixture->screens.browse->idleRefreshes, before + 1);
        verifyNoWarnings();
    }

    // Home holds what it shows: the splash and the greeting are released once they have faded out, the title
    // row's blurred band is made only while content lies under the row, and the account sheet and the alerts are
    // made as they open and released once they have closed.
    void homeHoldsOnlyWhatItShows_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("opened");
        // How wide it opens in the window: as wide as it may be.
        QTest::addColumn<qreal>("width");
        QTest::newRow("the launch splash") << QStringLiteral("launchSplash") << QString() << 0.0;
        QTest::newRow("the greeting") << QStringLiteral("greetingOverlay") << QString() << 0.0;
        QTest::newRow("the title row's blurred band") << QStringLiteral("titleRowBlurBand") << QString() << 0.0;
        QTest::newRow("the alert about a title that cannot be downloaded")
            << QStringLiteral("unsupportedDownloadDialog") << QString() << 0.0;
        QTest::newRow("the account sheet") << QStringLiteral("accountSheet") << QStringLiteral("sheet") << 680.0;
        QTest::newRow("a notice") << QStringLiteral("rootNotice") << QStringLiteral("notice") << 420.0;
    }
    void homeHoldsOnlyWhatItShows()
    {
        QFETCH(QString, name);
        QFETCH(QString, opened);
        QFETCH(qreal, width);
        QVERIFY(startSignedInWithBrowsing());
        const auto held = [&] {
            return m_view->find(name) || findPopup(name);
        };
        QTRY_VERIFY(!held());
        if (!opened.isEmpty()) {
            auto *browse = qobject_cast<BrowseModel *>(model().library());
            QVERIFY(browse);
            if (opened == QStringLiteral("sheet"))
                browse->navigator().setAccountShown(true);
            else
                browse->notices().showText(QStringLiteral("The list could not be loaded."), {});
            QTRY_VERIFY(findPopup(name) && findPopup(name)->property("opened").toBool());
            QCOMPARE(findPopup(name)->property("width").toReal(), width);
            screenshot(QStringLiteral("rootview"), QStringLiteral("opened-") + name);
            m_view->keyClick(Qt::Key_Escape);
            QTRY_VERIFY(!held());
        }
        verifyNoWarnings();
    }

    void quitActsOverASheetOrAnAlert_data()
    {
        QTest::addColumn<QString>("over");
        QTest::newRow("the account sheet") << QStringLiteral("accountSheet");
        QTest::newRow("a notice") << QStringLiteral("rootNotice");
        QTest::newRow("the sign-out question") << QStringLiteral("signOutDialog");
    }
    void quitActsOverASheetOrAnAlert()
    {
        QFETCH(QString, over);
        if (over == QStringLiteral("signOutDialog")) {
            // A saved server that refuses every connection: the offline panel offers to sign out.
            m_fixture->saveAccount();
            m_fixture->defaults->set(QStringLiteral("serverURL"), QStringLiteral("http://127.0.0.1:1"));
            m_fixture->storeSignedInToken();
            QVERIFY(start());
            QTRY_VERIFY(find("messagePanelSecondary") && find("messagePanelSecondary")->isVisible());
            m_view->click(find("messagePanelSecondary"));
            QTRY_VERIFY(find("cancelSignOutButton") && find("cancelSignOutButton")->isVisible());
        } else {
            QVERIFY(startSignedInWithBrowsing());
            auto *browse = qobject_cast<BrowseModel *>(model().library());
            QVERIFY(browse);
            if (over == QStringLiteral("accountSheet"))
                browse->navigator().setAccountShown(true);
            else
                browse->notices().showText(QStringLiteral("The list could not be loaded."), {});
        }
        QObject *popup = findPopup(over);
        QVERIFY(popup);
        QTRY_VERIFY(popup->property("opened").toBool());
        screenshot(QStringLiteral("rootview"), QStringLiteral("quit-over-") + over);

        m_view->keyClick(Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(m_quits, 1);
        verifyNoWarnings();
    }

    void thePlayerBackingFollowsTheTheme()
    {
        QVERIFY(startSignedIn());
        Channel channel;
        channel.id = liveid::newsChannel;
        channel.name = QStringLiteral("Zavelo News");
        model().player().playLive(channel, LiveOrigin::liveTV);
        QTRY_VERIFY(find("livePlayerLayer") && find("livePlayerLayer")->isVisible());
        auto *backing = find("playerBacking");
        QVERIFY(backing);
        QCOMPARE(backing->property("color").value<QColor>(), ui::ZaveloTheme::desktop().playerBacking);

        auto theme = ui::ZaveloTheme::desktop();
        theme.playerBacking = QColor(0x20, 0x10, 0x30);
        ui::ZaveloEnvironment::of(m_view->window().contentItem())->setTheme(theme);
        QTRY_COMPARE(backing->property("color").value<QColor>(), QColor(0x20, 0x10, 0x30));
        verifyNoWarnings();
    }

    void theWindowUnderThePlayerIsNotDrawnWhileItPlays()
    {
        QVERIFY(startSignedIn());
        const QList<const char *> covered{"windowBackground", "canvas", "phaseLayers"};
        for (const char *name : covered)
            QVERIFY2(find(name) && find(name)->isVisible(), name);
        Channel channel;
        channel.id = liveid::newsChannel;
        channel.name = QStringLiteral("Zavelo News");
        model().player().playLive(channel, LiveOrigin::liveTV);
        QTRY_VERIFY(find("livePlayerLayer") && find("livePlayerLayer")->isVisible());
        for (const char *name : covered)
            QVERIFY2(!find(name)->isVisible(), name);
        // The player lies against the window's left and bottom edges: its picture goes straight into the window,
        // not through a copy drawn again as a quad.
        QTRY_VERIFY(find("playerVideo") && find("playerVideo")->property("drawsBeneath").toBool());
        screenshot(QStringLiteral("rootview"), QStringLiteral("player-covers-window"));

        QVERIFY(finishes(model().player().closeLivePlayer(0, true)));
        QTRY_VERIFY(!find("livePlayerLayer"));
        for (const char *name : covered)
            QVERIFY2(find(name)->isVisible(), name);
        verifyNoWarnings();
    }

    void theWindowTitleNamesWhatThePlayerShows()
    {
        QVERIFY(startSignedInWithBrowsing());
        const WindowToolbar &toolbar = *m_entry->chrome().toolbar();
        QTRY_COMPARE(toolbar.windowTitle(), QStringLiteral("Home"));
        Channel channel;
        channel.id = liveid::newsChannel;
        channel.name = QStringLiteral("Zavelo News");
        model().player().playLive(channel, LiveOrigin::liveTV);
        QTRY_VERIFY(find("livePlayerLayer") && find("livePlayerLayer")->isVisible());
        QCOMPARE(toolbar.windowTitle(), QStringLiteral("Zavelo News"));

        QVERIFY(finishes(model().player().closeLivePlayer(0, true)));
        QTRY_VERIFY(!find("livePlayerLayer"));
        QCOMPARE(toolbar.windowTitle(), QStringLiteral("Home"));
        verifyNoWarnings();
    }

    void backClosesThePlayerThroughItsInstalledClose_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Ctrl+[") << int(Qt::Key_BracketLeft) << int(Qt::ControlModifier);
        QTest::newRow("the desktop's Back, Alt+Left") << int(Qt::Key_Left) << int(Qt::AltModifier);
    }
    void backClosesThePlayerThroughItsInstalledClose()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QVERIFY(startSignedIn());
        Channel channel;
        channel.id = liveid::newsChannel;
        channel.name = QStringLiteral("Zavelo News");
        model().player().playLive(channel, LiveOrigin::liveTV);
        QVERIFY(model().livePlayback());
        QTRY_VERIFY(find("livePlayerLayer") && find("livePlayerLayer")->isVisible());

        // What the live player screen installs when it comes on screen: a close of its own presentation.
        int closes = 0;
        const QPointer<AppModel> app(&model());
        const quint64 ticket = model().player().tickets().held() ? model().player().tickets().held()->serial : 0;
        model().playerMenuClose().install(std::make_shared<PlayerMenuClose>([&closes, app, ticket] {
            ++closes;
            if (app)
                std::ignore = app->player().closeLivePlayer(ticket, false);
        }));
        m_view->keyClick(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(closes, 1);
        QTRY_VERIFY(!model().livePlayback());
        QTRY_VERIFY(!find("livePlayerLayer"));
        QCOMPARE(m_fixture->screens.browse->backs, 0);
        // The stream's close runs to its end under its background task.
        QTRY_COMPARE(model().player().streamCloses().count(), 0);
        QTRY_VERIFY(m_fixture->backgroundTasks->heldTasks().isEmpty());
        verifyNoWarnings();
    }
};

ZAVELO_PLAYER_TEST_MAIN(RootViewTest)

} // namespace tst_rootview

#include "tst_rootview.moc"
