#pragma once

namespace zavelo
{

/// Where a live channel was started.
enum class LiveOrigin { liveTV, home };

} // namespace zavelo
