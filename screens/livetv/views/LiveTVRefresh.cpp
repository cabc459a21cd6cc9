/*
 * Runs the model's refresh loop while the page is shown and a model is set. A change of either
 * restarts it, and destruction cancels it.
 */
#include "screens/livetv/views/LiveTVRefresh.h"

namespace zavelo
{

LiveTVRefresh::LiveTVRefresh(QObject *parent)
    : QObject(parent)
{
}

LiveTVRefresh::~LiveTVRefresh()
{
    stop();
}

LiveTVModel *LiveTVRefresh::model() const
{
    return m_model;
}

void LiveTVRefresh::setModel(LiveTVModel *model)
{
    if (m_model == model)
        return;
    m_model = model;
    restart();
    Q_EMIT modelChanged();
}

bool LiveTVRefresh::shown() const
{
    return m_shown;
}

void LiveTVRefresh::setShown(bool shown)
{
    if (m_shown == shown)
        return;
    m_shown = shown;
    restart();
    Q_EMIT shownChanged();
}

void LiveTVRefresh::restart()
{
    // The old loop is cancelled first, so two never run for one page.
    stop();
    if (m_shown && m_model)
        m_loop = m_model->refreshLoop();
}

void LiveTVRefresh::stop()
{
    // m_loop is emptied before cancelling, so a repeated stop() finds nothing to cancel.
    if (auto loop = std::exchange(m_loop, std::nullopt))
        loop->cancel();
}

} // namespace zavelo
