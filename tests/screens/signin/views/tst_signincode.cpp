// The Quick Connect code step in a window over the real model and a fake server: the code in tiles while it
// waits for approval, an approval handing over the session, an unreachable server's notice beside the code, a
// server with Quick Connect turned off sending the user back to the password, and the way to a password.

#include "screens/signin/SignInTexts.h"
#include "tests/screens/signin/views/support/SignInScreenFixture.h"
#include "tests/support/TestMain.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

namespace tst_signincode
{

using namespace zavelo;
using namespace zavelo::test;

class SignInCodeViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void anApprovedCodeSignsIn()
    {
        SignInScreenFixture fixture;
        QSignalSpy started(&fixture.server, &FakeJellyfinServer::quickConnectStarted);
        QVERIFY(fixture.reachPasswordStep());
        fixture.view().click(fixture.find("useQuickConnectButton"));
        QTRY_COMPARE(fixture.model().step(), SignInStep::QuickConnect);
        QTRY_COMPARE(started.size(), 1);
        const QString code = started.first().first().toString();
        QTRY_COMPARE(fixture.find("codeTiles")->property("code").toString(), code);
        QVERIFY(fixture.find("waitingLine")->isVisible());
        QVERIFY(!fixture.find("notice")->isVisible());
        // The chip already popped in on the password step: it shows at once.
        QCOMPARE(fixture.find("foundChip")->opacity(), 1.0);
        QTest::qWait(1000); // the tiles' pop-in
        fixture.view().screenshot(QStringLiteral("signincode"), QStringLiteral("code"));

        QVERIFY(fixture.server.approveQuickConnect(code));
        fixture.clock->advance(Duration::seconds(2));
        QTRY_COMPARE(fixture.signedIn.size(), 1);
        QVERIFY2(fixture.view().warnings().isEmpty(), qPrintable(fixture.view().warnings().join(u'\n')));
    }

    void anUnreachableServerKeepsTheCodeWithItsNotice()
    {
        SignInScreenFixture fixture;
        QVERIFY(fixture.reachPasswordStep());
        fixture.server.forceResponse(QStringLiteral("/QuickConnect/Connect"), 503);
        fixture.controller().useQuickConnect();
        QTRY_VERIFY(fixture.model().notice().has_value());
        QVERIFY(fixture.find("notice")->isVisible());
        QVERIFY(fixture.find("codeTiles")->isVisible());
        QVERIFY(!fixture.find("waitingLine")->isVisible());
        QCOMPARE(fixture.textOf("noticeTitle"), fixture.model().notice()->title);
        QTest::qWait(1000);
        fixture.view().screenshot(QStringLiteral("signincode"), QStringLiteral("unreachable"));

        // The next "not yet" takes the notice away again.
        fixture.server.clearOverrides(QStringLiteral("/QuickConnect/Connect"));
        fixture.clock->advance(Duration::seconds(2));
        QTRY_VERIFY(!fixture.find("notice")->isVisible());
        QVERIFY(fixture.find("waitingLine")->isVisible());
        QVERIFY2(fixture.view().warnings().isEmpty(), qPrintable(fixture.view().warnings().join(u'\n')));
    }

    void quickConnectTurnedOffLeavesThePassword()
    {
        SignInScreenFixture fixture;
        QVERIFY(fixture.reachPasswordStep());
        fixture.server.setQuickConnectEnabled(false);
        fixture.view().click(fixture.find("useQuickConnectButton"));
        QTRY_VERIFY(fixture.model().quickConnectOff());
        QCOMPARE(fixture.model().step(), SignInStep::Password);
        QTRY_VERIFY(fixture.find("quickConnectNotice")->isVisible());
        QVERIFY(!fixture.find("useQuickConnectButton")->isVisible());
        QTRY_COMPARE(fixture.find("foundChip")->opacity(), 1.0);
        fixture.view().screenshot(QStringLiteral("signincode"), QStringLiteral("turned-off"));
        QVERIFY2(fixture.view().warnings().isEmpty(), qPrintable(fixture.view().warnings().join(u'\n')));
    }

    void aFailedStartOffersTryAgainAndThePassword()
    {
        SignInScreenFixture fixture;
        QVERIFY(fixture.reachPasswordStep());
        fixture.server.forceResponse(QStringLiteral("/QuickConnect/Initiate"), 503);
        fixture.controller().useQuickConnect();
        QTRY_VERIFY(fixture.find("tryAgainButton") && fixture.find("tryAgainButton")->isVisible());
        QVERIFY(fixture.find("notice")->isVisible());
        QVERIFY(!fixture.find("codeTiles")->isVisible());
        fixture.view().screenshot(QStringLiteral("signincode"), QStringLiteral("start-failed"));

        fixture.view().click(fixture.find("usePasswordButton"));
        QTRY_COMPARE(fixture.model().step(), SignInStep::Password);
        QVERIFY2(fixture.view().warnings().isEmpty(), qPrintable(fixture.view().warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(SignInCodeViewTest)

} // namespace tst_signincode

#include "tst_signincode.moc"
