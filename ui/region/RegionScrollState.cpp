/*
 * Decides whether a scroll pages, from the flags of the views and the recorded parts, and
 * announces when the answer flips. Changes to either run through `change`, which compares the
 * answer before and after.
 */
#include "ui/region/RegionScrollState.h"

#include <QCoreApplication>
#include <QPointer>
#include <algorithm>

namespace zavelo::ui
{

template<class Change>
void RegionScrollState::change(Change step)
{
    const bool before = pagingEngaged();
    step();
    if (pagingEngaged() == before)
        return;
    // Queued, so listeners do not run inside the call that caused the flip. The notice is dropped
    // if the state is gone or `disappeared()` ran meanwhile, and it carries the answer at
    // delivery, not at queuing.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [state = QPointer(this), generation = m_generation] {
            if (state && state->m_generation == generation)
                Q_EMIT state->pagingEngagedNotice(state->pagingEngaged());
        },
        Qt::QueuedConnection);
}

void RegionScrollState::record(const void *part, bool slotted)
{
    change([&] {
        m_found.insert(part, slotted);
    });
}

void RegionScrollState::forget(const void *part)
{
    change([&] {
        m_found.remove(part);
    });
}

void RegionScrollState::apply(bool continuous, bool slotted)
{
    change([&] {
        m_continuousByView = continuous;
        m_slottedByView = slotted;
    });
}

bool RegionScrollState::pagingEngaged() const
{
    if (m_continuousByView)
        return false;
    if (!m_slottedByView && m_found.isEmpty())
        return false;
    // True for an empty hash, so a slotted view alone engages paging.
    return std::all_of(m_found.cbegin(), m_found.cend(), [](bool slotted) {
        return slotted;
    });
}

void RegionScrollState::disappeared()
{
    ++m_generation;
}

} // namespace zavelo::ui
