#pragma once

#include "screens/player/PlayerRegionPlacement.h"

#include <optional>

namespace zavelo
{

/// Whether the player's own chrome (skip and tracks controls) shows: always while not playing; while playing for a
/// hold after the start or a user interaction, and while a menu is open or a screen reader runs; never while
/// picture in picture is up.
///
/// Contract with the player view: when apply() answers a generation g, arm a hide timer of the chrome hold that
/// then applies `hideDue` with g; when an event moved `generation`, cancel a pending timer.
struct PlayerChromeVisibility {
    struct Event {
        enum class Kind {
            /// A hide timer fired, with its generation.
            hideDue,
            voiceOver,
            pictureInPicture,
            playbackStarted,
            playbackStopped,
            /// One tap on the picture.
            tapped,
            menuOpened,
            menuClosed,
            /// Other user activity, for example a double tap.
            activity,
        };

        static Event hideDue(int generation)
        {
            return Event{Kind::hideDue, generation, false};
        }
        static Event voiceOver(bool running)
        {
            return Event{Kind::voiceOver, 0, running};
        }
        static Event pictureInPicture(bool up)
        {
            return Event{Kind::pictureInPicture, 0, up};
        }
        static Event of(Kind kind)
        {
            return Event{kind, 0, false};
        }

        Kind kind;
        int generation;
        bool flag;
    };

    bool isPlaying = false;
    /// While playing, the chrome shows until a hide timer of the current generation fires.
    bool isHeld = false;
    bool menuIsOpen = false;
    bool voiceOverIsRunning = false;
    bool pictureInPictureIsUp = false;
    /// Moves with every event that starts or ends a hold; a hide timer acts only for its own.
    int generation = 0;

    friend bool operator==(const PlayerChromeVisibility &, const PlayerChromeVisibility &) = default;

    bool showsChrome() const;
    /// Applies one event; a generation asks for a hide timer for it.
    std::optional<int> apply(const Event &event);
};

/// Where the next-episode card sits: in a window without a hinge, padded into the top of the window, clear of the
/// top bar; in one with a hinge, inside the region after it. A message panel keeps its overlay's centring in a
/// window without a hinge.
struct NextEpisodeCardPlacement {
    Q_GADGET
    QML_VALUE_TYPE(nextEpisodeCardPlacement)
    Q_PROPERTY(zavelo::PlayerRegionPlacement region MEMBER region)
    Q_PROPERTY(double leading READ leading)
    Q_PROPERTY(double trailing READ trailing)
    Q_PROPERTY(double top READ top)
    Q_PROPERTY(double bottom READ bottom)
public:
    struct Metrics {
        double screenHorizontal = 0;
        double screenVertical = 0;
        /// Where the player's top bar ends, from the top of the window.
        double playerTopBarEdge = 0;
    };
    struct Padding {
        double leading = 0;
        double trailing = 0;
        double top = 0;
        double bottom = 0;

        friend bool operator==(const Padding &, const Padding &) = default;
    };

    /// The card's padding inside an overlay whose safe area starts `topSafeInset` below the window's top.
    static Padding padding(const Metrics &metrics, double topSafeInset);
    /// With a hinge the card takes the region after it and no padding; a region too small to hold the card
    /// leaves it unpadded where its overlay puts it.
    static NextEpisodeCardPlacement place(const ui::ZaveloLayout &layout, const ui::ZaveloTheme &theme);

    double leading() const
    {
        return edges.leading;
    }
    double trailing() const
    {
        return edges.trailing;
    }
    double top() const
    {
        return edges.top;
    }
    double bottom() const
    {
        return edges.bottom;
    }

    PlayerRegionPlacement region;
    Padding edges;

    friend bool operator==(const NextEpisodeCardPlacement &, const NextEpisodeCardPlacement &) = default;
};

} // namespace zavelo
