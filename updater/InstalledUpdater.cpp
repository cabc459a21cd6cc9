/*
 * Wires the installed program's updater together: the D-Bus gateway and the dpkg lookup go into a
 * PackageKitUpdater, and a dialog is attached to the offer it exposes.
 */
#include "updater/InstalledUpdater.h"

#include "updater/DBusPackageKitGateway.h"
#include "updater/DpkgOwnership.h"
#include "updater/PackageKitUpdater.h"
#include "updater/UpdateDialog.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

namespace zavelo
{

std::unique_ptr<SoftwareUpdater> makeInstalledUpdater()
{
    auto updater = std::make_unique<PackageKitUpdater>(
        PackageKitUpdater::Setup{std::make_shared<DBusPackageKitGateway>(QDBusConnection::systemBus()),
                                 std::make_shared<DpkgOwnership>(),
                                 QStringLiteral(ZAVELO_PACKAGE_NAME),
                                 // The package lists the program's real path; a link to it would not be found there.
                                 QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath(),
                                 QLocale().name() + QStringLiteral(".UTF-8")});
    // The updater is the dialog's QObject parent and deletes it, so no pointer to it is kept here.
    new UpdateDialog(updater->offer(), updater.get());
    return updater;
}

} // namespace zavelo
