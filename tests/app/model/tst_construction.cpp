// The application model as its constructor leaves it: the state it starts in, the screen models it builds and
// wires, the saved local server, the device languages and the reaction to settings changes.

#include "platform/stores/FileLocalNetworkAskedStore.h"
#include "tests/app/model/support/AppModelFixture.h"
#include "tests/app/model/support/ModelTest.h"
#include "tests/support/PlayerTestMain.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_construction
{

using namespace zavelo;
using namespace zavelo::test;

// Builds the application model from prepared defaults and languages and checks what it looks like
// straight afterwards and how its wiring reacts later. Saved values must be in the fixture before
// build, because the constructor acts on them. Later tests change settings or the phase through
// the built model and watch the browse model, the phase signal and the sign-out question. The last
// one destroys the model and calls a closure it had handed out.
class ConstructionTest : public ModelTest
{
    Q_OBJECT

private Q_SLOTS:
    void startsRestoringWithEveryScreenModelWired()
    {
        auto &model = m_fixture->build();
        QCOMPARE(model.phase(), AppModel::Phase::restoring);
        QCOMPARE(model.offlineMessage(), QStringLiteral("Can’t reach your Jellyfin server."));
        QVERIFY(!model.library());
        QVERIFY(!model.playback());
        QVERIFY(!model.session().client());
        // No client has been made yet, so the counter is at its starting value; making a client or
        // ending the session raises it.
        QCOMPARE(model.session().sessionCount(), qint64(0));

        const auto &screens = m_fixture->screens;
        QVERIFY(screens.signIn && screens.settings && screens.downloads);
        QCOMPARE(model.signIn(), screens.signIn.data());
        QCOMPARE(model.downloads(), screens.downloads.data());
        QVERIFY(model.downloadService());
        // The screen has to show the same service the model runs, not a second one, or its list
        // would not follow the model's downloads.
        QCOMPARE(screens.downloads->service, model.downloadService());
        QCOMPARE(screens.downloads->settings.data(), model.settings());
        QCOMPARE(screens.signIn->setup.address, QString());
        QCOMPARE(screens.signIn->setup.device, std::optional(SignInDevice::desktop));
        QVERIFY(!screens.signIn->setup.systemAsksForLocalNetwork);
        QCOMPARE(screens.signIn->setup.quickConnectPollInterval, Duration::seconds(2));
        // The settings are loaded once, whoever asks.
        QTRY_COMPARE(screens.settings->storeReads, 1);
        // The network-path loop watches from the start.
        QCOMPARE(m_fixture->paths->monitorsMade, 1);
        // The stream of paths is open while the model lives and is let go when the model is
        // destroyed.
        QVERIFY(m_fixture->paths->paths);
    }

    void marksTheLocalNetworkAskedForASavedLocalServer_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<bool>("asked");
        QTest::newRow("private IPv4 address") << QStringLiteral("http://192.168.1.20:8096") << true;
        // The mixed case is deliberate: Media.Local must match the .local ending as well.
        QTest::newRow("name ending in .local") << QStringLiteral("http://Media.Local:8096") << true;
        QTest::newRow("public host leaves it") << QStringLiteral("https://jellyfin.example.com") << false;
        // The last two rows yield no usable host. They must pass quietly through construction and
        // leave the mark unset.
        QTest::newRow("text that is no URL leaves it") << QStringLiteral("not a url") << false;
        QTest::newRow("URL without a host leaves it") << QStringLiteral("file:///srv/media") << false;
    }

    void marksTheLocalNetworkAskedForASavedLocalServer()
    {
        QFETCH(QString, saved);
        QFETCH(bool, asked);
        m_fixture->defaults->set(QStringLiteral("serverURL"), saved);
        m_fixture->build();
        // A missing key reads as false, so the rows that leave the mark alone need no stored value
        // to compare with.
        QCOMPARE(m_fixture->defaults->boolean(QStringLiteral("localNetworkAsked")).value_or(false), asked);
    }

    // A public server must not write false over an earlier true. The table above starts without a
    // stored answer and so cannot show this.
    void neverClearsAnEarlierAnswer()
    {
        m_fixture->defaults->set(QStringLiteral("serverURL"), QStringLiteral("https://jellyfin.example.com"));
        m_fixture->defaults->set(QStringLiteral("localNetworkAsked"), true);
        m_fixture->build();
        QCOMPARE(m_fixture->defaults->boolean(QStringLiteral("localNetworkAsked")), std::optional(true));
    }

    void givesEachKnownDeviceLanguageOnceInOrder_data()
    {
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QStringList>("codes");
        // Regions collapse to their language and the first appearance sets the place: en-US,
        // fr-FR, en-GB gives en, fr, and the second English tag adds nothing.
        QTest::newRow("regions of one language count once")
            << QStringList{QStringLiteral("en-US"), QStringLiteral("fr-FR"), QStringLiteral("en-GB")}
            << QStringList{QStringLiteral("en"), QStringLiteral("fr")};
        QTest::newRow("unknown tags are dropped")
            << QStringList{QStringLiteral("xx-YY"), QStringLiteral("de-DE"), QString()}
            << QStringList{QStringLiteral("de")};
        QTest::newRow("no languages") << QStringList{} << QStringList{};
    }

    void givesEachKnownDeviceLanguageOnceInOrder()
    {
        QFETCH(QStringList, preferred);
        QFETCH(QStringList, codes);
        // Set before build, so that the settings see these languages from the start.
        m_fixture->preferredLanguages = preferred;
        auto &model = m_fixture->build();
        QStringList found;
        for (const auto &code : model.settings()->deviceLanguages())
            found << code.identifier();
        QCOMPARE(found, codes);
    }

    void homeSettingsReachTheBrowseModelOnlyWhileSignedIn()
    {
        auto &model = m_fixture->build();
        auto *settings = m_fixture->screens.settings.data();
        // Signed out: nothing to tell.
        settings->changeHome(settings->home());
        // Before sign-in there is no browse model to receive the change, and the change must not
        // cause one to be built.
        QCOMPARE(m_fixture->screens.browseModelsBuilt, 0);

        const auto client = model.session().makeClient(m_fixture->server->url(), QStringLiteral("token"));
        model.buildSignedInModels(client);
        auto *browse = m_fixture->screens.browse.data();
        // A playback change comes first and must leave no entry. Comparing the whole list then
        // proves that only the home change was passed on, and just once.
        settings->changePlayback(settings->playback());
        settings->changeHome(settings->home());
        QCOMPARE(browse->settingsChanges, QList<SettingsChange>{SettingsChange::home});
    }

    void phaseSetterNotifiesOnlyOnAChangeButAlwaysTellsTheFlights()
    {
        auto &model = m_fixture->build();
        // The spy is attached after build, so it counts only the phase writes made below.
        QSignalSpy phases(&model, &AppModel::phaseChanged);
        model.session().setPhase(AppModel::Phase::offline);
        model.flights()->setSignOutPrompt(OfflineSignOutPrompt{true});
        // A repeated write: no second signal, and the question stays because the phase is still an
        // offline one.
        model.session().setPhase(AppModel::Phase::offline);
        QCOMPARE(phases.count(), 1);
        QVERIFY(model.flights()->signOutPrompt());
        model.session().setPhase(AppModel::Phase::offlineDownloads);
        QVERIFY(model.flights()->signOutPrompt());
        model.flights()->setSignOutPrompt(OfflineSignOutPrompt{true});
        // Leaving the offline phases drops the question, also through a write of the same value.
        model.session().setPhase(AppModel::Phase::signedOut);
        QVERIFY(!model.flights()->signOutPrompt());
        model.flights()->setSignOutPrompt(OfflineSignOutPrompt{true});
        // The phase does not change here, so no signal is sent, yet the question just set again
        // must go. Skipping the whole setter for an equal value would break this.
        model.session().setPhase(AppModel::Phase::signedOut);
        QVERIFY(!model.flights()->signOutPrompt());
        // Five writes, three changes: restoring to offline, to offlineDownloads, to signedOut. The
        // two repeats add none.
        QCOMPARE(phases.count(), 3);
    }

    void queriesHandedOutAnswerNothingOnceTheModelIsGone()
    {
        m_fixture->build();
        // The closure is copied out first, so it outlives the model. Called after the reset, it
        // must answer 0 without reaching into the destroyed object.
        auto sessionGeneration = m_fixture->screens.downloads->queries.sessionGeneration;
        m_fixture->model.reset();
        QCOMPARE(sessionGeneration(), qint64(0));
    }
};

ZAVELO_PLAYER_TEST_GUILESS_MAIN(ConstructionTest)

} // namespace tst_construction

#include "tst_construction.moc"
