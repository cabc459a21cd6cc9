// The welcome and address steps in a window over the real model and a fake server: Get Started, the address
// field's focus after the step's delay, the check's "Checking…" and still-checking lines, each failure notice with
// the refused address selected in its field, a found server's name shown as it was sent, and a window divided by a
// hinge keeping the steps in the region before it.

#include "screens/signin/SignInTexts.h"
#include "tests/screens/signin/views/support/SignInScreenFixture.h"
#include "tests/support/TestMain.h"
#include "tests/ui/views/support/HingeFold.h"
#include "ui/region/ZaveloRegion.h"

#include <QQuickItem>
#include <QTest>

namespace tst_signinaddress
{

using namespace zavelo;
using namespace zavelo::test;

namespace
{

bool visible(const QQuickItem *item)
{
    return item && item->isVisible();
}

} // namespace

class SignInAddressViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void getStartedLeadsToTheAddressFieldAfterTheStepsDelay()
    {
        SignInScreenFixture fixture;
        QVERIFY(fixture.show());
        QVERIFY(fixture.find("getStartedButton"));
        QCOMPARE(fixture.textOf("tagline"), SignInTexts::tagline(SignInDevice::desktop));
        fixture.view().screenshot(QStringLiteral("signinaddress"), QStringLiteral("welcome"));

        fixture.view().click(fixture.find("getStartedButton"));
        QTRY_VERIFY(fixture.find("addressField"));
        QCOMPARE(fixture.model().step(), SignInStep::Address);
        fixture.clock->advance(SignInScreenController::desktopFocusDelay - Duration::milliseconds(1));
        QVERIFY(!fixture.hasFocus("addressField"));
        fixture.clock->advance(Duration::milliseconds(1));
        QVERIFY(fixture.hasFocus("addressField"));
        fixture.view().screenshot(QStringLiteral("signinaddress"), QStringLiteral("address"));
        QVERIFY2(fixture.view().warnings().isEmpty(), qPrintable(fixture.view().warnings().join(u'\n')));
    }

    // A hinge set while the address step shows confines the column to the region before it, from that region's
    // top leading corner; the field still takes the typed address; without the hinge the column is centred again.
    // The brand mark above the step shows while that region is wide, whatever the whole window is.
    void theStepsStayBeforeTheHinge_data()
    {
        QTest::addColumn<bool>("sideBySide");
        QTest::addColumn<QRectF>("region");
        QTest::addColumn<bool>("mark");
        QTest::newRow("side by side: left of the hinge, narrow") << true << QRectF(0, 0, 500, 768) << false;
        QTest::newRow("stacked: above the hinge, wide") << false << QRectF(0, 0, 1024, 420) << true;
    }
    void theStepsStayBeforeTheHinge()
    {
        QFETCH(bool, sideBySide);
        QFETCH(QRectF, region);
        QFETCH(bool, mark);
        SignInScreenFixture fixture;
        QVERIFY(fixture.show());
        fixture.view().click(fixture.find("getStartedButton"));
        QTRY_VERIFY(fixture.find("addressField"));
        fixture.passFocusDelay();
        const auto sceneRect = [&fixture](const char *name) {
            QQuickItem *item = fixture.find(name);
            return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        };
        const QRectF centred = sceneRect("addressField");
        QVERIFY(visible(fixture.find("stepMark")));

        HingeFold hinge;
        if (sideBySide)
            hinge.sideBySide(500, 24);
        else
            hinge.stacked(420, 24);
        ui::ZaveloRegion::of(fixture.view().window().contentItem())->setFoldSource(&hinge);
        QTRY_COMPARE(sceneRect("signInScroller"), region);
        QVERIFY2(region.contains(sceneRect("addressField")), qPrintable(QDebug::toString(sceneRect("addressField"))));
        // A narrow region starts the column at its top, a wide one a third of the way down.
        QCOMPARE(fixture.find("stepLoader")->y(), sideBySide ? 16.0 : 420.0 / 3);
        QCOMPARE(visible(fixture.find("stepMark")), mark);
        fixture.view().screenshot(QStringLiteral("signinaddress"),
                                  sideBySide ? QStringLiteral("hinge-side") : QStringLiteral("hinge-stacked"));
        fixture.type("addressField", QStringLiteral("media.example"));
        QCOMPARE(fixture.textOf("addressField"), QStringLiteral("media.example"));

        hinge.remove();
        QTRY_COMPARE(sceneRect("signInScroller"), QRectF(0, 0, 1024, 768));
        QCOMPARE(sceneRect("addressField").center().x(), centred.center().x());
        QVERIFY(visible(fixture.find("stepMark")));
        QVERIFY2(fixture.view().warnings().isEmpty(), qPrintable(fixture.view().warnings().join(u'\n')));
    }

    void returnChecksAndFindsTheServer()
    {
        SignInScreenFixture fixture;
        // Held back, so that the check is seen running and then running long.
        fixture.server.setDelay(QStringLiteral("/System/Info/Public"), std::chrono::milliseconds(1500));
        QVERIFY(fixture.show());
        fixture.view().click(fixture.find("getStartedButton"));
        QTRY_VERIFY(fixture.find("addressField"));
        fixture.type("addressField", fixture.server.url().toString());
        QCOMPARE(fixture.model().address(), fixture.server.url().toString());

        fixture.view().keyClick(Qt::Key_Return);
        QVERIFY(fixture.model().busy());
        QCOMPARE(fixture.find("continueButton")->property("title").toString(), SignInTexts::checking());
        QVERIFY(!fixture.hasFocus("addressField"));
        fixture.view().screenshot(QStringLiteral("signinaddress"), QStringLiteral("checking"));

        fixture.clock->advance(SignInModel::slowNoticeDelay);
        QVERIFY(visible(fixture.find("stillCheckingHint")));
        fixture.view().screenshot(QStringLiteral("signinaddress"), QStringLiteral("still-checking"));

        QTRY_COMPARE_WITH_TIMEOUT(fixture.model().step(), SignInStep::Password, 10000);
        QTRY_VERIFY(fixture.find("foundChip"));
        QCOMPARE(fixture.find("foundChip")->property("text").toString(), QStringLiteral("Jellyfin · Den"));
        QTRY_COMPARE(fixture.find("foundChip")->opacity(), 1.0);
        fixture.view().screenshot(QStringLiteral("signinaddress"), QStringLiteral("found"));
        QVERIFY2(fixture.view().warnings().isEmpty(), qPrintable(fixture.view().warnings().join(u'\n')));
    }

    void eachFailureShowsItsNotice_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("title");
        enum { none, htmlPage, tls, offline, denied, basePath };
        QTest::newRow("not an address") << QStringLiteral("jelly fin") << int(none) << SignInTexts::notAnAddress();
        QTest::newRow("remote http") << QStringLiteral("http://media.example.com") << int(none)
                                     << SignInTexts::needsHttps();
        // Nothing listens at that port.
        QTest::newRow("no answer") << QStringLiteral("127.0.0.1:18479") << int(none) << SignInTexts::noAnswerTitle();
        QTest::newRow("not jellyfin") << QString() << int(htmlPage) << SignInTexts::notJellyfinTitle();
        QTest::newRow("untrusted certificate") << QString() << int(tls) << SignInTexts::untrustedCertificateTitle();
        // A refused connection says nothing about the network: the client asks whether the device is offline only
        // after the platform's not-connected errors, which the loopback interface never gives.
        QTest::newRow("refused while offline")
            << QStringLiteral("http://127.0.0.1:1") << int(offline) << SignInTexts::noAnswerTitle();
        QTest::newRow("local network denied")
            << QStringLiteral("http://127.0.0.1:1") << int(denied) << SignInTexts::localNetworkDeniedTitle();
        // A server published under "/jf" behind a proxy, typed without that path: the proxy answers, not Jellyfin.
        QTest::newRow("without the base path") << QString() << int(basePath) << SignInTexts::notJellyfinTitle();
        QTest::newRow("a mistyped scheme")
            << QStringLiteral("htp://127.0.0.1:8096/jf") << int(none) << SignInTexts::notAnAddress();
    }

    void eachFailureShowsItsNotice()
    {
        QFETCH(QString, address);
        QFETCH(int, failure);
        QFETCH(QString, title);
        SignInScreenFixture fixture;
        FakeJellyfinServer secure(FakeServerOptions{QString(), true});
        QVERIFY(secure.listen());
        FakeJellyfinServer proxied(FakeServerOptions{QStringLiteral("/jf")});
        QVERIFY(proxied.listen());
        fixture.server.setPublicInfoMode(failure == 1 ? PublicInfoMode::htmlPage : PublicInfoMode::jellyfin);
        fixture.offline = failure == 3;
        fixture.localNetworkDenied = failure == 4;
        if (failure == 5)
            address = QStringLiteral("http://") + proxied.url().authority();
        else if (address.isEmpty())
            address = failure == 2 ? secure.url().toString() : fixture.server.url().toString();
        QVERIFY(fixture.show());
        fixture.view().click(fixture.find("getStartedButton"));
        QTRY_VERIFY(fixture.find("addressField"));
        fixture.passFocusDelay();
        fixture.type("addressField", address);
        // Return submits exactly as "Continue" does.
        if (QByteArray(QTest::currentDataTag()) == "no answer")
            fixture.view().keyClick(Qt::Key_Return);
        else
            fixture.view().click(fixture.find("continueButton"));

        QTRY_VERIFY_WITH_TIMEOUT(fixture.model().notice().has_value(), 12000);
        QTRY_VERIFY(visible(fixture.find("notice")));
        QCOMPARE(fixture.model().notice()->title, title);
        QCOMPARE(fixture.textOf("noticeTitle"), title);
        QCOMPARE(fixture.find("noticeDetail")->isVisible(), fixture.model().notice()->detail.has_value());
        QCOMPARE(fixture.find("openSettingsButton")->isVisible(),
                 fixture.model().notice()->action == SignInAction::openSettings);
        // Where the column is taller than the window, the notice scrolls towards the middle.
        const QQuickItem *scroller = fixture.find("signInScroller");
        if (scroller->property("contentHeight").toDouble() > scroller->height())
            QTRY_VERIFY(scroller->property("contentY").toDouble() > 0);
        else
            QCOMPARE(scroller->property("contentY").toDouble(), 0.0);
        // The refused address is back in its field with the keyboard, selected, so that typing replaces it.
        QTRY_VERIFY(fixture.hasFocus("addressField"));
        QCOMPARE(fixture.find("addressField")->property("selectedText").toString(), address);
        const QString state = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-');
        fixture.view().screenshot(QStringLiteral("signinaddress"), QStringLiteral("notice-") + state);
        QTest::keyClick(&fixture.view().window(), 'n');
        QCOMPARE(fixture.model().address(), QStringLiteral("n"));
        QVERIFY2(fixture.view().warnings().isEmpty(), qPrintable(fixture.view().warnings().join(u'\n')));
    }

    void aHostileServerNameShowsLiterally()
    {
        SignInScreenFixture fixture;
        fixture.server.setServerName(QStringLiteral("<b>x</b>"));
        QVERIFY(fixture.reachPasswordStep());
        QTRY_VERIFY(fixture.find("chipText"));
        const QQuickItem *chip = fixture.find("chipText");
        QCOMPARE(chip->property("text").toString(), QStringLiteral("Jellyfin · <b>x</b>"));
        QCOMPARE(chip->property("textFormat").toInt(), int(Qt::PlainText));
        QTRY_COMPARE(fixture.find("foundChip")->opacity(), 1.0);
        fixture.view().screenshot(QStringLiteral("signinaddress"), QStringLiteral("hostile-name"));
        QVERIFY2(fixture.view().warnings().isEmpty(), qPrintable(fixture.view().warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(SignInAddressViewTest)

} // namespace tst_signinaddress

#include "tst_signinaddress.moc"
