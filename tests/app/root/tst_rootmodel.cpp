// What the root view shows for the application's state: the phase's content, the splash gate, the greeting that
// blocks the content, the offline panel's sign-out question and the signed-in window's, asked only with downloads on
// the device, the player layer, and the title-row entries each phase keeps.

#include "app/root/RootModel.h"
#include "downloads/Downloader.h"
#include "tests/app/model/support/AppModelFixture.h"
#include "tests/app/model/support/SignedInModel.h"
#include "tests/fakeserver/FakeCatalog.h"
#include "tests/support/PlayerTestMain.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_rootmodel
{

using namespace zavelo;
using namespace zavelo::test;
using Phase = AppModel::Phase;

// Two kinds of test: the functions in Root are checked by tables with plain values, and RootModel
// is checked on top of a real AppModel, whose phase, greeting and downloads the tests change
// directly.
class RootModelTest : public QObject
{
    Q_OBJECT

private:
    // Made anew for each test and each data row, so no phase, saved value or download carries
    // over.
    std::unique_ptr<AppModelFixture> m_fixture;

private Q_SLOTS:
    // If a check in here fails, Qt Test skips the test function, so the tests can rely on a
    // fixture that is set up.
    void init()
    {
        m_fixture = std::make_unique<AppModelFixture>();
        QVERIFY(m_fixture->setUp());
    }

    // Runs after the test function has returned, so a RootModel on its stack is destroyed before
    // the application model it refers to.
    void cleanup()
    {
        m_fixture.reset();
    }

    // The two flags say whether the model for the browsing content and the one for the downloads
    // exist. A phase whose model is missing falls back to the bare canvas instead of showing
    // content without a model.
    void eachPhaseShowsItsContentOnceItsModelExists_data()
    {
        QTest::addColumn<Phase>("phase");
        QTest::addColumn<bool>("library");
        QTest::addColumn<bool>("downloads");
        QTest::addColumn<Root::Content>("content");
        // Both models exist here and the answer is still the canvas: while restoring, the phase
        // alone decides.
        QTest::newRow("restoring: the splash covers the canvas")
            << Phase::restoring << true << true << Root::Content::canvas;
        QTest::newRow("signed out") << Phase::signedOut << false << false << Root::Content::signIn;
        QTest::newRow("offline") << Phase::offline << false << true << Root::Content::offlinePanel;
        QTest::newRow("offline downloads")
            << Phase::offlineDownloads << false << true << Root::Content::offlineDownloads;
        QTest::newRow("offline downloads before its model")
            << Phase::offlineDownloads << false << false << Root::Content::canvas;
        QTest::newRow("ready") << Phase::ready << true << false << Root::Content::browse;
        QTest::newRow("ready before the browse model") << Phase::ready << false << true << Root::Content::canvas;
    }
    void eachPhaseShowsItsContentOnceItsModelExists()
    {
        QFETCH(Phase, phase);
        QFETCH(bool, library);
        QFETCH(bool, downloads);
        QFETCH(Root::Content, content);
        QCOMPARE(Root::content(phase, library, downloads), content);
    }

    // The two flags can be true together, when a channel starts before the on-demand session has
    // finished closing. Live is then the layer to show.
    void liveWinsTheLayerAndFreezesTheLayout_data()
    {
        QTest::addColumn<bool>("live");
        QTest::addColumn<bool>("onDemand");
        QTest::addColumn<Root::Layer>("layer");
        QTest::newRow("no session") << false << false << Root::Layer::none;
        QTest::newRow("on demand") << false << true << Root::Layer::onDemand;
        QTest::newRow("live while on demand still closes") << true << true << Root::Layer::live;
    }
    void liveWinsTheLayerAndFreezesTheLayout()
    {
        QFETCH(bool, live);
        QFETCH(bool, onDemand);
        QFETCH(Root::Layer, layer);
        QCOMPARE(Root::layer(live, onDemand), layer);
    }

    // The splash goes when two things have happened, its entrance and the end of the restore. The
    // rows run them in both orders, so that neither is enough alone.
    void theSplashWaitsForItsEntranceAndTheRestore_data()
    {
        QTest::addColumn<bool>("restoreFirst");
        QTest::newRow("a fast restore waits for the entrance") << true;
        QTest::newRow("a slow restore keeps the splash up") << false;
    }
    void theSplashWaitsForItsEntranceAndTheRestore()
    {
        QFETCH(bool, restoreFirst);
        auto &model = m_fixture->build();
        RootModel root(model);
        QSignalSpy changed(&root, &RootModel::showsSplashChanged);
        QVERIFY(root.showsSplash());
        // The first of the two events. The splash has to stay up after it, whichever one it is.
        if (restoreFirst)
            model.session().setPhase(Phase::signedOut);
        else
            root.finishSplash();
        QVERIFY(root.showsSplash());
        // The other event, which completes the pair and takes the splash down.
        if (restoreFirst)
            root.finishSplash();
        else
            model.session().setPhase(Phase::signedOut);
        QVERIFY(!root.showsSplash());
        // At least one signal, because the number of signals is not fixed, only that the change is
        // announced.
        QVERIFY(changed.size() >= 1);
        QCOMPARE(root.content(), Root::Content::signIn);
    }

    void theGreetingBlocksTheContentBelow()
    {
        auto &model = m_fixture->build();
        // Builds the signed-in models without a sign-in, from a client that has no user id. This
        // has to come before greet(), which needs the home model of the browse model made here.
        model.buildSignedInModels(model.session().makeClient(m_fixture->server->url(), std::nullopt));
        model.session().setPhase(Phase::ready);
        RootModel root(model);
        QSignalSpy changed(&root, &RootModel::contentEnabledChanged);
        QVERIFY(root.contentEnabled());
        // The greeting blocks the content from this call until the home model has loaded.
        model.greeting()->greet(QStringLiteral("ann"), m_fixture->screens.browse->fakeHome());
        QVERIFY(!root.contentEnabled());
        m_fixture->screens.browse->fakeHome()->finishLoad();
        // The greeting does not end in the same moment as the load, so the content is awaited.
        QTRY_VERIFY(root.contentEnabled());
        // Two changes at least: once to blocked and once back to enabled.
        QVERIFY(changed.size() >= 2);
    }

    // Splash, greeting and bare canvas each hide the row on their own. The fourth argument is what
    // showsToolbar() has to return, so the last three rows each set one of the obstacles.
    void theToolbarRowComesWithTheContent_data()
    {
        QTest::addColumn<bool>("splash");
        QTest::addColumn<bool>("greeting");
        QTest::addColumn<Root::Content>("content");
        QTest::addColumn<bool>("shown");
        QTest::newRow("over the browsing content") << false << false << Root::Content::browse << true;
        QTest::newRow("over the sign-in screens") << false << false << Root::Content::signIn << true;
        QTest::newRow("not over the splash, ready already") << true << false << Root::Content::browse << false;
        QTest::newRow("not over the greeting") << false << true << Root::Content::browse << false;
        QTest::newRow("not over the bare canvas") << false << false << Root::Content::canvas << false;
    }
    void theToolbarRowComesWithTheContent()
    {
        QFETCH(bool, splash);
        QFETCH(bool, greeting);
        QFETCH(Root::Content, content);
        QFETCH(bool, shown);
        QCOMPARE(Root::showsToolbar(splash, greeting, content), shown);
    }

    // Here the obstacles overlap, and they are removed one at a time: the row may appear only when
    // the last one is gone.
    void theToolbarRowWaitsForTheSplashAndTheGreeting()
    {
        auto &model = m_fixture->build();
        RootModel root(model);
        QSignalSpy changed(&root, &RootModel::toolbarShownChanged);
        QVERIFY(!root.toolbarShown());
        // Restored before the splash's entrance has ended, and greeted.
        model.buildSignedInModels(model.session().makeClient(m_fixture->server->url(), std::nullopt));
        // The content is ready from here on, so what still hides the row is the splash and, after
        // the next line, the greeting as well.
        model.session().setPhase(Phase::ready);
        model.greeting()->greet(QStringLiteral("ann"), m_fixture->screens.browse->fakeHome());
        QVERIFY(!root.toolbarShown());
        root.finishSplash();
        // The splash is gone, but the greeting still waits for the home model.
        QVERIFY(!root.toolbarShown());
        m_fixture->screens.browse->fakeHome()->finishLoad();
        QTRY_VERIFY(root.toolbarShown());
        QVERIFY(!changed.isEmpty());
    }

    void theOfflineSignOutQuestionOpensAndCancels()
    {
        auto &model = m_fixture->build();
        model.session().setPhase(Phase::offline);
        RootModel root(model);
        QVERIFY(root.offlineDetail().contains(QStringLiteral("this computer")));
        // Created before the question is asked, so that the count at the end covers both its
        // opening and its closing.
        QSignalSpy prompt(&root, &RootModel::signOutPromptChanged);
        root.askSignOut();
        // Awaited, because the offline question need not be open yet when askSignOut() returns.
        QTRY_VERIFY(root.signOutPromptShown());
        QVERIFY(!root.signOutMessage().isEmpty());
        // "Cancel": the question goes and nothing else happens.
        root.dismissSignOutPrompt();
        QVERIFY(!root.signOutPromptShown());
        // Exactly two changes, one for opening and one for closing.
        QCOMPARE(prompt.size(), 2);
        QCOMPARE(model.phase(), Phase::offline);
    }

    void signingOutOfTheAccountAsksOnlyWithDownloadsOnTheDevice_data()
    {
        QTest::addColumn<bool>("downloads");
        QTest::newRow("a download on the device: the question says it stays") << true;
        QTest::newRow("nothing downloaded: signed out at once") << false;
    }
    // With a download the sign-out takes two steps, the question and its answer; without one,
    // requestSignOut() signs out directly. Both rows end signed out with the question closed.
    void signingOutOfTheAccountAsksOnlyWithDownloadsOnTheDevice()
    {
        QFETCH(bool, downloads);
        // Added before the model is built, so that the download is already there when the engine
        // looks over what is on the device.
        if (downloads)
            m_fixture->addDownload(movie(catalogid::arrival));
        AppModel *model = signedInModel(*m_fixture);
        QVERIFY(model);
        // The service comes as an interface; reconciled() and records() are called on the concrete
        // Downloader.
        auto *engine = dynamic_cast<Downloader *>(model->downloadService());
        QVERIFY(engine);
        // Whether to ask depends on the downloads, so the engine has to have finished looking them
        // over. Asked too early, the model could miss the download and sign out without the
        // question.
        QVERIFY(finishes(engine->reconciled()));
        RootModel root(*model);

        root.requestSignOut();
        if (downloads) {
            QVERIFY(root.signOutPromptShown());
            QCOMPARE(root.signOutMessage(), QStringLiteral("Downloads stay on this device."));
            // Nothing is left before the answer.
            QCOMPARE(model->phase(), Phase::ready);
            QVERIFY(!model->signingOut());
            // The answer is two calls: the sign-out starts first and then the question is closed.
            // Closing it must not cancel the sign-out under way.
            root.signOut();
            root.dismissSignOutPrompt();
        } else {
            QVERIFY(!root.signOutPromptShown());
        }
        QTRY_COMPARE(model->phase(), Phase::signedOut);
        QVERIFY(!root.signOutPromptShown());
        // The record outlives the sign-out, as the message promised: 1 before and 1 after.
        QCOMPARE(engine->records().size(), downloads ? 1 : 0);
    }

    // The model is told of two entries, one for a browsing tab and one for the offline downloads,
    // and each phase change drops those that the new phase does not show.
    void aPhaseChangeKeepsOnlyTheTitleRowEntriesItShows()
    {
        auto &model = m_fixture->build();
        RootModel root(model);
        const auto home = TitleRow::Stack::tab(Destination::home());
        model.titleRow().registerEntry(home, QUuid::createUuid(), {}, QStringLiteral("Home"));
        model.titleRow().registerEntry(TitleRow::Stack::offlineDownloads(),
                                       QUuid::createUuid(),
                                       {},
                                       QStringLiteral("Downloads"));
        // Ready shows the browsing tabs, so "Home" stays and the entry of the offline downloads
        // goes.
        model.session().setPhase(Phase::ready);
        QCOMPARE(model.titleRow().title(home), std::optional(QStringLiteral("Home")));
        QCOMPARE(model.titleRow().title(TitleRow::Stack::offlineDownloads()), std::nullopt);
        // The sign-in screens keep neither entry, so the row is empty.
        model.session().setPhase(Phase::signedOut);
        QVERIFY(model.titleRow().isEmpty());
    }
};

ZAVELO_PLAYER_TEST_GUILESS_MAIN(RootModelTest)

} // namespace tst_rootmodel

#include "tst_rootmodel.moc"
