// A plug-in of another kind placed where the update plug-in belongs. Its code leaves a mark when the library is
// loaded, which the program must not let happen.

#include <QObject>
#include <QtPlugin>

namespace
{

[[maybe_unused]] const bool marked = qputenv("ZAVELO_OTHER_PLUGIN_RAN", "1");

} // namespace

class OtherPlugin : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "dev.brellum.zavelo.SomethingElse/1")
    Q_PROPERTY(bool canCheckForUpdates READ canCheckForUpdates NOTIFY canCheckForUpdatesChanged)

public:
    bool canCheckForUpdates() const
    {
        return true;
    }

Q_SIGNALS:
    void canCheckForUpdatesChanged();
};

#include "OtherPlugin.moc"
