#pragma once

#include "updater/SoftwareUpdater.h"

#include <memory>

namespace zavelo
{

/// The updater of the installed program: the package manager's daemon on the system bus, the package database, this
/// program's package and path and the user's locale, with the dialog that shows its offers.
std::unique_ptr<SoftwareUpdater> makeInstalledUpdater();

} // namespace zavelo
