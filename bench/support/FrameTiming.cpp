/*
 * Times frames by listening to a window's frameSwapped signal while the caller's thread pumps the
 * Qt event loop through runUntil(). The connected lambdas write to locals of the waiting function,
 * so each connection is cut before that function returns. The collected times are then summarised
 * by percentile().
 */
#include "bench/support/FrameTiming.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <cstdio>

namespace zavelo::bench
{

double percentile(std::vector<double> values, double fraction)
{
    // For an empty vector, size() - 1 below would wrap around to a huge index.
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // The index is truncated and held to the last element: with 10 values, 0.95 gives 9, and 1.0
    // gives 10, which becomes 9.
    return values[std::min(values.size() - 1, std::size_t(fraction * double(values.size())))];
}

void runUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    // The condition comes first, so one that already holds returns without handling events. The
    // time is checked between passes only, so a slow handler can overrun the limit.
    while (!done() && timer.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void runFor(int ms)
{
    runUntil(
        [] {
            return false;
        },
        ms);
}

double firstFrame(QQuickWindow &window,
                  const QElapsedTimer &since,
                  const std::function<bool()> &shows,
                  int timeoutMs)
{
    double first = -1;
    // A threaded render loop emits the signal from its own thread; the context object brings the
    // lambda back to the window's thread.
    const auto connection = QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] {
        if (first < 0 && shows())
            first = double(since.nsecsElapsed()) / 1e6;
    });
    // An idle scene may swap no frame at all, so one is requested.
    window.update();
    runUntil(
        [&] {
            return first >= 0;
        },
        timeoutMs);
    QObject::disconnect(connection);
    return first;
}

void scroll(QQuickWindow &window, QQuickItem *flickable, double target, double step, std::vector<double> &frames)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed();
    bool arrived = false;
    const auto connection = QObject::connect(&window, &QQuickWindow::frameSwapped, flickable, [&] {
        const qint64 now = clock.nsecsElapsed();
        // The first entry runs from the start of the call, not from an earlier frame.
        frames.push_back(double(now - last) / 1e6);
        last = now;
        const double y = flickable->property("contentY").toDouble();
        // The last step is cut short at the target: from 95 towards 100 by 10 gives 100, not 105.
        const double next = target > y ? std::min(target, y + step) : std::max(target, y - step);
        flickable->setProperty("contentY", next);
        // qFuzzyCompare is of no use against zero, so both sides are shifted by one for a target
        // of 0.
        arrived = qFuzzyCompare(next + 1, target + 1);
        window.update();
    });
    window.update();
    runUntil([&] {
        return arrived;
    });
    QObject::disconnect(connection);
}

std::vector<double> framesDuring(QQuickWindow &window, int ms)
{
    std::vector<double> frames;
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed();
    const auto connection = QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] {
        const qint64 now = clock.nsecsElapsed();
        frames.push_back(double(now - last) / 1e6);
        last = now;
    });
    runFor(ms);
    QObject::disconnect(connection);
    return frames;
}

void printTimes(const char *label, const std::vector<double> &times)
{
    std::printf("%s %zu: median %.2f ms, 95th %.2f ms, 99th %.2f ms, worst %.2f ms\n",
                label,
                times.size(),
                percentile(times, 0.5),
                percentile(times, 0.95),
                percentile(times, 0.99),
                percentile(times, 1.0));
}

} // namespace zavelo::bench
