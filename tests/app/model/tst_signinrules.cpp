// Where the Back command and the Tab key lead on the sign-in page.

#include "app/model/SignInMenuBack.h"
#include "app/model/SignInTabKeys.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_signinrules
{

using namespace zavelo;
using SignInField = SignInTabKeys::SignInField;

class SignInRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void backLeadsOutOfTheInnerSteps()
    {
        QVERIFY(!SignInMenuBack::applies(SignInStep::Welcome));
        QVERIFY(!SignInMenuBack::applies(SignInStep::Address));
        QVERIFY(SignInMenuBack::applies(SignInStep::QuickConnect));
        QVERIFY(SignInMenuBack::applies(SignInStep::Password));
    }

    void tabMovesBetweenTheFieldsOnlyOneWayEach_data()
    {
        QTest::addColumn<SignInField>("field");
        QTest::addColumn<bool>("backwards");
        QTest::addColumn<std::optional<SignInField>>("target");
        QTest::newRow("Tab from the user name")
            << SignInField::username << false << std::optional(SignInField::password);
        QTest::newRow("Shift+Tab from the password")
            << SignInField::password << true << std::optional(SignInField::username);
        // These two follow the window's focus chain, so the keyboard reaches the buttons and the fields before.
        QTest::newRow("Tab from the password") << SignInField::password << false << std::optional<SignInField>();
        QTest::newRow("Shift+Tab from the user name") << SignInField::username << true << std::optional<SignInField>();
        QTest::newRow("Tab on another field") << SignInField::address << false << std::optional<SignInField>();
    }
    void tabMovesBetweenTheFieldsOnlyOneWayEach()
    {
        QFETCH(SignInField, field);
        QFETCH(bool, backwards);
        QFETCH(std::optional<SignInField>, target);
        QCOMPARE(SignInTabKeys::target(field, backwards), target);
    }
};

ZAVELO_TEST_GUILESS_MAIN(SignInRulesTest)

} // namespace tst_signinrules

#include "tst_signinrules.moc"
