// The plug-in's root object: nothing before the application starts it, the updater's flag mirrored one event-loop
// turn after each change (re-read then, so a burst leaves the last value), and a second start replacing the updater.

#include "tests/support/TestMain.h"
#include "updater/UpdaterRoot.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace tst_updaterroot
{

using namespace zavelo;

namespace
{

/// An updater whose flag the test sets; it counts reads of the flag and the checks asked of it.
class FakeUpdater : public SoftwareUpdater
{
public:
    explicit FakeUpdater(bool canCheck)
        : m_canCheck(canCheck)
    {
    }

    bool canCheckForUpdates() const override
    {
        ++reads;
        return m_canCheck;
    }
    void checkForUpdates() override
    {
        ++checks;
    }
    void change(bool canCheck)
    {
        m_canCheck = canCheck;
        Q_EMIT canCheckForUpdatesChanged();
    }

    mutable int reads = 0;
    int checks = 0;

private:
    bool m_canCheck;
};

/// Builds one fake updater per start, each with the next flag of the list, and keeps a pointer to each.
struct Updaters {
    QList<bool> flags;
    QList<QPointer<FakeUpdater>> made;

    UpdaterRoot::MakeUpdater maker()
    {
        return [this]() -> std::unique_ptr<SoftwareUpdater> {
            auto updater = std::make_unique<FakeUpdater>(flags.value(made.size(), false));
            made.append(updater.get());
            return updater;
        };
    }
};

} // namespace

class UpdaterRootTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nothingRunsBeforeTheStart()
    {
        Updaters updaters{{true}};
        UpdaterRoot principal(updaters.maker());
        QSignalSpy host(&principal, &UpdaterRoot::canCheckForUpdatesChanged);
        principal.checkForUpdates();
        QCoreApplication::processEvents();
        QVERIFY(!principal.canCheckForUpdates());
        QVERIFY(updaters.made.isEmpty());
        QCOMPARE(host.count(), 0);
    }

    void theFirstValueArrivesOneTurnAfterTheStart()
    {
        Updaters updaters{{true}};
        UpdaterRoot principal(updaters.maker());
        QSignalSpy host(&principal, &UpdaterRoot::canCheckForUpdatesChanged);
        principal.startUpdater();
        QCOMPARE(updaters.made.size(), 1);
        QVERIFY(!principal.canCheckForUpdates());
        QCOMPARE(host.count(), 0);
        QCoreApplication::processEvents();
        QVERIFY(principal.canCheckForUpdates());
        QCOMPARE(host.count(), 1);
        // The property the host reads through the meta-object says the same.
        QVERIFY(principal.property("canCheckForUpdates").toBool());
        principal.checkForUpdates();
        QCOMPARE(updaters.made.at(0)->checks, 1);
    }

    void everyWriteNotifiesTheSameValueIncluded()
    {
        Updaters updaters{{false}};
        UpdaterRoot principal(updaters.maker());
        QSignalSpy host(&principal, &UpdaterRoot::canCheckForUpdatesChanged);
        principal.startUpdater();
        QCoreApplication::processEvents();
        QVERIFY(!principal.canCheckForUpdates());
        QCOMPARE(host.count(), 1);
    }

    void aMirrorPendingAtDeletionDoesNothing()
    {
        Updaters updaters{{true}};
        auto principal = std::make_unique<UpdaterRoot>(updaters.maker());
        principal->startUpdater();
        updaters.made.at(0)->change(false);
        principal.reset();
        QVERIFY(updaters.made.at(0).isNull());
        // Under the address sanitizer a mirror that ran now would touch freed memory.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    void aBurstOfChangesLeavesTheLastValue_data()
    {
        QTest::addColumn<QList<bool>>("changes");
        QTest::newRow("on then off") << QList<bool>{true, false};
        QTest::newRow("off then on") << QList<bool>{false, true};
        QTest::newRow("on, off, on") << QList<bool>{true, false, true};
    }

    void aBurstOfChangesLeavesTheLastValue()
    {
        QFETCH(QList<bool>, changes);
        Updaters updaters{{!changes.constFirst()}};
        UpdaterRoot principal(updaters.maker());
        principal.startUpdater();
        QCoreApplication::processEvents();
        QSignalSpy host(&principal, &UpdaterRoot::canCheckForUpdatesChanged);
        QList<bool> seen;
        connect(&principal, &UpdaterRoot::canCheckForUpdatesChanged, &principal, [&] {
            seen.append(principal.canCheckForUpdates());
        });
        for (const bool change : changes)
            updaters.made.at(0)->change(change);
        QVERIFY(host.isEmpty());
        QCoreApplication::processEvents();
        QCOMPARE(principal.canCheckForUpdates(), changes.constLast());
        // Each mirror read the flag when it ran: every write the host saw was the final value.
        QCOMPARE(seen, QList<bool>(changes.size(), changes.constLast()));
    }

    void aSecondStartReplacesTheUpdater()
    {
        Updaters updaters{{true, false}};
        UpdaterRoot principal(updaters.maker());
        principal.startUpdater();
        QCoreApplication::processEvents();
        QVERIFY(principal.canCheckForUpdates());
        const QPointer<FakeUpdater> first = updaters.made.at(0);
        principal.startUpdater();
        QVERIFY(first.isNull());
        QCOMPARE(updaters.made.size(), 2);
        QCoreApplication::processEvents();
        QVERIFY(!principal.canCheckForUpdates());
        // The new updater's changes arrive; checks go to it.
        updaters.made.at(1)->change(true);
        QTRY_VERIFY(principal.canCheckForUpdates());
        principal.checkForUpdates();
        QCOMPARE(updaters.made.at(1)->checks, 1);
    }
};

ZAVELO_TEST_GUILESS_MAIN(UpdaterRootTest)

} // namespace tst_updaterroot

#include "tst_updaterroot.moc"
