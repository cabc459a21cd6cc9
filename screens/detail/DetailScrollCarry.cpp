/*
 * Keeps the reported row frames and the scroll offset of one layout, and turns them into a row to
 * return to when the fold state changes. Frames count only while their fold state matches the
 * stored one, so foldChanged has to run before the frames of a new layout are recorded.
 */
#include "screens/detail/DetailScrollCarry.h"

#include <algorithm>

namespace zavelo
{

void DetailScrollCarry::record(const QString &id, const QRectF &frame, bool reportedFoldPresent)
{
    if (foldPresent != reportedFoldPresent)
        return;
    frames.insert(id, frame);
    if (armed && armed->id == id) {
        // Cleared before the call, so that the jump may arm the next one.
        const auto jump = std::exchange(armed, std::nullopt)->jump;
        jump(frame);
    }
}

std::optional<QRectF> DetailScrollCarry::frame(const QString &id) const
{
    const auto found = frames.constFind(id);
    if (found == frames.cend())
        return std::nullopt;
    return *found;
}

qreal DetailScrollCarry::scrolledPast(const QString &id) const
{
    const auto recorded = frame(id);
    if (!recorded)
        return 0;
    return std::max<qreal>(0, offset - recorded->top());
}

std::optional<QString> DetailScrollCarry::anchor(const QList<QString> &ids) const
{
    QList<std::pair<QString, QRectF>> kept;
    for (const auto &id : ids) {
        if (const auto recorded = frame(id))
            kept.append({id, *recorded});
    }
    const bool reached = std::any_of(kept.begin(), kept.end(), [this](const auto &entry) {
        return entry.second.top() <= offset;
    });
    if (!reached)
        return std::nullopt;
    // The first row whose middle lies below the offset wins: at offset 100, a row from 0 to 80 is
    // passed over and one from 80 to 160 is returned.
    for (const auto &[id, recorded] : kept) {
        if (recorded.center().y() > offset)
            return id;
    }
    return std::nullopt;
}

void DetailScrollCarry::foldChanged(bool present, const QList<QString> &ids)
{
    if (foldPresent == present)
        return;
    if (foldPresent) {
        // An armed jump has not run yet, so its row outranks whatever the old offset points at.
        // The anchor needs the frames and offset that are cleared next.
        if (armed)
            pending = armed->id;
        else if (const auto top = anchor(ids))
            pending = top;
        frames.clear();
        offset = 0;
        armed.reset();
    }
    foldPresent = present;
}

} // namespace zavelo
