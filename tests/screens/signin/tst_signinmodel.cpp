// The sign-in model's steps and resets: where it starts, going back, restarting, returning to the saved server,
// help topics and the server address it shows.

#include "screens/signin/SignInTexts.h"
#include "tests/screens/signin/support/SignInFixture.h"
#include "tests/support/TestMain.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_signinmodel
{

using namespace zavelo;
using namespace zavelo::test;

using ReturnReason = AbstractSignInModel::ReturnReason;

namespace
{

/// A model that found a server and shows the password step with typed credentials.
SignInModel &onPasswordStep(SignInFixture &fixture)
{
    // The model belongs to the fixture and is handed out by reference, so the fixture has to
    // outlive each use of it.
    auto &model = fixture.build({QStringLiteral("192.168.1.20")});
    std::ignore = model.submitAddress(fixture.script.factory());
    // The script answers only what has been asked, so this must follow submitAddress. The answer
    // names the server "Den" and moves the model on to the password step.
    fixture.script.answerCheck(QStringLiteral("Den"));
    model.setUsername(QStringLiteral("ann"));
    model.setPassword(QStringLiteral("secret"));
    return model;
}

} // namespace

// Drives a real SignInModel through its public calls while the fixture's script plays the server,
// so each answer comes exactly when the test gives it. A test builds its own fixture and model,
// moves to the step it needs, then compares the step and the values the model shows. Nothing
// carries over from one row to the next.
class SignInModelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsOnWelcomeOnlyWithoutAnAddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<SignInStep>("step");
        QTest::newRow("no address") << QString() << SignInStep::Welcome;
        QTest::newRow("an address") << QStringLiteral("den.local") << SignInStep::Address;
        // The address isn't trimmed before the choice: two spaces aren't empty, so the model opens
        // on the address step.
        QTest::newRow("only spaces still count as text") << QStringLiteral("  ") << SignInStep::Address;
    }

    void startsOnWelcomeOnlyWithoutAnAddress()
    {
        QFETCH(QString, address);
        QFETCH(SignInStep, step);
        SignInFixture fixture;
        QCOMPARE(fixture.build({address}).step(), step);
    }

    void picksTheDeviceOfThePlatformWhenNoneIsGiven_data()
    {
        QTest::addColumn<ZaveloPlatform>("platform");
        QTest::addColumn<SignInDevice>("device");
        QTest::newRow("desktop") << ZaveloPlatform::Desktop << SignInDevice::desktop;
        QTest::newRow("television") << ZaveloPlatform::Television << SignInDevice::television;
    }

    void picksTheDeviceOfThePlatformWhenNoneIsGiven()
    {
        QFETCH(ZaveloPlatform, platform);
        QFETCH(SignInDevice, device);
        SignInFixture fixture;
        // The third value is the device; with std::nullopt there the model has to derive it from
        // the platform in the second.
        QCOMPARE(fixture.build({QString(), platform, std::nullopt}).device(), device);
    }

    void getStartedLeadsToTheAddressAndBackToWelcome()
    {
        SignInFixture fixture;
        auto &model = fixture.build();
        // On the welcome step there is nothing to go back to, so the call reports false and
        // getStarted still finds the model there.
        QVERIFY(!model.backToWelcome());
        model.getStarted();
        QCOMPARE(model.step(), SignInStep::Address);
        // Having come from the welcome step is what opens the way back; it closes again once it
        // has been used.
        QVERIFY(model.canGoBackToWelcome());
        QVERIFY(model.backToWelcome());
        QCOMPARE(model.step(), SignInStep::Welcome);
        QVERIFY(!model.canGoBackToWelcome());
    }

    void goBackOnlyLeavesTheSignInSteps_data()
    {
        QTest::addColumn<bool>("signInStep");
        QTest::newRow("welcome stays") << false;
        QTest::newRow("password goes to the address") << true;
    }

    void goBackOnlyLeavesTheSignInSteps()
    {
        QFETCH(bool, signInStep);
        SignInFixture fixture;
        // Both branches give a reference to the fixture's model, so nothing is copied and the
        // calls below act on the model itself.
        auto &model = signInStep ? onPasswordStep(fixture) : fixture.build();
        const auto before = model.step();
        model.goBack();
        // On the welcome step goBack does nothing at all, so the checks on cleared values below
        // don't apply.
        if (!signInStep) {
            QCOMPARE(model.step(), before);
            return;
        }
        QCOMPARE(model.step(), SignInStep::Address);
        // The typed address survives so that it can be corrected, while the credentials and what
        // was learned about the server go.
        QCOMPARE(model.address(), QStringLiteral("192.168.1.20"));
        QCOMPARE(model.username(), QString());
        QCOMPARE(model.password(), QString());
        QCOMPARE(model.foundServerName(), std::nullopt);
        QCOMPARE(model.displayAddress(), std::nullopt);
    }

    void goBackOnTheAddressStepKeepsEverything()
    {
        SignInFixture fixture;
        auto &model = fixture.build({QStringLiteral("den.local")});
        // A user name set before there is a server shows whether goBack clears anything on this
        // step; it must not.
        model.setUsername(QStringLiteral("ann"));
        model.goBack();
        QCOMPARE(model.step(), SignInStep::Address);
        QCOMPARE(model.username(), QStringLiteral("ann"));
    }

    void restartWithNoAddressClearsEverythingAndWelcomes()
    {
        SignInFixture fixture;
        auto &model = onPasswordStep(fixture);
        // A refused sign-in comes first so that there is a password notice to clear. The check
        // before restart makes sure of it; otherwise the empty notice afterwards would prove
        // nothing.
        std::ignore = model.submitPassword();
        fixture.script.answerSignIn(ZaveloError::invalidCredentials());
        QVERIFY(model.passwordNotice());

        // An empty address is what sends restart to the welcome step, the same rule as when the
        // model is built.
        model.restart(QString());
        QCOMPARE(model.step(), SignInStep::Welcome);
        QCOMPARE(model.address(), QString());
        QCOMPARE(model.passwordNotice(), std::nullopt);
        QCOMPARE(model.notice(), std::nullopt);
        QCOMPARE(model.serverName(), std::nullopt);
        QCOMPARE(model.foundServerName(), std::nullopt);
        QCOMPARE(model.code(), std::nullopt);
        QCOMPARE(model.displayAddress(), std::nullopt);
        QCOMPARE(model.username(), QString());
        QCOMPARE(model.password(), QString());
    }

    void returnsToTheSavedServer_data()
    {
        QTest::addColumn<ReturnReason>("reason");
        QTest::addColumn<ZaveloPlatform>("platform");
        QTest::addColumn<QString>("username");
        QTest::addColumn<SignInStep>("step");
        // After a rejected token the same person is expected back, so only the password has to be
        // typed again.
        QTest::newRow("rejected token keeps the user name")
            << ReturnReason::rejectedToken << ZaveloPlatform::Desktop << QStringLiteral("ann") << SignInStep::Password;
        // After a sign-out somebody else may be next, so the name passed in is not taken over.
        QTest::newRow("sign-out empties it")
            << ReturnReason::signOut << ZaveloPlatform::Desktop << QString() << SignInStep::Password;
        // The reason is the same as in the row above; the platform alone turns the password step
        // into the code step.
        QTest::newRow("television goes to the code")
            << ReturnReason::signOut << ZaveloPlatform::Television << QString() << SignInStep::QuickConnect;
    }

    void returnsToTheSavedServer()
    {
        QFETCH(ReturnReason, reason);
        QFETCH(ZaveloPlatform, platform);
        QFETCH(QString, username);
        QFETCH(SignInStep, step);
        SignInFixture fixture;
        auto &model = fixture.build({QString(), platform});
        // A leftover password, so that the empty one checked below shows it was dropped.
        model.setPassword(QStringLiteral("old"));

        const QUrl saved(QStringLiteral("http://192.168.1.20:8096"));
        model.returnToSavedServer(saved, QStringLiteral("Den"), QStringLiteral("ann"), reason);
        QCOMPARE(model.step(), step);
        QCOMPARE(model.username(), username);
        QCOMPARE(model.password(), QString());
        // The name passed in becomes the server's name at once, but foundServerName stays empty
        // because no check has been answered.
        QCOMPARE(model.serverName(), std::optional(QStringLiteral("Den")));
        QCOMPARE(model.foundServerName(), std::nullopt);
        QCOMPARE(model.address(), QStringLiteral("http://192.168.1.20:8096"));
        // The flag is set for just one of the two reasons, so a plain sign-out doesn't look like a
        // rejection.
        QCOMPARE(model.rejectedToken(), reason == ReturnReason::rejectedToken);
        QCOMPARE(model.displayAddress(), std::optional(QStringLiteral("192.168.1.20:8096")));
    }

    void showHelpPicksTheTopicOfTheStepAndNotifiesOnce_data()
    {
        QTest::addColumn<bool>("afterGetStarted");
        QTest::addColumn<SignInHelpTopic>("topic");
        QTest::newRow("welcome") << false << SignInHelpTopic::whatIsJellyfin;
        QTest::newRow("address") << true << SignInHelpTopic::findingAddress;
    }

    void showHelpPicksTheTopicOfTheStepAndNotifiesOnce()
    {
        QFETCH(bool, afterGetStarted);
        QFETCH(SignInHelpTopic, topic);
        SignInFixture fixture;
        auto &model = fixture.build();
        if (afterGetStarted)
            model.getStarted();
        // Attached after getStarted, so it counts only what the two showHelp calls send.
        QSignalSpy helpChanged(&model, &SignInModel::helpChanged);
        model.showHelp();
        model.showHelp();
        QCOMPARE(model.help(), std::optional(topic));
        // The second call picks the topic already on display, and an unchanged topic isn't
        // announced again.
        QCOMPARE(helpChanged.count(), 1);
        // No reset touches the help on display.
        model.restart(QStringLiteral("den.local"));
        QCOMPARE(model.help(), std::optional(topic));
    }

    void showHelpOnTheSignInSteps()
    {
        SignInFixture fixture;
        auto &model = onPasswordStep(fixture);
        model.showHelp();
        QCOMPARE(model.help(), std::optional(SignInHelpTopic::signingIn));
        // The help isn't closed in between: the next showHelp replaces the topic because the step
        // has changed.
        std::ignore = model.useQuickConnect();
        fixture.script.answerStart(QStringLiteral("123456"));
        model.showHelp();
        QCOMPARE(model.help(), std::optional(SignInHelpTopic::whatIsQuickConnect));
    }

    void displaysTheServerAddress_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<std::optional<QString>>("shown");
        // The lone slash of a root path is dropped; the port stays.
        QTest::newRow("port, root path") << QStringLiteral("http://192.168.1.20:8096/")
                                         << std::optional(QStringLiteral("192.168.1.20:8096"));
        // A real path is part of where the server is, so it stays, and no port is made up when the
        // URL has none.
        QTest::newRow("no port, a path") << QStringLiteral("http://10.0.0.5/jellyfin")
                                         << std::optional(QStringLiteral("10.0.0.5/jellyfin"));
        QTest::newRow("IPv6 host in brackets")
            << QStringLiteral("http://[fd12::1]:8096") << std::optional(QStringLiteral("[fd12::1]:8096"));
        // Without a host there is nothing to show, so the result is std::nullopt and not an empty
        // string.
        QTest::newRow("no host") << QStringLiteral("file:///srv/media") << std::optional<QString>();
    }

    void displaysTheServerAddress()
    {
        QFETCH(QString, url);
        QFETCH(std::optional<QString>, shown);
        SignInFixture fixture;
        auto &model = fixture.build();
        // Returning to a saved server hands the URL to the model directly, so the rows need no
        // typed address and no answered check.
        model.returnToSavedServer(QUrl(url), std::nullopt, QString(), ReturnReason::signOut);
        QCOMPARE(model.displayAddress(), shown);
    }

    void theAddressLabelKeepsTheBrackets()
    {
        SignInFixture fixture;
        auto &model = fixture.build();
        // QUrl::host() gives an IPv6 host without its brackets, so they have to be put back: in
        // "fd12::1:8096" the port would read as one more group of the address.
        model.returnToSavedServer(QUrl(QStringLiteral("http://[fd12::1]:8096")),
                                  std::nullopt,
                                  QString(),
                                  ReturnReason::signOut);
        // The URL has a host, so displayAddress holds a value and may be dereferenced.
        QCOMPARE(SignInTexts::serverAddressLabel(*model.displayAddress()),
                 QStringLiteral("Server address, [fd12::1]:8096"));
    }

    void settingAnEqualValueDoesNotNotify()
    {
        SignInFixture fixture;
        auto &model = fixture.build({QStringLiteral("den.local")});
        QSignalSpy addressChanged(&model, &SignInModel::addressChanged);
        QSignalSpy usernameChanged(&model, &SignInModel::usernameChanged);
        model.setAddress(QStringLiteral("den.local"));
        // The user name starts out empty, so setting an empty one changes nothing either.
        model.setUsername(QString());
        QCOMPARE(addressChanged.count(), 0);
        QCOMPARE(usernameChanged.count(), 0);
    }
};

ZAVELO_TEST_GUILESS_MAIN(SignInModelTest)

} // namespace tst_signinmodel

#include "tst_signinmodel.moc"
