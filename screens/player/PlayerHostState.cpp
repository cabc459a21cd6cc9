/*
 * Works out which controls lie over the picture from a PlayerHostState value alone, without asking
 * the player. shownActions settles whether anything shows and calls trackButtons for the tracks
 * part, whose result depends on the menu's route and the pause and play flags.
 */
#include "screens/player/PlayerHostState.h"

namespace zavelo
{

std::optional<TrackButtons> PlayerHostState::trackButtons(const PlayerHostState &state)
{
    if (!state.trackMenu || state.trackKinds.isEmpty())
        return std::nullopt;
    const auto &menu = *state.trackMenu;
    const auto button = [&state](TrackButtonState buttonState) {
        return TrackButtons{state.trackKinds, std::move(buttonState)};
    };
    if (state.isPaused)
        return button(TrackButtonState::enabled(menu));
    // A remuxed stream reopens on a change, which is only offered while paused.
    if (menu.route == TrackMenu::Route::remux)
        return button(TrackButtonState::disabled(TrackMenu::Route::remux));
    if (state.isPlaying)
        return button(TrackButtonState::enabled(menu));
    // Neither paused nor playing: the button stays visible but disabled, and an empty result is
    // kept for having nothing to offer.
    return button(TrackButtonState::disabled(TrackMenu::Route::direct));
}

std::optional<PlayerActions> PlayerHostState::shownActions(const PlayerHostState &state, bool pictureInPictureIsUp)
{
    if (state.overlay || pictureInPictureIsUp)
        return std::nullopt;
    const PlayerActions actions = state.actions.value_or(PlayerActions{});
    auto tracks = trackButtons(state);
    if (!actions.skip && !actions.preparing && !tracks)
        return std::nullopt;
    // Tracks come from trackButtons, so a tracks value already inside state.actions is not carried
    // over.
    return PlayerActions{actions.skip, actions.preparing, std::move(tracks)};
}

} // namespace zavelo
