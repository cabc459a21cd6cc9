// The help over the sign-in screen: each step opens it at its own topic, which stays in sight once the wrapped
// texts are laid out, inside a small window; Escape, a click outside and "Done" close it and clear the topic, and
// a link asks the window to open its page.

#include "screens/signin/SignInTexts.h"
#include "tests/screens/signin/views/support/SignInScreenFixture.h"
#include "tests/support/ItemsNamed.h"
#include "tests/support/TestMain.h"

#include "ui/theme/ZaveloTheme.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

namespace tst_signinhelp
{

using namespace zavelo;
using namespace zavelo::test;
using zavelo::ui::ZaveloTheme;

namespace
{

/// The help popup (a popup, not an item of the scene).
QObject *helpDialog(SignInScreenFixture &fixture)
{
    for (QQuickItem *item : fixture.view().window().contentItem()->childItems()) {
        if (auto *dialog = item->findChild<QObject *>(QStringLiteral("helpDialog")))
            return dialog;
    }
    return nullptr;
}

bool helpOpen(SignInScreenFixture &fixture)
{
    const QObject *dialog = helpDialog(fixture);
    return dialog && dialog->property("opened").toBool();
}

/// Whether the help scrolled so that the section with this title starts at the top of its view, or as near as
/// the end of the content allows, with its title in sight.
bool scrolledTo(SignInScreenFixture &fixture, const QString &title)
{
    const auto *scroller = helpDialog(fixture)->property("contentItem").value<QQuickItem *>();
    const double top = scroller->mapToScene(QPointF()).y();
    const double bottom = top + scroller->height();
    const double contentY = scroller->property("contentY").toDouble();
    const double furthest = scroller->property("contentHeight").toDouble() - scroller->height();
    for (QQuickItem *item : itemsNamed(fixture.view().window().contentItem(), QStringLiteral("helpSectionTitle"))) {
        if (item->property("text").toString() != title)
            continue;
        const double y = item->mapToScene(QPointF()).y();
        // The sections' column keeps the screen's margin above the first one.
        const bool atTop = y >= top - 1 && y - top <= ZaveloTheme::desktop().screenHorizontal + 1;
        const bool atEnd = std::abs(contentY - furthest) <= 1 && y > top && y + item->height() <= bottom;
        return atTop || atEnd;
    }
    return false;
}

} // namespace

class SignInHelpViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eachStepOpensItsTopic_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("topic");
        QTest::addColumn<QString>("state");
        QTest::newRow("welcome") << int(SignInStep::Welcome) << int(SignInHelpTopic::whatIsJellyfin)
                                 << QStringLiteral("what-is-jellyfin");
        QTest::newRow("address") << int(SignInStep::Address) << int(SignInHelpTopic::findingAddress)
                                 << QStringLiteral("finding-address");
        QTest::newRow("password") << int(SignInStep::Password) << int(SignInHelpTopic::signingIn)
                                  << QStringLiteral("signing-in");
        QTest::newRow("code") << int(SignInStep::QuickConnect) << int(SignInHelpTopic::whatIsQuickConnect)
                              << QStringLiteral("what-is-quick-connect");
    }

    void eachStepOpensItsTopic()
    {
        QFETCH(int, step);
        QFETCH(int, topic);
        QFETCH(QString, state);
        SignInScreenFixture fixture;
        // A small window, where the topics stand far below one another.
        const SignInScreenFixture::Options small{QString(), QSize(640, 400)};
        if (SignInStep(step) == SignInStep::Welcome || SignInStep(step) == SignInStep::Address) {
            QVERIFY(fixture.show(small));
            // The small window has "Get Started" below its edge.
            if (SignInStep(step) == SignInStep::Address)
                fixture.controller().getStarted();
        } else {
            QVERIFY(fixture.reachPasswordStep(small));
            if (SignInStep(step) == SignInStep::QuickConnect)
                fixture.controller().useQuickConnect();
        }
        QTRY_COMPARE(int(fixture.model().step()), step);
        QTRY_VERIFY(fixture.find("helpLink") || fixture.find("newToJellyfinLink") || fixture.find("findAddressLink"));

        fixture.controller().showHelp();
        QCOMPARE(int(*fixture.model().help()), topic);
        QTRY_VERIFY(helpOpen(fixture));
        // Settled: the frames after opening have laid out the wrapped texts.
        QVERIFY(fixture.view().waitForFrame());
        QVERIFY(fixture.view().waitForFrame());
        const auto *dialog = helpDialog(fixture)->property("contentItem").value<QQuickItem *>()->parentItem();
        const QRectF shown(dialog->mapToScene(QPointF()), dialog->size());
        QVERIFY2(QRectF(QPointF(), fixture.view().window().size()).contains(shown),
                 qPrintable(QStringLiteral("the help lies outside the window")));
        const QString expected = SignInTexts::helpSection(SignInHelpTopic(topic), SignInDevice::desktop).title;
        QVERIFY(scrolledTo(fixture, expected));
        fixture.view().screenshot(QStringLiteral("signinhelp"), state);
        QVERIFY2(fixture.view().warnings().isEmpty(), qPrintable(fixture.view().warnings().join(u'\n')));
    }

    void escapeAClickOutsideAndDoneCloseIt_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("escape") << 0;
        QTest::newRow("click outside") << 1;
        QTest::newRow("done") << 2;
    }

    void escapeAClickOutsideAndDoneCloseIt()
    {
        QFETCH(int, how);
        SignInScreenFixture fixture;
        QVERIFY(fixture.show());
        fixture.view().click(fixture.find("newToJellyfinLink"));
        QTRY_VERIFY(helpOpen(fixture));
        if (how == 0) {
            fixture.view().keyClick(Qt::Key_Escape);
        } else if (how == 1) {
            QTest::mouseClick(&fixture.view().window(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        } else {
            QVERIFY(itemsNamed(fixture.view().window().contentItem(), QStringLiteral("helpDoneButton"))
                        .first()
                        ->hasActiveFocus());
            fixture.view().keyClick(Qt::Key_Return);
        }
        QTRY_VERIFY(!fixture.model().help().has_value());
        QTRY_VERIFY(!helpDialog(fixture)->property("visible").toBool());
        QVERIFY2(fixture.view().warnings().isEmpty(), qPrintable(fixture.view().warnings().join(u'\n')));
    }

    void aLinkAsksTheWindowToOpenItsPage()
    {
        SignInScreenFixture fixture;
        QVERIFY(fixture.show());
        QSignalSpy requested(&fixture.controller(), &SignInScreenController::linkRequested);
        fixture.view().click(fixture.find("newToJellyfinLink"));
        QTRY_VERIFY(helpOpen(fixture));
        QTRY_VERIFY(scrolledTo(fixture,
                               SignInTexts::helpSection(SignInHelpTopic::whatIsJellyfin, SignInDevice::desktop).title));
        const auto links = itemsNamed(fixture.view().window().contentItem(), QStringLiteral("helpLink"));
        QVERIFY(!links.isEmpty());
        fixture.view().click(links.first());
        QCOMPARE(requested.size(), 1);
        QCOMPARE(requested.first().first().toUrl(), SignInTexts::learnAboutJellyfin().url);
        QVERIFY2(fixture.view().warnings().isEmpty(), qPrintable(fixture.view().warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(SignInHelpViewTest)

} // namespace tst_signinhelp

#include "tst_signinhelp.moc"
