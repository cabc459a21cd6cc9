#pragma once

#include <QObject>
#include <QString>

namespace zavelo::ui
{

/// One page of a paged shelf as its row shows it: the cards before the strip and after it. A page is known by its
/// first card, so a card more or less changes the last page in place and leaves the others, and the row where it
/// rests.
struct ShelfPageRow {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(int firstBegin MEMBER firstBegin)
    Q_PROPERTY(int firstEnd MEMBER firstEnd)
    Q_PROPERTY(int secondBegin MEMBER secondBegin)
    Q_PROPERTY(int secondEnd MEMBER secondEnd)

public:
    QString id;
    int firstBegin = 0;
    int firstEnd = 0;
    int secondBegin = 0;
    int secondEnd = 0;

    friend bool operator==(const ShelfPageRow &, const ShelfPageRow &) = default;
};

} // namespace zavelo::ui
