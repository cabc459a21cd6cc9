// The update dialog over the scripted package manager, driven with keys only: each state's texts and buttons, the
// package manager's words shown as plain text, and the window over the window the user works in, whose closing
// gives up a check.

#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "tests/updater/support/FakePackageKit.h"
#include "updater/PackageKitUpdater.h"
#include "updater/UpdateDialog.h"

#include <QDir>
#include <QQuickWindow>
#include <QTest>

// The macro specialises a Qt template, so it has to stand at global scope, outside the test's
// namespace. The data tables carry these types: the outcome as the value type of a map, the
// optional method as a column of its own.
Q_DECLARE_METATYPE(zavelo::TransactionOutcome)
Q_DECLARE_METATYPE(std::optional<zavelo::TransactionCall::Method>)

namespace tst_updatedialog
{

using namespace zavelo;
using namespace zavelo::test;
using Method = TransactionCall::Method;
using State = UpdateOffer::State;
using Outcomes = QMap<Method, TransactionOutcome>;
using namespace Qt::StringLiterals;

namespace
{

// A PackageKit package id: name, version, architecture and source, split by semicolons. The name
// has to match the package name given to the updater in ready(), and the version is the part the
// dialog prints, here 0.2.0-1.
const QString ourId = QStringLiteral("zavelo;0.2.0-1;amd64;deb.example.org");
// The dialog's content at its own size, in the middle of the window, as its window sizes it.
const QByteArray panel =
    "import QtQuick\n"
    "import Zavelo.Updater\n"
    "FocusScope {\n"
    "    id: frame\n"
    "    required property UpdateOffer offer\n"
    "    UpdatePanel {\n"
    "        objectName: \"updatePanel\"\n"
    "        anchors.centerIn: parent\n"
    "        width: implicitWidth\n"
    "        height: implicitHeight\n"
    "        focus: true\n"
    "        offer: frame.offer\n"
    "    }\n"
    "}\n";

// Holds an updater over two fakes. The fakes are shared, so a test can go on scripting the gateway
// and reading what was asked of it after the updater has taken them. The updater is declared last
// and so is destroyed first.
struct Fixture {
    std::shared_ptr<FakeGateway> gateway = std::make_shared<FakeGateway>();
    std::shared_ptr<FakeOwnership> ownership = std::make_shared<FakeOwnership>();
    std::unique_ptr<PackageKitUpdater> updater;

    // Builds the updater and runs the event loop until it says it can check, or returns false when
    // the wait times out. Until this is called the updater is null, so offer() and
    // checkForUpdates() come after it.
    bool ready()
    {
        updater = std::make_unique<PackageKitUpdater>(PackageKitUpdater::Setup{gateway,
                                                                               ownership,
                                                                               QStringLiteral("zavelo"),
                                                                               QStringLiteral("/usr/bin/zavelo"),
                                                                               QStringLiteral("C.UTF-8")});
        return QTest::qWaitFor([this] {
            return updater->canCheckForUpdates();
        });
    }
};

// Gives an empty string for a missing item, so that a retried comparison keeps waiting for an item
// that does not exist yet instead of reading through a null pointer.
QString text(QQuickItem *item)
{
    return item ? item->property("text").toString() : QString();
}

} // namespace

// Two tests load the panel alone into a harness window; the other two open UpdateDialog with a
// window of its own over the harness window. In each one the fake gateway decides how far a check
// gets, and the updater's offer carries the result to the view.
class UpdateDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row scripts the gateway and lists what the dialog must then show. An empty details,
    // dismiss or accept column means that the item must be hidden. The state column only names the
    // screenshot.
    void eachStateShowsItsTextsAndButtons_data()
    {
        QTest::addColumn<Outcomes>("outcomes");
        QTest::addColumn<std::optional<Method>>("held");
        QTest::addColumn<bool>("install");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("details");
        QTest::addColumn<QString>("dismiss");
        QTest::addColumn<QString>("accept");

        // One update for our own package. Methods left out of the map need no script: the row with
        // an empty map still ends as up to date.
        const Outcomes offered{{Method::getUpdates, finished({{5, ourId, {}}})}};
        // Holding the cache refresh, the first thing a check asks for, keeps the dialog in its
        // checking state for as long as the row needs.
        QTest::newRow("checking") << Outcomes{} << std::optional(Method::refreshCache) << false
                                  << QStringLiteral("checking") << QStringLiteral("Checking for Updates…") << QString()
                                  << QStringLiteral("Cancel") << QString();
        QTest::newRow("up to date") << Outcomes{} << std::optional<Method>() << false << QStringLiteral("up-to-date")
                                    << QStringLiteral("Zavelo is up to date.") << QString() << QStringLiteral("OK")
                                    << QString();
        QTest::newRow("available") << offered << std::optional<Method>() << false << QStringLiteral("available")
                                   << QStringLiteral("Zavelo 0.2.0-1 is available.") << QString()
                                   << QStringLiteral("Not Now") << QStringLiteral("Install Update");
        // Both button columns are empty: while an install runs the dialog offers no way to dismiss
        // it.
        QTest::newRow("installing") << offered << std::optional(Method::updatePackages) << true
                                    << QStringLiteral("installing") << QStringLiteral("Installing Update…") << QString()
                                    << QString() << QString();
        QTest::newRow("installed") << offered << std::optional<Method>() << true << QStringLiteral("installed")
                                   << QStringLiteral("Update installed. Quit and reopen Zavelo to use it.") << QString()
                                   << QStringLiteral("OK") << QString();
        // Markup in the daemon's words stays text.
        const QString words = QStringLiteral("Failed to fetch <b>http://deb.example.org/dists/bookworm/Release</b>");
        QTest::newRow("check failed") << Outcomes{{Method::refreshCache, failed(43, words)}} << std::optional<Method>()
                                      << false << QStringLiteral("check-failed")
                                      << QStringLiteral("Couldn't check for updates.") << words << QStringLiteral("OK")
                                      << QString();
        // Starts from a copy of the offered outcomes, so the check still finds the update and only
        // the install step fails.
        auto refused = offered;
        refused.insert(Method::updatePackages,
                       failed(errorNotAuthorized, QStringLiteral("Failed to obtain authentication.")));
        QTest::newRow("install failed") << refused << std::optional<Method>() << true
                                        << QStringLiteral("install-failed")
                                        << QStringLiteral("The update wasn't installed.")
                                        << QStringLiteral("Failed to obtain authentication.") << QStringLiteral("OK")
                                        << QString();
    }

    // Scripts the gateway, loads the panel, starts the check and, for install rows, accepts the
    // offer with the keyboard. Then it compares the texts, the buttons and the activity indicator
    // with the row.
    void eachStateShowsItsTextsAndButtons()
    {
        QFETCH(Outcomes, outcomes);
        QFETCH(std::optional<Method>, held);
        QFETCH(bool, install);
        QFETCH(QString, state);
        QFETCH(QString, message);
        QFETCH(QString, details);
        QFETCH(QString, dismiss);
        QFETCH(QString, accept);

        // The model outlives the view that shows it.
        Fixture fixture;
        ViewHarness view(QSize(900, 600));
        fixture.gateway->outcomes = outcomes;
        fixture.gateway->held = held;
        QVERIFY(fixture.ready());
        auto *offer = fixture.updater->offer();
        QVERIFY(view.load(panel, {{QStringLiteral("offer"), QVariant::fromValue(offer)}}));
        fixture.updater->checkForUpdates();
        if (install) {
            // Return has to wait for the offer: while the check still runs the dialog shows Cancel
            // and no install button.
            QTRY_COMPARE(offer->state(), State::available);
            QVERIFY(view.waitForFrame());
            // The offer's default button takes the keyboard: Return installs.
            view.keyClick(Qt::Key_Return);
        }
        // The transactions finish through the event loop, so this comparison is retried. Each row
        // has a different message, so once it matches the wanted state has arrived and the checks
        // below need no waiting.
        QTRY_COMPARE(text(view.find(QStringLiteral("updateMessage"))), message);
        auto *detailsLabel = view.find(QStringLiteral("updateDetails"));
        QCOMPARE(detailsLabel->isVisible(), !details.isEmpty());
        // A hidden label must be empty as well, so no words of an earlier state are left in it.
        QCOMPARE(text(detailsLabel), details);
        auto *dismissButton = view.find(QStringLiteral("updateDismiss"));
        auto *acceptButton = view.find(QStringLiteral("updateAccept"));
        QCOMPARE(dismissButton->isVisible(), !dismiss.isEmpty());
        QCOMPARE(acceptButton->isVisible(), !accept.isEmpty());
        // Titles are compared for visible buttons only; what a hidden button is called does not
        // matter.
        if (!dismiss.isEmpty())
            QCOMPARE(dismissButton->property("title").toString(), dismiss);
        if (!accept.isEmpty())
            QCOMPARE(acceptButton->property("title").toString(), accept);
        // Compared with the offer itself rather than with a column, so the indicator has to follow
        // busy() in every row.
        QCOMPARE(view.find(QStringLiteral("updateActivity"))->isVisible(), offer->busy());
        QVERIFY(view.waitForFrame());
        view.screenshot(QStringLiteral("updatedialog"), state);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
        // Tests whether a method is held, not which one. Its transaction is still waiting at the
        // gate, so it is let go and given time to end before the fixture is destroyed.
        if (held) {
            fixture.gateway->gate.open();
            QTRY_VERIFY(!offer->busy() || !offer->shown());
        }
    }

    void tabAndKeysReachEveryButton()
    {
        // The model outlives the view that shows it.
        Fixture fixture;
        ViewHarness view(QSize(900, 600));
        fixture.gateway->outcomes = {{Method::getUpdates, finished({{5, ourId, {}}})}};
        QVERIFY(fixture.ready());
        auto *offer = fixture.updater->offer();
        QVERIFY(view.load(panel, {{QStringLiteral("offer"), QVariant::fromValue(offer)}}));
        fixture.updater->checkForUpdates();
        QTRY_COMPARE(offer->state(), State::available);
        QVERIFY(view.waitForFrame());
        // Tab to "Not Now", Space presses it: the offer closes, nothing installs.
        view.keyClick(Qt::Key_Tab);
        QTRY_VERIFY(view.find(QStringLiteral("updateDismiss"))->hasActiveFocus());
        QVERIFY(view.waitForFrame());
        view.screenshot(QStringLiteral("updatedialog"), QStringLiteral("not-now-focused"));
        view.keyClick(Qt::Key_Space);
        // Needs no retry: the key click is delivered before keyClick returns, so the offer has
        // closed by now.
        QVERIFY(!offer->shown());
        // The two calls are the cache refresh and the query for updates. A third would mean that
        // an install had been started.
        QCOMPARE(fixture.gateway->asked.size(), 2);
    }

    // Two kinds of long text, each over a small and a large window. The button column names the
    // one expected to hold the keyboard: the accepting button for an offer, the dismissing one for
    // an error.
    void longWordsScrollInsideADialogNoTallerThanTheWindow_data()
    {
        QTest::addColumn<Outcomes>("outcomes");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<State>("state");
        QTest::addColumn<QString>("button");
        // A package source or a daemon may say anything: here a hundred thousand characters.
        const QString version = QStringLiteral("1.") + QString(100'000, u'9');
        // The phrase has 32 characters with its trailing space, and 32 × 3,125 makes 100,000.
        // Unlike the version, which is one unbroken run of digits, this text has spaces where
        // lines can wrap.
        const QString words = QStringLiteral("Failed to fetch the mirror list ").repeated(3'125);
        const Outcomes offered{
            {Method::getUpdates, finished({{5, u"zavelo;%1;amd64;deb.example.org"_s.arg(version), {}}})}};
        const Outcomes refused{{Method::refreshCache, failed(43, words)}};
        QTest::newRow("a long version, small window")
            << offered << QSize(640, 400) << State::available << QStringLiteral("updateAccept");
        QTest::newRow("a long version, large window")
            << offered << QSize(1280, 800) << State::available << QStringLiteral("updateAccept");
        QTest::newRow("a long error, small window")
            << refused << QSize(640, 400) << State::checkFailed << QStringLiteral("updateDismiss");
        QTest::newRow("a long error, large window")
            << refused << QSize(1280, 800) << State::checkFailed << QStringLiteral("updateDismiss");
    }

    // The harness window loads no content here. It is the active window the dialog opens over, and
    // its height is the limit the dialog has to keep.
    void longWordsScrollInsideADialogNoTallerThanTheWindow()
    {
        QFETCH(Outcomes, outcomes);
        QFETCH(QSize, size);
        QFETCH(State, state);
        QFETCH(QString, button);
        Fixture fixture;
        ViewHarness view(size);
        view.window().requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&view.window()));
        fixture.gateway->outcomes = outcomes;
        QVERIFY(fixture.ready());
        UpdateDialog dialog(fixture.updater->offer());
        fixture.updater->checkForUpdates();
        QTRY_COMPARE(fixture.updater->offer()->state(), state);
        QVERIFY(dialog.window());
        QVERIFY(QTest::qWaitForWindowExposed(dialog.window()));
        QQuickWindow *window = dialog.window();
        // The window takes its height once its texts are laid out: as tall as they need, up to the window it shows
        // over.
        auto *panel = window->findChild<QQuickItem *>(QStringLiteral("updatePanel"));
        QVERIFY(panel);
        // Makes sure the texts really need more room than there is; otherwise the height limit
        // below would hold without being tested.
        QTRY_VERIFY(panel->implicitHeight() > size.height());
        // Waits for the window to grow to the limit, and the next line checks that it did not pass
        // it. Together they ask for an exact height: 400 for the 640 by 400 row.
        QTRY_VERIFY(window->height() >= size.height());
        QVERIFY2(window->height() <= size.height(), qPrintable(QString::number(window->height())));

        // The texts scroll above the buttons, which stay whole inside the dialog once its layout has taken the
        // window's new size.
        auto *texts = window->findChild<QQuickItem *>(QStringLiteral("updateTexts"));
        auto *pressed = window->findChild<QQuickItem *>(button);
        QVERIFY(texts && pressed && pressed->isVisible());
        // Works out the button's place in the window anew at each call, because the retried check
        // below has to see the layout as it changes.
        const auto frame = [pressed] {
            return pressed->mapRectToScene(QRectF(0, 0, pressed->width(), pressed->height()));
        };
        QTRY_VERIFY2(QRectF(0, 0, window->width(), window->height()).contains(frame()),
                     qPrintable(u"%1,%2 %3x%4 in %5x%6"_s.arg(frame().x())
                                    .arg(frame().y())
                                    .arg(frame().width())
                                    .arg(frame().height())
                                    .arg(window->width())
                                    .arg(window->height())));
        // Content taller than the area that shows it is what gives the arrow keys something to
        // scroll.
        QVERIFY(texts->property("contentHeight").toReal() > texts->height());
        // The button that goes on holds the keyboard, and the arrows read on through the texts. Without a window
        // manager the display may hand the focus back to the first window a moment after the dialog took it, and a
        // window without the focus drops its keys: Down is pressed again, with the dialog active, until it is taken.
        for (int press = 0; press < 3 && texts->property("contentY").toReal() == 0; ++press) {
            window->requestActivate();
            QVERIFY(QTest::qWaitForWindowActive(window));
            QTRY_VERIFY(pressed->hasActiveFocus());
            QTest::keyClick(window, Qt::Key_Down);
            // The result is dropped on purpose: the loop condition reads the position again, and
            // the check after the loop fails if none of the three presses, each given up to three
            // seconds, moved the texts.
            std::ignore = QTest::qWaitFor(
                [&] {
                    return texts->property("contentY").toReal() > 0;
                },
                3000);
        }
        QVERIFY(texts->property("contentY").toReal() > 0);
        // Scrolling must not take the keyboard from the button, or Return would no longer press it
        // after reading.
        QVERIFY(pressed->hasActiveFocus());
        // Saving an image does not create missing folders, so the folder is made first.
        QDir().mkpath(QStringLiteral(ZAVELO_BUILD_DIR "/screenshots"));
        // Text kind and size both go into the name, so the four rows leave four pictures, such as
        // updatedialog-long-version-640x400.png.
        QVERIFY(window->grabWindow().save(QStringLiteral(ZAVELO_BUILD_DIR "/screenshots/updatedialog-long-%1-%2x%3.png")
                                              .arg(button == u"updateAccept"_s ? u"version"_s : u"error"_s)
                                              .arg(size.width())
                                              .arg(size.height())));
    }

    void theWindowShowsOverTheActiveWindowAndEscapeGivesUpTheCheck()
    {
        Fixture fixture;
        ViewHarness view(QSize(900, 600));
        view.window().requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&view.window()));
        // The held refresh keeps the check running, so that Escape has something to give up.
        fixture.gateway->held = Method::refreshCache;
        QVERIFY(fixture.ready());
        UpdateDialog dialog(fixture.updater->offer());
        fixture.updater->checkForUpdates();
        // Waits until the refresh has been asked for, so that Escape meets a transaction already
        // under way.
        QTRY_COMPARE(fixture.gateway->asked.size(), 1);
        QVERIFY(dialog.window());
        QVERIFY(QTest::qWaitForWindowExposed(dialog.window()));
        QCOMPARE(dialog.window()->transientParent(), &view.window());
        QCOMPARE(dialog.window()->title(), QStringLiteral("Software Update"));
        QVERIFY(QTest::qWaitForWindowActive(dialog.window()));
        // Without a window manager the display may hand the focus back to the first window a moment after the
        // dialog took it, on a busy machine, and a window without the focus drops its keys: Escape is pressed
        // again, with the dialog active, until it is taken. Pressed again, it gives up nothing more.
        for (int press = 0; press < 3 && dialog.window()->isVisible(); ++press) {
            dialog.window()->requestActivate();
            QVERIFY(QTest::qWaitForWindowActive(dialog.window()));
            QTest::keyClick(dialog.window(), Qt::Key_Escape);
            std::ignore = QTest::qWaitFor(
                [&] {
                    return !dialog.window()->isVisible();
                },
                3000);
        }
        QVERIFY(!dialog.window()->isVisible());
        // A single entry, even when Escape had to be pressed more than once.
        QCOMPARE(fixture.gateway->cancelled, QList<int>{1});
        // The updater is free for a new check at once, while the cancelled call is still held at
        // the gate.
        QVERIFY(fixture.updater->canCheckForUpdates());
        // Lets the held call end after the check was given up: its late answer must not bring the
        // window back.
        fixture.gateway->gate.open();
        QCoreApplication::processEvents();
        QVERIFY(!dialog.window()->isVisible());
    }
};

ZAVELO_TEST_MAIN(UpdateDialogTest)

} // namespace tst_updatedialog

#include "tst_updatedialog.moc"
