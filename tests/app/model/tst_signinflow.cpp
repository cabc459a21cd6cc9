// The application's own sign-in model inside the application model, against the fake server: a typed address and
// password, a Quick Connect code approved elsewhere, a wrong password and the saved server after a sign-out.

#include "screens/signin/SignInModel.h"
#include "tests/app/model/support/AppModelFixture.h"
#include "tests/app/model/support/ModelTest.h"
#include "tests/app/model/support/SignedInModel.h"
#include "tests/support/PlayerTestMain.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_signinflow
{

using namespace zavelo;
using namespace zavelo::test;

// Runs the real SignInModel where the other sign-in tests use the fixture's fake. The fixture
// picks between them through realSignIn, which has to be set before build().
class SignInFlowTest : public ModelTest
{
    Q_OBJECT

private:
    /// The application model signed out, its sign-in model on the password step of the fake server.
    SignInModel *atThePasswordStep()
    {
        // Every stage that does not go as planned returns nullptr, so each caller verifies the
        // pointer before using it. The user is added here, ready for the password and the Quick
        // Connect tests alike.
        m_fixture->server->addUser({QStringLiteral("ann"), QStringLiteral("secret"), QString(), std::nullopt});
        m_fixture->screens.realSignIn = true;
        auto &model = m_fixture->build();
        // Kept in the member, so that the tests can check phase and user name after this helper
        // has returned.
        m_model = &model;
        // With no account saved, the restore has to end signed out; any other phase means the
        // sign-in screens are not what is showing.
        if (!awaitTask(model.session().restore()) || model.phase() != AppModel::Phase::signedOut)
            return nullptr;
        auto *signIn = qobject_cast<SignInModel *>(model.signIn());
        if (!signIn || signIn->step() != SignInStep::Welcome)
            return nullptr;
        // The steps have to be taken in this order: getStarted() leaves Welcome, and
        // submitAddress() uses the address set before it and checks it through an account from the
        // factory.
        signIn->getStarted();
        signIn->setAddress(m_fixture->server->url().toString());
        if (!finishes(signIn->submitAddress(model.session().accountFactory())))
            return nullptr;
        // A finished submit is not yet a successful one. The step tells: it becomes Password only
        // after the server answered the address.
        return signIn->step() == SignInStep::Password ? signIn : nullptr;
    }

private Q_SLOTS:
    // The sign-in model exists as soon as the application model is built, so no restore is run
    // first.
    void buildsItsOwnSignInModelForThisComputer()
    {
        m_fixture->screens.realSignIn = true;
        auto &model = m_fixture->build();
        m_model = &model;
        auto *signIn = qobject_cast<SignInModel *>(model.signIn());
        QVERIFY(signIn);
        QCOMPARE(signIn->device(), SignInDevice::desktop);
        QCOMPARE(signIn->platform(), ZaveloPlatform::Desktop);
        QCOMPARE(signIn->step(), SignInStep::Welcome);
    }

    void aTypedPasswordSignsIn()
    {
        auto *signIn = atThePasswordStep();
        QVERIFY(signIn);
        QVERIFY(signIn->foundServerName());
        signIn->setUsername(QStringLiteral("ann"));
        signIn->setPassword(QStringLiteral("secret"));
        // The task covers the sign-in and its completion in the application model, which is why
        // the phase is checked right after it without waiting.
        QVERIFY(finishes(signIn->submitPassword()));
        QCOMPARE(m_model->phase(), AppModel::Phase::ready);
        QCOMPARE(m_model->userName(), QStringLiteral("ann"));
        // A successful sign-in empties the password field; after a refused one the text stays, as
        // the next test shows.
        QCOMPARE(signIn->password(), QString());
        const auto token = m_fixture->keyringToken();
        QVERIFY(token && !token->isEmpty());
    }

    void aWrongPasswordIsTold()
    {
        auto *signIn = atThePasswordStep();
        QVERIFY(signIn);
        signIn->setUsername(QStringLiteral("ann"));
        signIn->setPassword(QStringLiteral("wrong"));
        // The task also finishes when the server refuses the password. The refusal shows in the
        // notice and in the unchanged phase.
        QVERIFY(finishes(signIn->submitPassword()));
        QCOMPARE(m_model->phase(), AppModel::Phase::signedOut);
        // The apostrophe is the typographic one, and the comparison is exact, so a plain one would
        // fail here.
        QCOMPARE(signIn->passwordNotice()->title, QStringLiteral("That username and password didn’t work."));
        QCOMPARE(signIn->password(), QStringLiteral("wrong"));
    }

    void aQuickConnectCodeApprovedElsewhereSignsIn()
    {
        auto *signIn = atThePasswordStep();
        QVERIFY(signIn);
        // Finishes when the code is there, not when it is approved; the polling goes on
        // afterwards.
        QVERIFY(finishes(signIn->useQuickConnect()));
        QCOMPARE(signIn->step(), SignInStep::QuickConnect);
        QVERIFY(signIn->code());
        QVERIFY(m_fixture->server->approveQuickConnect(*signIn->code(), QStringLiteral("ann")));
        // The first poll went out with the code; the next comes after the poll interval.
        QTRY_VERIFY(answered(*m_fixture));
        // Advanced only after the first answer is in, because the wait for the next poll starts
        // then. A clock moved earlier would not count towards that wait, and the model would stay
        // signed out.
        m_fixture->clock->advance(Duration::seconds(2));
        QTRY_COMPARE(m_model->phase(), AppModel::Phase::ready);
        QCOMPARE(m_model->userName(), QStringLiteral("ann"));
    }

    // With a server saved but no token, the restore leads straight to the Password step, past
    // Welcome and Address.
    void aSavedServerWithoutATokenIsCheckedAndSignsIn()
    {
        m_fixture->saveAccount();
        m_fixture->server->addUser({QStringLiteral("ann"), QStringLiteral("secret"), QString(), std::nullopt});
        m_fixture->screens.realSignIn = true;
        auto &model = m_fixture->build();
        m_model = &model;
        QVERIFY(awaitTask(model.session().restore()));
        auto *signIn = qobject_cast<SignInModel *>(model.signIn());
        QVERIFY(signIn);
        QCOMPARE(signIn->step(), SignInStep::Password);
        // The saved name is not filled in, so the test types it again before submitting.
        QCOMPARE(signIn->username(), QString());
        // Nothing here starts the check of the saved server; it runs on its own after the restore,
        // so its result is awaited.
        QTRY_VERIFY(signIn->foundServerName());
        signIn->setUsername(QStringLiteral("ann"));
        signIn->setPassword(QStringLiteral("secret"));
        QVERIFY(finishes(signIn->submitPassword()));
        QCOMPARE(model.phase(), AppModel::Phase::ready);
    }
};

ZAVELO_PLAYER_TEST_GUILESS_MAIN(SignInFlowTest)

} // namespace tst_signinflow

#include "tst_signinflow.moc"
