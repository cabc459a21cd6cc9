// The plug-in's root object, made by the application's loader with its plain constructor: the principal over the
// installed package's updater.

#include "updater/InstalledUpdater.h"
#include "updater/ZaveloUpdaterPrincipal.h"

class ZaveloUpdater : public zavelo::ZaveloUpdaterPrincipal
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZaveloDirectUpdating_iid)

public:
    ZaveloUpdater()
        : ZaveloUpdaterPrincipal(&zavelo::makeInstalledUpdater)
    {
    }
};

#include "ZaveloUpdater.moc"
