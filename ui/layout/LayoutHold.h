#pragma once

#include "core/async/Clock.h"
#include "core/async/Task.h"
#include "ui/layout/LayoutMeasurement.h"

#include <QObject>

namespace zavelo::ui
{

/// Drives a LayoutMeasurement over time: each change of the frozen flag restarts the settle wait, which applies
/// a held reading `settleSeconds` after the freeze ends unless the flag changes again first.
class LayoutHold : public QObject
{
    Q_OBJECT

public:
    explicit LayoutHold(Clock &clock, QObject *parent = nullptr);
    ~LayoutHold() override;

    /// A new reading of the window.
    void measure(const LayoutReading &reading);
    void setFrozen(bool frozen);
    void setSettleSeconds(double seconds);

    /// The reading to publish now.
    LayoutReading published() const;

Q_SIGNALS:
    void publishedChanged();

private:
    static Task<> settleLater(QPointer<LayoutHold> hold, Clock &clock, Duration wait);
    void change(const std::function<void()> &step);

    Clock &m_clock;
    LayoutMeasurement m_measurement;
    LayoutReading m_reading;
    bool m_frozen = false;
    bool m_measured = false;
    double m_settleSeconds = 0;
    std::optional<Task<>> m_settle;
};

} // namespace zavelo::ui
