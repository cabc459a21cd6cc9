#pragma once

#include "core/contracts/BackgroundActivity.h"

#include <QtGlobal>
#include <functional>
#include <memory>

namespace zavelo
{

/// Keeps one named background activity going while any of several overlapping pieces of work (stream closes) are
/// still running: the first `begin` starts it, the matching last `end` ends it. Without an activity it only
/// counts. Main thread only.
class ActivityHold
{
public:
    explicit ActivityHold(std::shared_ptr<BackgroundActivity> background);

    void begin();
    /// Pairs with one `begin`; an `end` without one is ignored.
    void end();

private:
    std::shared_ptr<BackgroundActivity> m_background;
    qint64 m_count = 0;
    std::function<void()> m_end;
};

} // namespace zavelo
