#pragma once

#include <QList>

namespace zavelo
{

/// How a page stack that shows one list of pages comes to show another: the pages above the first `keep` go,
/// then `push` is pushed in order.
template<typename Page>
struct StackChange {
    qsizetype keep = 0;
    QList<Page> push;

    friend bool operator==(const StackChange &, const StackChange &) = default;
};

/// Keeps the longest common start of `shown` and `wanted` and pushes the rest of `wanted`, so a page that stays
/// on the stack keeps its state (its scroll position, its focus).
template<typename Page>
StackChange<Page> stackChange(const QList<Page> &shown, const QList<Page> &wanted)
{
    qsizetype keep = 0;
    while (keep < shown.size() && keep < wanted.size() && shown[keep] == wanted[keep])
        ++keep;
    return {keep, wanted.mid(keep)};
}

} // namespace zavelo
