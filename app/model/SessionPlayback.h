#pragma once

#include "core/async/Task.h"

#include <memory>

namespace zavelo
{

class JellyfinClient;

/// What the session flow asks of playback as a server session begins and ends.
class SessionPlayback
{
public:
    virtual ~SessionPlayback() = default;

    /// The flush of the stored positions for `client`, joined: one runs per client at a time.
    virtual Task<> joinFlush(std::shared_ptr<JellyfinClient> client) = 0;
    /// Sends the stored positions through the current client, when there is one.
    virtual Task<> flushPending() = 0;
    /// At sign-out: stops both sessions, waits for every close to end, settles the stored positions and tells the
    /// server the session ends, all within the sign-out's time budget.
    virtual Task<> closeForSignOut() = 0;
    /// Takes both sessions off screen and stops them, without waiting for their closes.
    virtual Task<> stopShown() = 0;
    /// Ends playback with the server session: play requests still running become stale, the flushes are forgotten,
    /// and both sessions stop and leave.
    virtual Task<> endWithSession() = 0;
};

} // namespace zavelo
