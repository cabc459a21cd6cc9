#include "screens/browse/VisibilityWrites.h"

namespace zavelo
{

qint64 VisibilityWrites::generation() const
{
    return m_generation;
}

qint64 VisibilityWrites::begin()
{
    return ++m_generation;
}

const std::optional<VisibilityWrites::Work> &VisibilityWrites::work() const
{
    return m_work;
}

VisibilityWrites::Work VisibilityWrites::queue(std::function<Task<Result<void>>()> write)
{
    auto work = save(m_work, std::move(write));
    m_work = work;
    return work;
}

VisibilityWrites::Work VisibilityWrites::save(std::optional<Work> previous, std::function<Task<Result<void>>()> write)
{
    // Each write waits for the one before it.
    if (previous)
        co_await previous->join();
    const auto written = co_await write();
    if (written.ok())
        co_return std::nullopt;
    co_return written.error();
}

bool VisibilityWrites::take(qint64 generation)
{
    // A newer change owns the chain; its own answer is handled.
    if (m_generation != generation)
        return false;
    m_work.reset();
    return true;
}

} // namespace zavelo
