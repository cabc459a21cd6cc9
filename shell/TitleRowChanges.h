#pragma once

#include "shell/TitleRowLayout.h"

#include <QList>

namespace zavelo::TitleRow
{

/// One edit step of a slot list: a removal at an index, or an insertion of a slot at an index.
struct Change {
    enum class Kind { remove, insert };
    Kind kind = Kind::remove;
    qsizetype index = 0;
    /// Meaningful for `insert` only.
    Slot slot;

    static Change removeAt(qsizetype index)
    {
        return {Kind::remove, index, {}};
    }
    static Change insert(Slot slot, qsizetype index)
    {
        return {Kind::insert, index, slot};
    }

    friend bool operator==(const Change &a, const Change &b)
    {
        return a.kind == b.kind && a.index == b.index && (a.kind != Kind::insert || a.slot == b.slot);
    }
};

/// The steps that, applied in order to `from`, give `to`, so the toolbar is edited in place rather than rebuilt.
/// Each slot is expected at most once in either list, as layouts hold them.
QList<Change> changes(const QList<Slot> &from, const QList<Slot> &to);

} // namespace zavelo::TitleRow
