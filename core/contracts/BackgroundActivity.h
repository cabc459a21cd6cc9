#pragma once

#include <functional>

namespace zavelo
{

/// Work that should be allowed to finish while the application is in the background. Each implementation carries
/// its own name. Main thread only.
class BackgroundActivity
{
public:
    virtual ~BackgroundActivity() = default;

    /// Starts the activity; `expiration` runs if the platform withdraws its time. Call the returned action when
    /// the work is done.
    virtual std::function<void()> begin(std::function<void()> expiration) = 0;
};

} // namespace zavelo
