// A plug-in of another kind placed where the update plug-in belongs.

#include <QObject>
#include <QtPlugin>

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
