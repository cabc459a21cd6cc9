#pragma once

#include "core/async/Task.h"

namespace zavelo
{

/// A task that has already ended: the answer of a method that returns a task but has nothing to wait for.
Task<> done();

} // namespace zavelo
