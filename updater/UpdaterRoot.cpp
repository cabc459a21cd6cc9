#include "updater/UpdaterRoot.h"

namespace zavelo
{

UpdaterRoot::UpdaterRoot(MakeUpdater makeUpdater, QObject *parent)
    : QObject(parent)
    , m_makeUpdater(std::move(makeUpdater))
{
}

UpdaterRoot::~UpdaterRoot()
{
    disconnect(m_observation);
}

void UpdaterRoot::startUpdater()
{
    disconnect(m_observation);
    m_updater.reset();
    m_updater = m_makeUpdater();
    if (m_updater)
        m_observation =
            connect(m_updater.get(), &SoftwareUpdater::canCheckForUpdatesChanged, this, &UpdaterRoot::postMirror);
    postMirror();
}

void UpdaterRoot::checkForUpdates()
{
    if (m_updater)
        m_updater->checkForUpdates();
}

void UpdaterRoot::setCanCheckForUpdates(bool canCheck)
{
    m_canCheckForUpdates = canCheck;
    Q_EMIT canCheckForUpdatesChanged();
}

void UpdaterRoot::postMirror()
{
    // Queued with the root object as context: one deleted meanwhile drops the call. The flag is read when the
    // call runs, not when it was posted, so a burst of changes leaves the last value.
    QMetaObject::invokeMethod(
        this,
        [this] {
            setCanCheckForUpdates(m_updater && m_updater->canCheckForUpdates());
        },
        Qt::QueuedConnection);
}

} // namespace zavelo
