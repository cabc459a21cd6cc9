// The plug-in's root object, made by the application's loader with its plain constructor: the updater root over
// the installed package's updater.

#include "updater/InstalledUpdater.h"
#include "updater/UpdaterRoot.h"

class ZaveloUpdater : public zavelo::UpdaterRoot
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZaveloDirectUpdating_iid)

public:
    ZaveloUpdater()
        : UpdaterRoot(&zavelo::makeInstalledUpdater)
    {
    }
};

#include "ZaveloUpdater.moc"
