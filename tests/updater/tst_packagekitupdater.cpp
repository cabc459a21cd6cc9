// The updater over the package manager's daemon, with a scripted daemon and package database: when a check may
// start, what a check and an install ask of the daemon, which answers make an offer, and how a failure, a refusal of
// the administrator's approval and a closed dialog end.

#include "core/async/Task.h"
#include "tests/support/TestMain.h"
#include "tests/updater/support/FakePackageKit.h"
#include "updater/PackageKitUpdater.h"

#include <QSignalSpy>
#include <QTest>

// Drives the updater through its public calls and its offer, then compares what reached the fake
// gateway with what the offer shows. A test sets up the fakes in a Fixture, makes the updater,
// waits until it may check, starts a check or accepts an offer, and waits until the offer is no
// longer busy. A full run makes three transactions in a fixed order: the refresh, the question for
// updates and the install. Tests that act in the middle hold one method's transactions and open
// the gate later.
Q_DECLARE_METATYPE(zavelo::TransactionOutcome)

namespace tst_packagekitupdater
{

using namespace zavelo;
using namespace zavelo::test;
using Method = TransactionCall::Method;
using State = UpdateOffer::State;

namespace
{

// The same path as in FakeOwnership's default file list, so a fixture left as it is owns its
// program.
const QString program = QStringLiteral("/usr/bin/zavelo");
// A PackageKit id is name, version, architecture and origin, split by semicolons. The tests expect
// the version, 0.2.0-1, in the offer's message.
const QString ourId = QStringLiteral("zavelo;0.2.0-1;amd64;deb.example.org");

/// An updater over the fakes, with its installation found.
struct Fixture {
    // Shared with the updater, so a test can still read the gateway's records after the updater is
    // gone.
    std::shared_ptr<FakeGateway> gateway = std::make_shared<FakeGateway>();
    std::shared_ptr<FakeOwnership> ownership = std::make_shared<FakeOwnership>();
    // Declared after the fakes and therefore destroyed before the fixture lets go of them.
    std::unique_ptr<PackageKitUpdater> updater;

    // Kept apart from the fixture's construction because the updater starts asking about the
    // daemon and the package by itself once made. Set what the fakes answer to that before calling
    // this.
    void make()
    {
        updater = std::make_unique<PackageKitUpdater>(PackageKitUpdater::Setup{gateway,
                                                                               ownership,
                                                                               QStringLiteral("zavelo"),
                                                                               program,
                                                                               QStringLiteral("en_GB.UTF-8")});
    }
    /// Makes the updater and waits until it may check.
    bool ready()
    {
        make();
        // Runs the event loop meanwhile, since the answers arrive through it; gives false if the
        // updater cannot check by the end of the wait.
        return QTest::qWaitFor([this] {
            return updater->canCheckForUpdates();
        });
    }
    // Needs make() first, and must not be used after the updater is reset.
    UpdateOffer &offer()
    {
        return *updater->offer();
    }
    // True at once when nothing runs, so call it after starting something. That is enough, because
    // checkForUpdates() and accept() set the busy state before they return.
    bool settled()
    {
        return QTest::qWaitFor([this] {
            return !offer().busy();
        });
    }
};

} // namespace

class PackageKitUpdaterTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void checksOnlyAnInstalledPackage_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<bool>("available");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("canCheck");
        QTest::addColumn<int>("availabilityQuestions");
        QTest::addColumn<int>("ownershipQuestions");

        // The two counts show how far the updater got: without a bus it asks nothing, without a
        // daemon it asks only for the daemon, and the package database comes last.
        QTest::newRow("no system bus") << false << true << true << QStringList{program} << false << 0 << 0;
        QTest::newRow("no daemon") << true << false << true << QStringList{program} << false << 1 << 0;
        QTest::newRow("package not installed") << true << true << false << QStringList{program} << false << 1 << 1;
        QTest::newRow("program not listed by the package, a build of the source")
            << true << true << true << QStringList{QStringLiteral("/usr/share/doc/zavelo")} << false << 1 << 1;
        QTest::newRow("installed program") << true << true << true << QStringList{program} << true << 1 << 1;
    }

    void checksOnlyAnInstalledPackage()
    {
        QFETCH(bool, connected);
        QFETCH(bool, available);
        QFETCH(bool, installed);
        QFETCH(QStringList, files);
        QFETCH(bool, canCheck);
        QFETCH(int, availabilityQuestions);
        QFETCH(int, ownershipQuestions);
        Fixture fixture;
        fixture.gateway->connected = connected;
        fixture.gateway->available = available;
        fixture.ownership->installed = installed;
        fixture.ownership->files = files;
        fixture.make();
        // Attached before the event loop runs again, so it catches the change that follows the
        // answers.
        QSignalSpy changes(fixture.updater.get(), &SoftwareUpdater::canCheckForUpdatesChanged);
        QTRY_COMPARE(fixture.ownership->questions, ownershipQuestions);
        QCOMPARE(fixture.gateway->availabilityQuestions, availabilityQuestions);
        QCOMPARE(fixture.updater->canCheckForUpdates(), canCheck);
        QCOMPARE(changes.count(), canCheck ? 1 : 0);
        // Called even where no check is allowed: it must then create no transaction and show no
        // dialog. Where it is allowed, the first transaction is already created when the call
        // returns, so the count is 1.
        fixture.updater->checkForUpdates();
        QCOMPARE(fixture.gateway->created, canCheck ? 1 : 0);
        QCOMPARE(fixture.offer().shown(), canCheck);
    }

    void aCheckRefreshesThenAsksForUpdates()
    {
        Fixture fixture;
        QVERIFY(fixture.ready());
        fixture.updater->checkForUpdates();
        QVERIFY(fixture.settled());
        // The locale is the one given in the Setup. Both transactions must carry both hints, as
        // hints hold for a single transaction.
        const QStringList hints{QStringLiteral("interactive=true"), QStringLiteral("locale=en_GB.UTF-8")};
        QCOMPARE(fixture.gateway->asked.size(), 2);
        // Two transactions: the refresh of every software source, then the question for updates, no filter.
        QCOMPARE(fixture.gateway->asked.at(0).transaction, 1);
        QCOMPARE(fixture.gateway->asked.at(0).hints, hints);
        QCOMPARE(fixture.gateway->asked.at(0).call, (TransactionCall{Method::refreshCache, false, 0, {}}));
        QCOMPARE(fixture.gateway->asked.at(1).transaction, 2);
        QCOMPARE(fixture.gateway->asked.at(1).hints, hints);
        QCOMPARE(fixture.gateway->asked.at(1).call, (TransactionCall{Method::getUpdates, false, 2, {}}));
    }

    void aCheckEndsAsTheDaemonAnswers_data()
    {
        QTest::addColumn<TransactionOutcome>("refresh");
        QTest::addColumn<TransactionOutcome>("updates");
        QTest::addColumn<bool>("refuseTransactions");
        QTest::addColumn<State>("state");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("details");

        // The info value is the same for each package, so only the id can tell ours from the
        // others.
        const auto other = [](const QString &id) {
            return PackageKitPackage{5, id, QStringLiteral("summary")};
        };
        QTest::newRow("refresh fails") << failed(43, QStringLiteral("Failed to fetch http://deb.example.org/Release"))
                                       << finished() << false << State::checkFailed
                                       << QStringLiteral("Couldn't check for updates.")
                                       << QStringLiteral("Failed to fetch http://deb.example.org/Release");
        // Both outcomes would be good, but no transaction is handed out to deliver them; the
        // details are then the gateway's reason for refusing.
        QTest::newRow("no transaction") << finished() << finished() << true << State::checkFailed
                                        << QStringLiteral("Couldn't check for updates.")
                                        << QStringLiteral("PackageKit is busy");
        QTest::newRow("asking for updates fails")
            << finished() << failed(4, QStringLiteral("E: Broken packages")) << false << State::checkFailed
            << QStringLiteral("Couldn't check for updates.") << QStringLiteral("E: Broken packages");
        // The outcome has no details and the user did not close the dialog, so the check counts as
        // failed and the updater supplies its own words.
        QTest::newRow("cancelled by another program")
            << TransactionOutcome{exitCancelled, {}, {}, {}, false} << finished() << false << State::checkFailed
            << QStringLiteral("Couldn't check for updates.")
            << QStringLiteral("The package manager stopped before it finished.");
        QTest::newRow("no updates") << finished() << finished() << false << State::upToDate
                                    << QStringLiteral("Zavelo is up to date.") << QString();
        QTest::newRow("only other packages")
            << finished()
            << finished({other(QStringLiteral("libc6;2.36-9+deb12u4;amd64;debian-security")),
                         other(QStringLiteral("firefox-esr;115.9.0esr-1;amd64;debian-security"))})
            << false << State::upToDate << QStringLiteral("Zavelo is up to date.") << QString();
        // "zavelo-data" begins with our name and "libzavelo" ends with it, so the name must be
        // compared whole, up to the first semicolon.
        QTest::newRow("a package whose name begins with ours")
            << finished()
            << finished({other(QStringLiteral("zavelo-data;0.2.0-1;all;deb.example.org")),
                         other(QStringLiteral("libzavelo;0.2.0-1;amd64;deb.example.org"))})
            << false << State::upToDate << QStringLiteral("Zavelo is up to date.") << QString();
        // Ours stands in the middle, after a similar name, so the whole list must be searched and
        // not just its first entry.
        QTest::newRow("ours among others")
            << finished()
            << finished({other(QStringLiteral("zavelo-data;0.2.0-1;all;deb.example.org")),
                         other(ourId),
                         other(QStringLiteral("libc6;2.36-9+deb12u4;amd64;debian-security"))})
            << false << State::available << QStringLiteral("Zavelo 0.2.0-1 is available.") << QString();
    }

    void aCheckEndsAsTheDaemonAnswers()
    {
        QFETCH(TransactionOutcome, refresh);
        QFETCH(TransactionOutcome, updates);
        QFETCH(bool, refuseTransactions);
        QFETCH(State, state);
        QFETCH(QString, message);
        QFETCH(QString, details);
        Fixture fixture;
        fixture.gateway->outcomes = {{Method::refreshCache, refresh}, {Method::getUpdates, updates}};
        QVERIFY(fixture.ready());
        fixture.gateway->refuseTransactions = refuseTransactions;
        // Attached once the updater is ready, so the change to ready is not counted; what remains
        // is one change when the check starts and one when it ends.
        QSignalSpy changes(fixture.updater.get(), &SoftwareUpdater::canCheckForUpdatesChanged);
        fixture.updater->checkForUpdates();
        // No event has run since the call, so the busy state and its message must be set by the
        // call itself.
        QVERIFY(!fixture.updater->canCheckForUpdates());
        QCOMPARE(fixture.offer().state(), State::checking);
        QCOMPARE(fixture.offer().message(), QStringLiteral("Checking for Updates…"));
        QVERIFY(fixture.settled());
        QCOMPARE(fixture.offer().state(), state);
        QCOMPARE(fixture.offer().message(), message);
        QCOMPARE(fixture.offer().details(), details);
        QVERIFY(fixture.offer().shown());
        // Whatever the end, another check may start.
        QVERIFY(fixture.updater->canCheckForUpdates());
        QCOMPARE(changes.count(), 2);
        // A failed refresh asks for nothing more.
        if (refresh.exit != packagekit::exitSuccess)
            QCOMPARE(fixture.gateway->asked.size(), 1);
    }

    void anInstallAsksForOurPackageTrustedOnly_data()
    {
        QTest::addColumn<TransactionOutcome>("outcome");
        QTest::addColumn<State>("state");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("details");

        const QString notInstalled = QStringLiteral("The update wasn't installed.");
        // Our package is reported twice with different info values; neither is the untrusted one,
        // so the install counts as done.
        QTest::newRow("installed") << finished({{11, ourId, {}}, {18, ourId, {}}}) << State::installed
                                   << QStringLiteral("Update installed. Quit and reopen Zavelo to use it.")
                                   << QString();
        QTest::newRow("approval refused")
            << failed(errorNotAuthorized, QStringLiteral("Failed to obtain authentication.")) << State::installFailed
            << notInstalled << QStringLiteral("Failed to obtain authentication.");
        // There is no error code and no text, only the flag for a requested signature, and the
        // message has to come from that flag.
        QTest::newRow("a new signing key asked for")
            << TransactionOutcome{4, {}, {}, {}, true} << State::installFailed << notInstalled
            << QStringLiteral("A software source asked to trust a new signing key.");
        // The transaction itself ends well. The untrusted entry must outweigh its exit value, or
        // the offer would report an installed update.
        QTest::newRow("an untrusted package reported")
            << finished({{packagekit::infoUntrusted, ourId, {}}}) << State::installFailed << notInstalled
            << QStringLiteral("The update is not signed by a key this computer trusts.");
        // The same words as in the row before, this time drawn from the exit value, with no
        // package listed.
        QTest::newRow("untrusted packages needed")
            << TransactionOutcome{packagekit::exitNeedUntrusted, {}, {}, {}, false} << State::installFailed
            << notInstalled << QStringLiteral("The update is not signed by a key this computer trusts.");
        // When the daemon gives details, they are shown as they are, not replaced by the updater's
        // own text.
        QTest::newRow("bad signature, in the daemon's words")
            << failed(30, QStringLiteral("The package zavelo has a bad signature")) << State::installFailed
            << notInstalled << QStringLiteral("The package zavelo has a bad signature");
    }

    void anInstallAsksForOurPackageTrustedOnly()
    {
        QFETCH(TransactionOutcome, outcome);
        QFETCH(State, state);
        QFETCH(QString, message);
        QFETCH(QString, details);
        Fixture fixture;
        // The check must find our package first, or there would be no offer to accept. The refresh
        // has no entry and so succeeds.
        fixture.gateway->outcomes = {{Method::getUpdates, finished({{5, ourId, {}}})},
                                     {Method::updatePackages, outcome}};
        QVERIFY(fixture.ready());
        fixture.updater->checkForUpdates();
        QVERIFY(fixture.settled());
        QCOMPARE(fixture.offer().state(), State::available);
        QCOMPARE(fixture.offer().acceptText(), QStringLiteral("Install Update"));
        QCOMPARE(fixture.offer().dismissText(), QStringLiteral("Not Now"));
        fixture.offer().accept();
        // Read before any event runs: accepting changes the state at once, which also blocks a new
        // check during the install.
        QCOMPARE(fixture.offer().state(), State::installing);
        QCOMPARE(fixture.offer().message(), QStringLiteral("Installing Update…"));
        QVERIFY(!fixture.updater->canCheckForUpdates());
        QVERIFY(fixture.settled());
        QCOMPARE(fixture.gateway->asked.size(), 3);
        QCOMPARE(fixture.gateway->asked.at(2).transaction, 3);
        // The id goes back exactly as the daemon listed it, with version and origin, and it is the
        // only one, so no other package is asked for.
        QCOMPARE(fixture.gateway->asked.at(2).call, (TransactionCall{Method::updatePackages, false, 2, {ourId}}));
        QCOMPARE(fixture.offer().state(), state);
        QCOMPARE(fixture.offer().message(), message);
        QCOMPARE(fixture.offer().details(), details);
        // Holds for the failed rows too: a failed install leaves the updater ready for another
        // check.
        QVERIFY(fixture.updater->canCheckForUpdates());
    }

    void aSecondCheckDuringOneDoesNothing()
    {
        Fixture fixture;
        fixture.gateway->held = Method::refreshCache;
        QVERIFY(fixture.ready());
        fixture.updater->checkForUpdates();
        // No event has run between the two calls, so the second can only be turned away by what
        // the first one set directly.
        fixture.updater->checkForUpdates();
        QTRY_COMPARE(fixture.gateway->asked.size(), 1);
        // Once more, now that the refresh has been asked for and is held at the gate.
        fixture.updater->checkForUpdates();
        QCOMPARE(fixture.gateway->created, 1);
        QCOMPARE(fixture.gateway->asked.size(), 1);
        fixture.gateway->gate.open();
        QVERIFY(fixture.settled());
        // Two in total belong to a single check: the refresh and the question for updates. A
        // second check would have added more.
        QCOMPARE(fixture.gateway->created, 2);
        QCOMPARE(fixture.offer().state(), State::upToDate);
    }

    void closingTheDialogCancelsACheck()
    {
        Fixture fixture;
        fixture.gateway->held = Method::getUpdates;
        // The held answer contains our package, so it would turn into an offer if the updater
        // still listened to it.
        fixture.gateway->outcomes = {{Method::getUpdates, finished({{5, ourId, {}}})}};
        QVERIFY(fixture.ready());
        fixture.updater->checkForUpdates();
        // Waits until the second transaction has its call. Closing earlier would meet the refresh
        // instead, and the cancelled number would not be 2.
        QTRY_COMPARE(fixture.gateway->asked.size(), 2);
        QCOMPARE(fixture.offer().dismissText(), QStringLiteral("Cancel"));
        fixture.offer().dismiss();
        // The refresh, number 1, has already ended and is not cancelled.
        QCOMPARE(fixture.gateway->cancelled, QList<int>{2});
        QVERIFY(!fixture.offer().shown());
        // Another check may start at once, without waiting for the cancelled transaction to end.
        QVERIFY(fixture.updater->canCheckForUpdates());
        // The daemon's late answer to the abandoned check shows nothing.
        fixture.gateway->gate.open();
        // Nothing is expected to change, so there is no condition to wait for; the events due are
        // simply run.
        QCoreApplication::processEvents();
        QVERIFY(!fixture.offer().shown());
        // The hidden offer keeps the state it was closed in. A late answer taken up would have
        // made it available.
        QCOMPARE(fixture.offer().state(), State::checking);
    }

    void closingTheDialogNeverCancelsAnInstall()
    {
        Fixture fixture;
        // Only the install is held, so the check before it runs to its end and makes the offer.
        fixture.gateway->held = Method::updatePackages;
        fixture.gateway->outcomes = {{Method::getUpdates, finished({{5, ourId, {}}})}};
        QVERIFY(fixture.ready());
        fixture.updater->checkForUpdates();
        QVERIFY(fixture.settled());
        fixture.offer().accept();
        // The install must have reached the daemon before the dialog is closed; otherwise an empty
        // cancelled list would prove nothing.
        QTRY_COMPARE(fixture.gateway->asked.size(), 3);
        // No text for dismissing: an install under way offers no cancel.
        QCOMPARE(fixture.offer().dismissText(), QString());
        fixture.offer().dismiss();
        QVERIFY(fixture.gateway->cancelled.isEmpty());
        // Closing the dialog does not end the install, so a new check stays blocked until the
        // daemon is done.
        QVERIFY(!fixture.updater->canCheckForUpdates());
        // The end shows again.
        fixture.gateway->gate.open();
        QVERIFY(fixture.settled());
        QVERIFY(fixture.offer().shown());
        QCOMPARE(fixture.offer().state(), State::installed);
    }

    void anUpdaterGoneDuringACheckIsLeftAlone()
    {
        Fixture fixture;
        fixture.gateway->held = Method::refreshCache;
        QVERIFY(fixture.ready());
        fixture.updater->checkForUpdates();
        // Destroys the updater while its refresh waits at the gate. The offer is reached through
        // the updater, so from here on only the gateway may be looked at.
        fixture.updater.reset();
        fixture.gateway->gate.open();
        QCoreApplication::processEvents();
        // Had the abandoned check gone on after the refresh, it would have created a second
        // transaction for the updates.
        QCOMPARE(fixture.gateway->created, 1);
    }
};

ZAVELO_TEST_GUILESS_MAIN(PackageKitUpdaterTest)

} // namespace tst_packagekitupdater

#include "tst_packagekitupdater.moc"
