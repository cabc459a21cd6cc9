#pragma once

#include "core/Duration.h"

namespace zavelo
{

/// What the desktop's media keys and player widgets ask of playback, through the MPRIS service. Called on the
/// main thread; the playback side decides what each means for the title that plays.
class MprisCommands
{
public:
    virtual ~MprisCommands() = default;

    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void togglePlayPause() = 0;
    /// Forward for a positive offset, back for a negative one.
    virtual void seekBy(Duration offset) = 0;
    /// Within the title's length; never negative.
    virtual void setPosition(Duration position) = 0;
    /// Plays what the player offers after the title, as its own next-episode card does.
    virtual void next() = 0;
    /// Starts the title again from its beginning.
    virtual void previous() = 0;
    /// Brings the player's window to the front.
    virtual void raise() = 0;
};

} // namespace zavelo
