#pragma once

#include "core/Result.h"
#include "core/async/Task.h"
#include "screens/settings/AppIconOption.h"

#include <QList>
#include <functional>

namespace zavelo
{

/// The platform's application-icon service, reached on the main thread.
struct AppIconControl {
    QList<AppIconOption> options;
    /// Whether this platform can change the application icon at all.
    std::function<bool()> supported;
    /// The icon in use.
    std::function<IconName()> current;
    /// Applies an icon; fails when the platform refuses.
    std::function<Task<Result<void>>(IconName)> set;
};

} // namespace zavelo
