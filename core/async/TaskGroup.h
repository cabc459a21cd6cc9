#pragma once

#include "core/async/Task.h"

#include <deque>
#include <list>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

// Children that run concurrently, their values collected in the order they finish.
//
//     TaskGroup<Result<Page>> group;                      // a local of the owning coroutine
//     for (const auto &library : libraries)
//         group.add(fetchPage(client, library));          // a Task<Result<Page>>, already running
//     while (const auto page = co_await group.next()) {   // nullopt once every child was collected
//         if (!page->ok()) {
//             group.cancelAll();                          // the first error stops the rest
//             co_return page->error();
//         }
//         ...
//     }
//
// A deadline race is a group of two whose first value wins:
//
//     static Task<std::optional<Item>> fetched(Task<Result<Item>> fetch)
//     {
//         const auto item = co_await fetch;
//         co_return item.ok() ? std::optional(item.value()) : std::nullopt;
//     }
//     static Task<std::optional<Item>> noneAfter(Clock &clock, Duration limit)
//     {
//         co_await clock.sleep(limit);
//         co_return std::nullopt;
//     }
//
//     TaskGroup<std::optional<Item>> race;
//     race.add(fetched(fetchItem(client, id)));
//     race.add(noneAfter(clock, Duration::seconds(10)));
//     const auto first = *co_await race.next();           // the winner; the group is destroyed (or
//     race.cancelAll();                                   // cancelAll()) and the loser is cancelled
//
// Cancellation: cancelAll() cancels the children still running; so do destroying the group and cancelling
// the task that awaits next() (before it waits, or while it waits). A cancelled child still ends on its own
// terms and its value is still collected. Children left running when the group is destroyed run on detached
// to their end (like every dropped task); their values are dropped.

namespace zavelo
{

template<class T>
class TaskGroup
{
    static_assert(!std::is_void_v<T>, "a group hands back values: use a small value type such as bool");

    class NextAwaiter;

    struct State {
        std::list<Task<T>> running;
        std::deque<T> finished;
        NextAwaiter *waiting = nullptr;

        void cancelAll() const
        {
            // Cancelled children may end at once and change the list.
            const std::vector<Task<T>> children(running.begin(), running.end());
            for (const auto &child : children)
                child.cancel();
        }
    };

public:
    TaskGroup() = default;
    TaskGroup(const TaskGroup &) = delete;
    TaskGroup &operator=(const TaskGroup &) = delete;
    ~TaskGroup()
    {
        cancelAll();
    }

    /// Adds a running child. A child that has already finished is collected at once.
    void add(Task<T> child)
    {
        m_state->running.push_back(child);
        std::ignore = watch(m_state, std::prev(m_state->running.end()));
    }

    /// `co_await group.next()`: the value of the next child to finish (or of one that finished unseen), or
    /// nullopt when no child is left.
    NextAwaiter next()
    {
        return NextAwaiter(m_state);
    }

    void cancelAll()
    {
        const auto state = m_state;
        state->cancelAll();
    }

private:
    static Task<> watch(std::weak_ptr<State> weakState, typename std::list<Task<T>>::iterator entry)
    {
        const auto child = *entry;
        auto value = co_await child.join();
        const auto state = weakState.lock();
        if (!state)
            co_return;
        state->running.erase(entry);
        if (auto *waiting = std::exchange(state->waiting, nullptr))
            waiting->resume(std::move(value));
        else
            state->finished.push_back(std::move(value));
    }

    class NextAwaiter : public detail::BoundAwaiter
    {
    public:
        explicit NextAwaiter(std::shared_ptr<State> state)
            : m_state(std::move(state))
        {
        }

        bool await_ready() const noexcept
        {
            return false;
        }
        bool await_suspend(std::coroutine_handle<> passed)
        {
            const auto waiting = suspending(passed);
            if (token().isCancelled())
                m_state->cancelAll();
            if (!m_state->finished.empty()) {
                m_value.emplace(std::move(m_state->finished.front()));
                m_state->finished.pop_front();
                return false;
            }
            if (m_state->running.empty())
                return false;
            Q_ASSERT(!m_state->waiting);
            m_state->waiting = this;
            m_waiting = waiting;
            if (!token().isCancelled())
                m_onCancel = token().onCancel([state = m_state] {
                    state->cancelAll();
                });
            return true;
        }
        std::optional<T> await_resume()
        {
            return std::move(m_value);
        }

        /// Called once the group has let go of this await.
        void resume(T value)
        {
            m_value.emplace(std::move(value));
            m_waiting.resume();
        }

    private:
        std::shared_ptr<State> m_state;
        std::optional<T> m_value;
        std::coroutine_handle<> m_waiting;
        CancelRegistration m_onCancel;
    };

    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace zavelo
