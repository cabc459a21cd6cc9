#pragma once

namespace zavelo
{

/// What became of a play request.
enum class PlayOutcome {
    /// A session was built and the player shows it.
    started,
    /// A newer play request started meanwhile; this one stopped there.
    superseded,
    /// Nothing could be played.
    failed,
};

} // namespace zavelo
