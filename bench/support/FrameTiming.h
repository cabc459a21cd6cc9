#pragma once

#include <QElapsedTimer>
#include <functional>
#include <vector>

class QQuickItem;
class QQuickWindow;

/// How the benchmarks time what a window draws: the first frame that shows something, the frames of a scroll or
/// of a stretch of time, and the percentiles they report. Every time is in milliseconds.
namespace zavelo::bench
{

/// The value below which `fraction` of `values` lie: 0.5 is the median, 1 the largest.
double percentile(std::vector<double> values, double fraction);

/// Runs the event loop until `done` answers true, for `timeoutMs` at the most.
void runUntil(const std::function<bool()> &done, int timeoutMs = 60'000);

/// Runs the event loop for `ms`.
void runFor(int ms);

/// The time from `since` to the first frame swapped after which `shows` answers true; -1 when none came within
/// `timeoutMs`.
double firstFrame(QQuickWindow &window,
                  const QElapsedTimer &since,
                  const std::function<bool()> &shows,
                  int timeoutMs = 30'000);

/// Moves a flickable's `contentY` towards `target` by `step` points a frame, adding every frame's time to
/// `frames`.
void scroll(QQuickWindow &window, QQuickItem *flickable, double target, double step, std::vector<double> &frames);

/// The times between the frames swapped while the event loop runs for `ms`, while something else changes the
/// scene.
std::vector<double> framesDuring(QQuickWindow &window, int ms);

/// Prints one line: `label`, how many times there are, their median, 95th and 99th percentiles and the largest.
void printTimes(const char *label, const std::vector<double> &times);

} // namespace zavelo::bench
