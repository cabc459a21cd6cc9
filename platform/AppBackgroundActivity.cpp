/*
 * Holds one background task per `begin` call and ends it once, whether the returned action or the
 * expiration comes first.
 */
#include "platform/AppBackgroundActivity.h"

namespace zavelo
{

namespace
{

/// One begun task. The end action owns it; the expiration handler only watches it.
struct BackgroundAssertion {
    std::shared_ptr<BackgroundTasks> tasks;
    BackgroundTasks::Identifier identifier = BackgroundTasks::invalid;

    void end()
    {
        if (identifier == BackgroundTasks::invalid)
            return;
        // The identifier is cleared before `endTask` runs, so a repeated or nested call returns
        // early.
        tasks->endTask(std::exchange(identifier, BackgroundTasks::invalid));
    }
};

} // namespace

AppBackgroundActivity::AppBackgroundActivity(QString name, std::shared_ptr<BackgroundTasks> tasks)
    : m_name(std::move(name))
    , m_tasks(std::move(tasks))
{
}

std::function<void()> AppBackgroundActivity::begin(std::function<void()> expiration)
{
    auto assertion = std::make_shared<BackgroundAssertion>(BackgroundAssertion{m_tasks, BackgroundTasks::invalid});
    std::weak_ptr<BackgroundAssertion> watched = assertion;
    // The handler must exist before the identifier does, so it finds it through the assertion.
    assertion->identifier = m_tasks->beginTask(m_name, [expiration, watched] {
        if (expiration)
            expiration();
        if (const auto held = watched.lock())
            held->end();
    });
    // Without a granted task, `expiration` runs before the caller has its end action.
    if (assertion->identifier == BackgroundTasks::invalid && expiration)
        expiration();
    return [assertion] {
        assertion->end();
    };
}

} // namespace zavelo
