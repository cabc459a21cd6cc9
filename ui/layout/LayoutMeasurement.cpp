/*
 * Decides whether a new window reading takes effect at once or waits, by keeping the applied and
 * the latest reading apart.
 */
#include "ui/layout/LayoutMeasurement.h"

namespace zavelo::ui
{

void LayoutMeasurement::update(const LayoutReading &reading, bool frozen)
{
    m_latest = reading;
    if (frozen) {
        m_held = true;
    } else {
        if (!m_held)
            apply(reading);
        // While a reading is held, others are only recorded. One with the applied size ends the
        // hold early, and its fold takes effect without settling.
        if (reading.size == m_applied.size) {
            m_held = false;
            apply(reading);
        }
    }
    if (appliedIsZero())
        apply(reading);
}

void LayoutMeasurement::settle()
{
    apply(m_latest);
    m_held = false;
}

LayoutReading LayoutMeasurement::published(const LayoutReading &measured, bool frozen) const
{
    if ((frozen || m_held) && !appliedIsZero())
        return m_applied;
    return measured;
}

bool LayoutMeasurement::held() const
{
    return m_held;
}

LayoutReading LayoutMeasurement::applied() const
{
    return m_applied;
}

void LayoutMeasurement::apply(const LayoutReading &reading)
{
    m_applied = reading;
}

bool LayoutMeasurement::appliedIsZero() const
{
    return m_applied.size.width() == 0 && m_applied.size.height() == 0;
}

} // namespace zavelo::ui
