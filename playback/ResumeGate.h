#pragma once

namespace zavelo
{

/// What must hold before an engine lets the picture move.
struct ResumeGate {
    bool playRequested = false;
    bool ready = false;
    /// The initial seek landed, or none was needed.
    bool seekFinished = false;
    /// The request's track plan was applied or given up; true from the start without a plan.
    bool selectionApplied = false;
    bool finished = false;
    bool tornDown = false;

    bool allowsPlay() const
    {
        return playRequested && ready && seekFinished && selectionApplied && !finished && !tornDown;
    }

    friend bool operator==(const ResumeGate &, const ResumeGate &) = default;
};

} // namespace zavelo
