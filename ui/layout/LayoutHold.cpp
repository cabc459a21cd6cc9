/*
 * Feeds window readings and the frozen flag into a LayoutMeasurement and signals when the
 * published reading changes. After a thaw with a reading still held, a coroutine waits and then
 * settles it.
 */
#include "ui/layout/LayoutHold.h"

#include <QPointer>

namespace zavelo::ui
{

LayoutHold::LayoutHold(Clock &clock, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
{
}

LayoutHold::~LayoutHold()
{
    if (m_settle)
        m_settle->cancel();
}

void LayoutHold::measure(const LayoutReading &reading)
{
    if (m_measured && reading == m_reading)
        return;
    const bool first = !m_measured;
    m_measured = true;
    change([&] {
        m_reading = reading;
        m_measurement.update(reading, m_frozen);
    });
    if (first)
        setFrozen(m_frozen);
}

void LayoutHold::setFrozen(bool frozen)
{
    if (m_settle)
        m_settle->cancel();
    m_settle.reset();
    if (frozen != m_frozen && m_measured) {
        // The flag must change inside the step, since `published` reads it and `change` compares
        // the results before and after.
        change([&] {
            m_frozen = frozen;
            m_measurement.update(m_reading, frozen);
        });
    }
    m_frozen = frozen;
    if (!frozen && m_measurement.held())
        m_settle = settleLater(QPointer(this), m_clock, Duration::fromSeconds(m_settleSeconds));
}

void LayoutHold::setSettleSeconds(double seconds)
{
    // Read when a wait starts, so a wait already running keeps its length.
    m_settleSeconds = seconds;
}

LayoutReading LayoutHold::published() const
{
    return m_measurement.published(m_reading, m_frozen);
}

Task<> LayoutHold::settleLater(QPointer<LayoutHold> hold, Clock &clock, Duration wait)
{
    const bool slept = co_await clock.sleep(wait);
    // The hold may be destroyed during the sleep, so the pointer is checked before use.
    if (!slept || !hold)
        co_return;
    hold->change([&] {
        hold->m_measurement.settle();
    });
}

void LayoutHold::change(const std::function<void()> &step)
{
    const LayoutReading before = published();
    step();
    if (published() != before)
        Q_EMIT publishedChanged();
}

} // namespace zavelo::ui
