#pragma once

#include "core/Result.h"
#include "core/ZaveloError.h"
#include "core/async/Task.h"

#include <functional>
#include <optional>

namespace zavelo
{

/// The chain of library visibility writes of the settings pages, and the number of the latest change: the
/// stores end with the latest choice, and a read that began before a change knows it is stale.
class VisibilityWrites
{
public:
    using Work = Task<std::optional<ZaveloError>>;

    qint64 generation() const;
    /// A new change begins: gives its number.
    qint64 begin();
    /// The write running at the end of the chain, if any.
    const std::optional<Work> &work() const;
    /// Queues a write behind the previous one; the new task ends the chain. Gives its failure, none on success.
    Work queue(std::function<Task<Result<void>>()> write);
    /// The answer of change `generation` came: true when no newer change owns the chain, which then ends.
    bool take(qint64 generation);

private:
    static Work save(std::optional<Work> previous, std::function<Task<Result<void>>()> write);

    qint64 m_generation = 0;
    std::optional<Work> m_work;
};

} // namespace zavelo
