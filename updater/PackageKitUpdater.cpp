/*
 * Runs checks and installs as coroutines over the daemon's transactions and reports their progress
 * to the offer, whose signals come back here to start an install or abandon a check. A check
 * refreshes the sources in one transaction, asks for updates in a second and keeps the id it
 * offers; an install sends that id. The work state lets one of them run at a time, and the run
 * number tells a resumed coroutine whether its result still counts.
 */
#include "updater/PackageKitUpdater.h"

#include <algorithm>

namespace zavelo
{

namespace
{

/// Why a transaction did not succeed, in the daemon's words when it gave any; none when it succeeded.
std::optional<QString> failure(const TransactionOutcome &outcome)
{
    // Either sign is enough: the exit value, or a single reported package marked untrusted even
    // though the transaction ended with success.
    const bool untrusted = outcome.exit == packagekit::exitNeedUntrusted
        || std::any_of(outcome.packages.begin(), outcome.packages.end(), [](const PackageKitPackage &package) {
                               return package.info == packagekit::infoUntrusted;
                           });
    // An exit of 1 is not enough, since an error code or a key request also means failure; an exit
    // of 0, from a call that never finished, fails too.
    if (!outcome.errorCode && !outcome.signatureRequired && !untrusted && outcome.exit == packagekit::exitSuccess)
        return std::nullopt;
    if (!outcome.details.isEmpty())
        return outcome.details;
    if (outcome.signatureRequired)
        return QStringLiteral("A software source asked to trust a new signing key.");
    if (untrusted)
        return QStringLiteral("The update is not signed by a key this computer trusts.");
    return QStringLiteral("The package manager stopped before it finished.");
}

/// PackageKit's package id is "name;version;architecture;data".
QString packageName(const QString &id)
{
    // For "zavelo;1.4;amd64;stable" this gives "zavelo"; an id without a semicolon comes back
    // whole.
    return id.section(u';', 0, 0);
}

QString packageVersion(const QString &id)
{
    // The same id gives "1.4"; an id without a semicolon gives an empty string.
    return id.section(u';', 1, 1);
}

} // namespace

PackageKitUpdater::PackageKitUpdater(Setup setup, QObject *parent)
    : SoftwareUpdater(parent)
    , m_setup(std::move(setup))
{
    connect(&m_offer, &UpdateOffer::installRequested, this, &PackageKitUpdater::startInstall);
    connect(&m_offer, &UpdateOffer::checkAbandoned, this, &PackageKitUpdater::abandonCheck);
    std::ignore = findInstallation(this, m_setup);
}

bool PackageKitUpdater::canCheckForUpdates() const
{
    return m_installed && m_work == Work::none;
}

void PackageKitUpdater::checkForUpdates()
{
    if (!canCheckForUpdates())
        return;
    m_offer.showChecking();
    setWork(Work::checking);
    std::ignore = check(this, ++m_run);
}

// Takes its own copy of the setup, so the shared gateway and ownership objects stay alive during a
// wait even if the updater is destroyed.
Task<> PackageKitUpdater::findInstallation(QPointer<PackageKitUpdater> self, Setup setup)
{
    // The cheap questions first: a program run from the source tree, with no system bus, asks nothing more.
    if (!setup.gateway->isConnected())
        co_return;
    const bool available = co_await setup.gateway->isAvailable();
    if (!self || !available)
        co_return;
    const bool owned = co_await setup.ownership->owns(setup.package, setup.executable);
    if (!self || !owned)
        co_return;
    self->setInstalled(true);
}

Task<> PackageKitUpdater::check(QPointer<PackageKitUpdater> self, quint64 run)
{
    const auto gateway = self->m_setup.gateway;
    const auto refreshing = co_await gateway->createTransaction();
    // Repeated after each wait: the updater may be gone, or the check abandoned. In the second
    // case abandonCheck has already reset the work and a newer run may be using the offer, so
    // nothing may be touched.
    if (!self || !self->current(run))
        co_return;
    if (!refreshing.transaction) {
        self->m_offer.showCheckFailed(refreshing.error);
        self->setWork(Work::none);
        co_return;
    }
    // Kept so that abandonCheck can cancel the step that is running.
    self->m_transaction = refreshing.transaction;
    TransactionCall refresh;
    refresh.method = TransactionCall::Method::refreshCache;
    const auto refreshed = co_await refreshing.transaction->run(self->hints(), refresh);
    if (!self || !self->current(run))
        co_return;
    if (const auto failed = failure(refreshed)) {
        self->m_offer.showCheckFailed(*failed);
        self->setWork(Work::none);
        co_return;
    }

    // The updates are asked for once the refresh has succeeded, so the answer rests on fresh
    // package lists.
    const auto asking = co_await gateway->createTransaction();
    if (!self || !self->current(run))
        co_return;
    if (!asking.transaction) {
        self->m_offer.showCheckFailed(asking.error);
        self->setWork(Work::none);
        co_return;
    }
    self->m_transaction = asking.transaction;
    TransactionCall ask;
    ask.method = TransactionCall::Method::getUpdates;
    ask.bits = packagekit::filterNone;
    const auto updates = co_await asking.transaction->run(self->hints(), ask);
    if (!self || !self->current(run))
        co_return;
    self->m_transaction.reset();
    if (const auto failed = failure(updates)) {
        self->m_offer.showCheckFailed(*failed);
        self->setWork(Work::none);
        co_return;
    }
    // Only our package's exact name: "zavelo-data" or "zavelo-dbg" is another package.
    const auto ours = std::find_if(updates.packages.begin(), updates.packages.end(), [&](const auto &package) {
        return packageName(package.id) == self->m_setup.package;
    });
    if (ours == updates.packages.end()) {
        self->m_offeredId.clear();
        self->m_offer.showUpToDate();
    } else {
        // The whole id is kept because UpdatePackages takes ids; the dialog gets just the version.
        self->m_offeredId = ours->id;
        self->m_offer.showAvailable(packageVersion(ours->id));
    }
    self->setWork(Work::none);
}

void PackageKitUpdater::startInstall()
{
    if (m_work != Work::none || m_offeredId.isEmpty())
        return;
    m_offer.showInstalling();
    setWork(Work::installing);
    std::ignore = install(this, ++m_run, m_offeredId);
}

Task<> PackageKitUpdater::install(QPointer<PackageKitUpdater> self, quint64 run, QString packageId)
{
    const auto created = co_await self->m_setup.gateway->createTransaction();
    if (!self || !self->current(run))
        co_return;
    if (!created.transaction) {
        self->m_offer.showInstallFailed(created.error);
        self->setWork(Work::none);
        co_return;
    }
    self->m_transaction = created.transaction;
    TransactionCall update;
    update.method = TransactionCall::Method::updatePackages;
    update.bits = packagekit::onlyTrusted;
    update.packageIds = QStringList{packageId};
    const auto outcome = co_await created.transaction->run(self->hints(), update);
    if (!self || !self->current(run))
        co_return;
    self->m_transaction.reset();
    // After a failure the id stays, but the offer accepts only in its available state, so another
    // try goes through a new check.
    if (const auto failed = failure(outcome)) {
        self->m_offer.showInstallFailed(*failed);
    } else {
        self->m_offeredId.clear();
        self->m_offer.showInstalled();
    }
    self->setWork(Work::none);
}

void PackageKitUpdater::abandonCheck()
{
    if (m_work != Work::checking)
        return;
    // Raised before the cancel, so whatever the transaction still reports belongs to an old run: a
    // check started as 3 finds 4 and ends without touching the offer.
    ++m_run;
    if (m_transaction)
        m_transaction->cancel();
    m_transaction.reset();
    setWork(Work::none);
}

void PackageKitUpdater::setInstalled(bool installed)
{
    const bool could = canCheckForUpdates();
    m_installed = installed;
    if (could != canCheckForUpdates())
        Q_EMIT canCheckForUpdatesChanged();
}

void PackageKitUpdater::setWork(Work work)
{
    // Compared before and after, so that the signal goes out only when the answer flips, as when
    // an installed program's work goes from checking to none.
    const bool could = canCheckForUpdates();
    m_work = work;
    if (could != canCheckForUpdates())
        Q_EMIT canCheckForUpdatesChanged();
}

QStringList PackageKitUpdater::hints() const
{
    // "interactive" lets the daemon ask the administrator's approval through the desktop's agent.
    return {QStringLiteral("interactive=true"), QStringLiteral("locale=") + m_setup.locale};
}

} // namespace zavelo
