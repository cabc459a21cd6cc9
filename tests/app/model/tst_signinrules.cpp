// Where the Back command leads on the sign-in page.

#include "app/model/SignInMenuBack.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_signinrules
{

using namespace zavelo;

class SignInRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Back applies to QuickConnect and Password and to neither Welcome nor Address. Each step is
    // named here one by one, so a new step needs its own line to be covered.
    void backLeadsOutOfTheInnerSteps()
    {
        QVERIFY(!SignInMenuBack::applies(SignInStep::Welcome));
        QVERIFY(!SignInMenuBack::applies(SignInStep::Address));
        QVERIFY(SignInMenuBack::applies(SignInStep::QuickConnect));
        QVERIFY(SignInMenuBack::applies(SignInStep::Password));
    }
};

ZAVELO_TEST_GUILESS_MAIN(SignInRulesTest)

} // namespace tst_signinrules

#include "tst_signinrules.moc"
