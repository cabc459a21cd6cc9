#include "updater/ZaveloUpdaterPrincipal.h"

namespace zavelo
{

ZaveloUpdaterPrincipal::ZaveloUpdaterPrincipal(MakeUpdater makeUpdater, QObject *parent)
    : QObject(parent)
    , m_makeUpdater(std::move(makeUpdater))
{
}

ZaveloUpdaterPrincipal::~ZaveloUpdaterPrincipal()
{
    disconnect(m_observation);
}

void ZaveloUpdaterPrincipal::startUpdater()
{
    disconnect(m_observation);
    m_updater.reset();
    m_updater = m_makeUpdater();
    if (m_updater)
        m_observation = connect(m_updater.get(),
                                &SoftwareUpdater::canCheckForUpdatesChanged,
                                this,
                                &ZaveloUpdaterPrincipal::postMirror);
    postMirror();
}

void ZaveloUpdaterPrincipal::checkForUpdates()
{
    if (m_updater)
        m_updater->checkForUpdates();
}

void ZaveloUpdaterPrincipal::setCanCheckForUpdates(bool canCheck)
{
    m_canCheckForUpdates = canCheck;
    Q_EMIT canCheckForUpdatesChanged();
}

void ZaveloUpdaterPrincipal::postMirror()
{
    // Queued with the principal as context: a principal deleted meanwhile drops the call. The flag is read when the
    // call runs, not when it was posted, so a burst of changes leaves the last value.
    QMetaObject::invokeMethod(
        this,
        [this] {
            setCanCheckForUpdates(m_updater && m_updater->canCheckForUpdates());
        },
        Qt::QueuedConnection);
}

} // namespace zavelo
