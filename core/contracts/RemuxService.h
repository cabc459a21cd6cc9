#pragma once

#include "core/Remux.h"
#include "core/Result.h"
#include "core/async/Task.h"

namespace zavelo
{

/// Has the server repackage a source into a stream the player can decode, and ends that work.
class RemuxService
{
public:
    virtual ~RemuxService() = default;

    virtual Task<Result<RemuxStream>> startRemux(RemuxRequest request) = 0;
    /// Never fails: a stream that cannot be stopped is left to the server to expire.
    virtual Task<void> stopRemux(RemuxStream stream) = 0;
};

} // namespace zavelo
