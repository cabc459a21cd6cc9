/*
 * Computes the removals and insertions that turn one list of slots into another, with each index
 * valid at the moment its step is applied in order.
 */
#include "shell/TitleRowChanges.h"

namespace zavelo::TitleRow
{

QList<Change> changes(const QList<Slot> &from, const QList<Slot> &to)
{
    QList<Change> steps;
    auto working = from;
    // Runs backwards so that a removal does not shift positions still to be visited.
    for (auto p = from.size() - 1; p >= 0; --p) {
        if (!to.contains(from[p])) {
            steps.append(Change::removeAt(p));
            working.removeAt(p);
        }
    }
    // From A, B, C to C, A, B: C is removed at 2 and inserted at 0, after which A and B already
    // match.
    for (qsizetype i = 0; i < to.size(); ++i) {
        const auto &slot = to[i];
        if (i < working.size() && working[i] == slot)
            continue;
        // A move is a removal followed by an insertion.
        if (const auto j = working.indexOf(slot); j >= 0) {
            steps.append(Change::removeAt(j));
            working.removeAt(j);
        }
        steps.append(Change::insert(slot, i));
        working.insert(i, slot);
    }
    return steps;
}

} // namespace zavelo::TitleRow
