/*
 * Stores what the pages publish and answers the toolbar's lookups by stack. registerEntry replaces
 * an entry of the same stack instead of adding a second, so a stack has at most one entry and find
 * may stop at the first match. entriesChanged is emitted only after the list has really changed,
 * so listeners read the new state.
 */
#include "shell/TitleRowSlot.h"

#include <algorithm>

namespace zavelo
{

const TitleRowSlot::Entry *TitleRowSlot::find(const std::optional<TitleRow::Stack> &stack) const
{
    if (!stack)
        return nullptr;
    const auto it = std::find_if(m_entries.cbegin(), m_entries.cend(), [&](const Entry &entry) {
        return entry.stack == *stack;
    });
    // The pointer leads into m_entries and is good only until the table changes; the callers copy
    // out of it before returning.
    return it == m_entries.cend() ? nullptr : &*it;
}

void TitleRowSlot::registerEntry(const TitleRow::Stack &stack,
                                 const QUuid &owner,
                                 const QList<TitleItem> &items,
                                 const std::optional<QString> &title)
{
    const auto existing = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry &entry) {
        return entry.stack == stack;
    });
    Entry entry{stack, owner, items, title};
    // A new owner replaces the entry even when items and title are equal; otherwise the earlier
    // page would still own it and take it away on leaving.
    if (existing == m_entries.end()) {
        m_entries.append(std::move(entry));
    } else {
        // Re-publishing unchanged items must cost no toolbar update.
        if (existing->owner == owner && existing->items == items && existing->title == title)
            return;
        *existing = std::move(entry);
    }
    Q_EMIT entriesChanged();
}

void TitleRowSlot::unregister(const TitleRow::Stack &stack, const QUuid &owner)
{
    // If page A registers and page B then takes over the stack, A's call matches nothing: B's
    // entry stays and no signal goes out.
    const auto removed = m_entries.removeIf([&](const Entry &entry) {
        return entry.stack == stack && entry.owner == owner;
    });
    if (removed > 0)
        Q_EMIT entriesChanged();
}

QList<TitleItem> TitleRowSlot::items(const std::optional<TitleRow::Stack> &stack) const
{
    const auto *entry = find(stack);
    return entry ? entry->items : QList<TitleItem>{};
}

std::optional<QString> TitleRowSlot::title(const std::optional<TitleRow::Stack> &stack) const
{
    const auto *entry = find(stack);
    return entry ? entry->title : std::nullopt;
}

std::optional<TitleItem> TitleRowSlot::item(TitleRow::Trailing kind, const std::optional<TitleRow::Stack> &stack) const
{
    const auto *entry = find(stack);
    if (!entry)
        return std::nullopt;
    // An entry may hold several items of a kind, while the layout shows that kind once.
    for (const auto &item : entry->items) {
        if (kindOf(item) == kind)
            return item;
    }
    return std::nullopt;
}

void TitleRowSlot::prune(const std::function<bool(const TitleRow::Stack &)> &keep)
{
    // `keep` runs while the list is being edited, so it must not register or unregister entries
    // itself.
    const auto removed = m_entries.removeIf([&](const Entry &entry) {
        return !keep(entry.stack);
    });
    if (removed > 0)
        Q_EMIT entriesChanged();
}

} // namespace zavelo
