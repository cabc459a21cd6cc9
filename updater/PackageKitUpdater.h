#pragma once

#include "updater/PackageKitGateway.h"
#include "updater/PackageOwnership.h"
#include "updater/SoftwareUpdater.h"
#include "updater/UpdateOffer.h"

#include <QPointer>
#include <memory>

namespace zavelo
{

/// Updates the installed Debian package through the package manager's daemon, only when the user asks.
///
/// A check refreshes every software source of the computer and asks for the updates; an offer comes only for our
/// package's exact name. An install hands the daemon that package's id, trusted packages only: the daemon checks
/// the signatures, and the administrator's approval is asked by the system (polkit), not by us. Nothing else is
/// ever asked of the daemon: no local file, no signing key, no change of the software sources.
///
/// A check may start when the bus is there, the daemon runs or can be started, our package installed the running
/// program (a build from the source tree is no package) and no check or install runs.
class PackageKitUpdater : public SoftwareUpdater
{
    Q_OBJECT

public:
    struct Setup {
        std::shared_ptr<PackageKitGateway> gateway;
        std::shared_ptr<PackageOwnership> ownership;
        /// The Debian package's name.
        QString package;
        /// The running program's canonical path.
        QString executable;
        /// The user's locale, as PackageKit's "locale" hint takes it ("en_GB.UTF-8").
        QString locale;
    };

    explicit PackageKitUpdater(Setup setup, QObject *parent = nullptr);

    bool canCheckForUpdates() const override;
    void checkForUpdates() override;

    /// The dialog's model.
    UpdateOffer *offer()
    {
        return &m_offer;
    }

private:
    enum class Work { none, checking, installing };

    static Task<> findInstallation(QPointer<PackageKitUpdater> self, Setup setup);
    static Task<> check(QPointer<PackageKitUpdater> self, quint64 run);
    static Task<> install(QPointer<PackageKitUpdater> self, quint64 run, QString packageId);

    void setInstalled(bool installed);
    void setWork(Work work);
    void abandonCheck();
    void startInstall();
    QStringList hints() const;
    bool current(quint64 run) const
    {
        return run == m_run;
    }

    Setup m_setup;
    UpdateOffer m_offer;
    bool m_installed = false;
    Work m_work = Work::none;
    /// Counts checks and installs: an abandoned check's late answers find a newer number and are dropped.
    quint64 m_run = 0;
    std::shared_ptr<PackageKitTransaction> m_transaction;
    QString m_offeredId;
};

} // namespace zavelo
