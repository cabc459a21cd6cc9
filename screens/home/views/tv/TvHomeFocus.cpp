/*
 * Decides where focus lands, working on a State that the caller owns and passes in. apply chooses
 * a way by phase: wait, drop, land on a button or go to the bands. toBands lands a key at once or
 * stages it, switches the band and returns an empty outcome; the caller must then call apply again
 * with that key as arriving to finish. follow and leave record the band and key that a later
 * resume starts from.
 */
#include "screens/home/views/tv/TvHomeFocus.h"

#include <algorithm>

namespace zavelo::TvHomeFocus
{

namespace
{

const QString noticeKey = QStringLiteral("notice");
const QString firstLibraryKey = QStringLiteral("library-0");

// The result points into pages, so it is good only while that list lives unchanged.
const Page *pageHolding(const QList<Page> &pages, const QString &key)
{
    const auto page = std::find_if(pages.cbegin(), pages.cend(), [&](const Page &candidate) {
        return candidate.keys.contains(key);
    });
    return page == pages.cend() ? nullptr : &*page;
}

Outcome land(State &state, const QString &key)
{
    state.stagedKey.reset();
    return {key, true};
}

Outcome drop(State &state)
{
    state.stagedKey.reset();
    return {std::nullopt, true};
}

Outcome toBands(State &state, bool restore, const Inputs &inputs, const std::optional<QString> &arriving)
{
    const auto key = target(restore, inputs.pages, state.lastFocus, state.lastBand);
    if (!key)
        return drop(state);
    const Page *page = pageHolding(inputs.pages, *key);
    // The page was found by holding this key, so its key list is not empty and first() is valid.
    const bool firstOfPage = page && page->keys.first() == *key;
    if (inputs.focused == key)
        return land(state, *key);
    // A card inside a band can take focus where it stands; a band's first card, or one on another band while the
    // sidebar holds focus, waits for its band to move into place.
    if (!firstOfPage && (!inputs.sidebarHasFocus || (page ? std::optional(page->id) : std::nullopt) == state.bandShelf))
        return land(state, *key);
    // Only the call that brings the staged key back lands it. One that comes in between, such as
    // after a phase change, returns an unfinished outcome, so the request stays pending and
    // nothing is staged twice.
    if (state.stagedKey == key)
        return arriving == key ? land(state, *key) : Outcome{};
    state.stagedKey = *key;
    if (page) {
        state.bandShelf = page->id;
        // A page not yet in the hash starts at 0, so its first reveal makes the count 1.
        if (firstOfPage)
            ++state.reveal[page->id];
    }
    return {};
}

} // namespace

std::optional<QString> target(bool restore,
                              const QList<Page> &pages,
                              const std::optional<QString> &current,
                              const std::optional<QString> &lastPage)
{
    const std::optional<QString> fallback =
        pages.isEmpty() || pages.first().keys.isEmpty() ? std::nullopt : std::optional(pages.first().keys.first());
    if (!restore)
        return fallback;
    if (current && pageHolding(pages, *current))
        return current;
    if (lastPage) {
        const auto page = std::find_if(pages.cbegin(), pages.cend(), [&](const Page &candidate) {
            return candidate.id == *lastPage;
        });
        if (page != pages.cend())
            return page->keys.isEmpty() ? fallback : std::optional(page->keys.first());
    }
    return fallback;
}

int mode(HomePages::Phase phase, bool hasShelves, bool shelvesSettled)
{
    switch (phase) {
    case HomePages::Phase::loading:
    case HomePages::Phase::noLibraries:
        return 0;
    case HomePages::Phase::shelves:
        // Settled without shelves still goes to the bands: the channel band may have a card, and
        // if no first card exists toBands drops the request instead of leaving it pending.
        return hasShelves || shelvesSettled ? 1 : 0;
    case HomePages::Phase::empty:
        return 3;
    case HomePages::Phase::unreachable:
        return shelvesSettled ? 2 : 0;
    }
    return 0;
}

Outcome apply(State &state,
              const std::optional<ui::ContentFocusRequest> &request,
              const Inputs &inputs,
              const std::optional<QString> &arriving)
{
    if (!request)
        return {};
    const int phaseMode = mode(inputs.phase, inputs.hasShelves, inputs.shelvesSettled);
    const bool restore = *request == ui::ContentFocusRequest::Resume;
    // A resume does not wait here for the shelves to settle: toBands lands it on what is there or
    // drops it.
    if (restore && inputs.phase == HomePages::Phase::shelves)
        return toBands(state, restore, inputs, arriving);
    switch (phaseMode) {
    case 0:
        if (restore)
            return drop(state);
        // Kept for the next phase or settle change.
        state.stagedKey.reset();
        return {};
    case 1:
        return toBands(state, restore, inputs, arriving);
    case 2:
        return land(state, noticeKey);
    default:
        return land(state, firstLibraryKey);
    }
}

void follow(State &state, const QList<Page> &pages, const QString &key)
{
    if (const Page *page = pageHolding(pages, key))
        state.bandShelf = page->id;
}

void leave(State &state, const QString &key)
{
    state.lastFocus = key;
    state.lastBand = state.bandShelf;
}

void keepBand(State &state, const QList<Page> &pages)
{
    if (state.bandShelf && std::any_of(pages.cbegin(), pages.cend(), [&](const Page &page) {
            return page.id == *state.bandShelf;
        }))
        return;
    state.bandShelf = pages.isEmpty() ? std::nullopt : std::optional(pages.first().id);
}

} // namespace zavelo::TvHomeFocus
