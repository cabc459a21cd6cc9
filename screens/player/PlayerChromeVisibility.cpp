/*
 * Decides when the player's controls are visible and where the next-episode card sits. Visibility
 * is a small state machine: `apply` folds events into flags and `showsChrome` derives the answer
 * from them. No timer runs here; the caller arms one for each generation returned and reports back
 * with `hideDue`. Card placement is a separate calculation without state.
 */
#include "screens/player/PlayerChromeVisibility.h"

#include <algorithm>

namespace zavelo
{

// Picture in picture overrides every other flag. Otherwise one reason to show is enough, so the
// end of a hold hides nothing while paused, in a menu or under a screen reader.
bool PlayerChromeVisibility::showsChrome() const
{
    return !pictureInPictureIsUp && (!isPlaying || isHeld || menuIsOpen || voiceOverIsRunning);
}

// Timers are matched by number. From generation 0, a start returns 1, a tap that hides moves to 2
// and a tap that shows returns 3; the timer armed for 1 then fires without effect.
std::optional<int> PlayerChromeVisibility::apply(const Event &event)
{
    const auto nextGeneration = [this] {
        generation += 1;
        return generation;
    };
    using Kind = Event::Kind;
    switch (event.kind) {
    case Kind::hideDue:
        // Activity during an open menu can arm a current timer, so the generation alone is not
        // enough to protect the hold.
        if (event.generation == generation && !menuIsOpen)
            isHeld = false;
        return std::nullopt;
    case Kind::voiceOver:
        voiceOverIsRunning = event.flag;
        return std::nullopt;
    case Kind::pictureInPicture:
        pictureInPictureIsUp = event.flag;
        return std::nullopt;
    case Kind::playbackStarted:
        // A repeated start does not renew the hold or restart its timer.
        if (isPlaying)
            return std::nullopt;
        isPlaying = true;
        isHeld = true;
        return nextGeneration();
    case Kind::playbackStopped:
        isPlaying = false;
        isHeld = false;
        generation += 1;
        return std::nullopt;
    case Kind::tapped:
        // In these states the hold does not decide visibility, so a tap must not toggle it unseen.
        if (!isPlaying || menuIsOpen || voiceOverIsRunning)
            return std::nullopt;
        if (isHeld) {
            isHeld = false;
            generation += 1;
            return std::nullopt;
        }
        isHeld = true;
        return nextGeneration();
    case Kind::menuOpened:
        menuIsOpen = true;
        generation += 1;
        return std::nullopt;
    case Kind::menuClosed:
        if (!menuIsOpen)
            return std::nullopt;
        // Closing the menu starts a fresh hold, so the controls do not vanish with it. While
        // paused they show without one.
        menuIsOpen = false;
        if (!isPlaying)
            return std::nullopt;
        isHeld = true;
        return nextGeneration();
    case Kind::activity:
        if (!isPlaying)
            return std::nullopt;
        isHeld = true;
        return nextGeneration();
    }
    return std::nullopt;
}

// The top bar's edge is measured from the window and the padding from the safe area, hence the
// subtraction. With a vertical margin of 20 and a bar edge of 60, an inset of 0 gives 80; an inset
// of 70 would give 10, so the margin of 20 wins.
NextEpisodeCardPlacement::Padding NextEpisodeCardPlacement::padding(const Metrics &metrics, double topSafeInset)
{
    const double top =
        std::max(metrics.screenVertical, metrics.playerTopBarEdge + metrics.screenVertical - topSafeInset);
    return Padding{metrics.screenHorizontal, metrics.screenHorizontal, top, metrics.screenVertical};
}

NextEpisodeCardPlacement NextEpisodeCardPlacement::place(const ui::ZaveloLayout &layout, const ui::ZaveloTheme &theme)
{
    if (layout.secondRegionFrame())
        return NextEpisodeCardPlacement{PlayerRegionPlacement::of(layout, theme, false), {}};
    // A desktop window's content has no safe area at its top.
    return NextEpisodeCardPlacement{
        {},
        padding(Metrics{theme.screenHorizontal, theme.screenVertical, theme.playerTopBarEdge}, 0)};
}

} // namespace zavelo
