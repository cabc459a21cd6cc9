// A stand-in update plug-in: its flag starts true and every check is counted, so a test can see what the
// application asks of it.

#include "app/root/ZaveloDirectUpdating.h"

#include <QObject>

class TestUpdater : public QObject, public zavelo::ZaveloDirectUpdating
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZaveloDirectUpdating_iid)
    Q_INTERFACES(zavelo::ZaveloDirectUpdating)
    Q_PROPERTY(
        bool canCheckForUpdates READ canCheckForUpdates WRITE setCanCheckForUpdates NOTIFY canCheckForUpdatesChanged)
    Q_PROPERTY(int checks MEMBER m_checks)
    Q_PROPERTY(bool started MEMBER m_started)

public:
    void startUpdater() override
    {
        m_started = true;
    }
    void checkForUpdates() override
    {
        if (m_started)
            ++m_checks;
    }
    bool canCheckForUpdates() const override
    {
        return m_canCheck;
    }
    void setCanCheckForUpdates(bool canCheck)
    {
        if (canCheck == m_canCheck)
            return;
        m_canCheck = canCheck;
        Q_EMIT canCheckForUpdatesChanged();
    }

Q_SIGNALS:
    void canCheckForUpdatesChanged();

private:
    bool m_canCheck = true;
    bool m_started = false;
    int m_checks = 0;
};

#include "TestUpdater.moc"
