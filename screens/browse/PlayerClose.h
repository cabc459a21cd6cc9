#pragma once

#include "core/async/Task.h"
#include "screens/player/InFlightCloses.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

namespace zavelo
{

/// Runs every dismissal of a player, so that overlapping dismissals refresh Home once, after the last one, and
/// a second dismissal of the same session is ignored.
class PlayerClose : public QObject
{
    Q_OBJECT

public:
    explicit PlayerClose(QObject *parent = nullptr);

    /// The session whose dismissal started last and has not finished; compared by identity.
    QObject *closing() const;
    /// Dismissals started and not yet past their stop work.
    qint64 outstanding() const;
    /// An earlier dismissal finished while another was outstanding and wanted Home refreshed.
    bool homeSkipped() const;

    /// Dismisses `session`: runs `start`, awaits `stop`, and, when no other dismissal is outstanding any more,
    /// awaits `after`. A dismissal that finishes while others are outstanding leaves `after` to the last one and
    /// hands its wish to refresh Home on through homeSkipped(). `refreshHome` none counts as true. Returns at
    /// once, running nothing, when `session` is null or is the one already closing.
    Task<> close(QObject *session,
                 std::optional<bool> refreshHome,
                 std::function<void()> start,
                 std::function<Task<>()> stop,
                 std::function<Task<>()> after);
    /// Whether Home is to be refreshed: true when a skipped dismissal wanted it, else `refreshHome`. Clears the
    /// skipped wish.
    bool takeHomeSkipped(bool refreshHome);
    void clearHomeSkipped();

private:
    static Task<> runClose(QPointer<PlayerClose> self,
                           QPointer<QObject> session,
                           std::optional<bool> refreshHome,
                           std::function<void()> start,
                           std::function<Task<>()> stop,
                           std::function<Task<>()> after);

    QPointer<QObject> m_closing;
    qint64 m_outstanding = 0;
    bool m_homeSkipped = false;
};

/// Runs stop, record, reports, close, finish in order as one task registered (no label) in `closes`.
Task<> runStopSequence(InFlightCloses &closes,
                       std::function<Task<>()> stop,
                       std::function<void()> record,
                       std::function<Task<>()> reports,
                       std::function<Task<>()> close,
                       std::function<void()> finish);

} // namespace zavelo
