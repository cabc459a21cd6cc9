#pragma once

#include "core/async/Clock.h"
#include "ui/components/MarqueeRules.h"

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration/qqmlintegration.h>
#include <optional>

namespace zavelo::ui
{

// The moving line of a marquee: while its run is active it waits the theme's delay, scrolls the line to its end
// at the theme's speed, rests there for the delay, jumps back and starts again, for as long as the run holds.
// A new run cancels the one before and puts the line back at its start at once. The view moves the line to
// `offset`, animated linearly over `moveMilliseconds` (0: at once), whenever `moved` is emitted.
//
//     MarqueeRunner {
//         id: runner
//         theme: root.theme
//         run: MarqueeRules.run(root.theme, metrics.width, root.width, root.focused, false, false)
//         onMoved: ...                        // start or stop the line's NumberAnimation
//     }
class MarqueeRunner : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zavelo::ui::ZaveloTheme theme READ theme WRITE setTheme NOTIFY themeChanged)
    Q_PROPERTY(zavelo::ui::MarqueeRun run READ run WRITE setRun NOTIFY runChanged)
    /// Where the line is going: 0 at its start, negative while scrolled.
    Q_PROPERTY(double offset READ offset NOTIFY moved)
    /// How long the move to `offset` takes; 0 for a jump.
    Q_PROPERTY(int moveMilliseconds READ moveMilliseconds NOTIFY moved)

public:
    explicit MarqueeRunner(QObject *parent = nullptr);
    ~MarqueeRunner() override;

    /// The time source of the waits; the system clock unless a test gives its own.
    void setClock(Clock &clock);

    ZaveloTheme theme() const;
    void setTheme(const ZaveloTheme &theme);
    MarqueeRun run() const;
    void setRun(const MarqueeRun &run);
    double offset() const;
    int moveMilliseconds() const;

    /// The shortest wait: one frame, so that a theme without delay or speed never holds the main thread.
    static Duration shortestWait();

Q_SIGNALS:
    void themeChanged();
    void runChanged();
    void moved();

private:
    static Task<> cycle(QPointer<MarqueeRunner> runner, Clock &clock, double distance, Duration scroll);
    void restart();
    void move(double offset, Duration time);
    Duration delay() const;

    Clock *m_clock;
    ZaveloTheme m_theme = ZaveloTheme::desktop();
    MarqueeRun m_run;
    double m_offset = 0;
    int m_moveMilliseconds = 0;
    std::optional<Task<>> m_cycle;
};

} // namespace zavelo::ui
