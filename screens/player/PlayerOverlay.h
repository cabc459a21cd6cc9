#pragma once

#include "core/Duration.h"
#include "screens/player/NextEpisode.h"

#include <QString>
#include <optional>

namespace zavelo
{

/// What a button of a message panel does; the view hands it back to the screen.
enum class PanelAction {
    /// Runs the next-episode lookup again.
    retryLookup,
    /// Restarts the interrupted session where it broke off.
    retrySession,
    /// Starts the live channel again.
    retryChannel,
    close,
};

/// The message panel of a full-window overlay.
struct MessagePanelContent {
    enum class Mark { none, offline, cannotPlay };

    Mark mark = Mark::none;
    QString title;
    std::optional<QString> detail;
    QString actionTitle;
    PanelAction action = PanelAction::close;
    /// None: no secondary button.
    std::optional<QString> secondaryTitle;
    PanelAction secondaryAction = PanelAction::close;

    friend bool operator==(const MessagePanelContent &, const MessagePanelContent &) = default;
};

/// A full-window overlay over the player, as plain data: the view draws it by kind.
struct OverlayContent {
    enum class Kind {
        /// The next-episode card, with its countdown.
        nextEpisode,
        /// The next-episode lookup could not reach the server.
        lookupFailed,
        /// Playback broke off; a retry resumes.
        interrupted,
        /// The copy cannot play, or the player refused it.
        cannotPlay,
        /// The live channel is not available.
        liveUnavailable,
        /// The live channel stopped.
        liveStopped,
        /// The live channel is starting: an activity indicator.
        liveStarting,
    };

    Kind kind = Kind::nextEpisode;
    /// nextEpisode only.
    std::optional<NextEpisodeOffer> offer;
    std::optional<Duration> countdown;
    /// Every kind but nextEpisode and liveStarting.
    std::optional<MessagePanelContent> panel;
    /// A tap on the dimmed area closes (desktop family only).
    bool closesOnTap = true;
    bool showsCloseButton = false;

    friend bool operator==(const OverlayContent &, const OverlayContent &) = default;
};

/// The small caption at the bottom leading corner.
struct CaptionContent {
    QString text;
    bool showsActivity = false;

    friend bool operator==(const CaptionContent &, const CaptionContent &) = default;
};

} // namespace zavelo
