#pragma once

#include "core/async/CancelToken.h"

#include <QtGlobal>
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

// The coroutine type of the project: `Task<T>` (and `Task<>` for no value).
//
//     Task<int> answer(Clock &clock)
//     {
//         const bool slept = co_await clock.sleep(Duration::seconds(1));
//         co_return slept ? 42 : -1;              // -1: cancelled while asleep
//     }
//
//     auto task = answer(clock);                  // starts at once and runs to its first suspension
//     int value = co_await task;                  // inside another Task; several coroutines may await one task
//     task.cancel();                              // cooperative: the task's awaits answer "cancelled"
//     std::ignore = answer(clock);                // dropping the handle detaches: it runs on and frees itself
//
// Threads: tasks live on the main thread. Every resumption happens there; work from other threads comes
// back through a queued call (see onWorker in Worker.h).
//
// Resumption is immediate, like a direct signal connection: when a task ends, when a sleep is due or is
// cancelled, when a stream gets a value, the waiting coroutine runs inside that call before it returns.
//
// Cancellation. Each task owns a CancelToken; `co_await currentToken()` gives it to the running coroutine.
// Task::cancel() cancels it. The awaits of this layer check the awaiting task's token: a sleep answers false,
// AsyncStream::next() answers nullopt, TaskGroup::next() cancels the group's children first. Awaiting another
// task links the two: while task A awaits task B (`co_await b`), cancelling A cancels B, and awaiting B from an
// already cancelled A cancels B at once. So cancellation flows down the chain of awaits, the way it flows
// through nested calls of async functions. B still gives its value (it decides what a cancelled run
// answers). `co_await b.join()` waits for B without that link, for a task that several callers share and
// that one caller's cancellation must not stop. Awaiting outside awaitables (QCoro, signals) does not look at
// the token: register the way to stop them with `token.onCancel(...)`, or check the token afterwards.
//
// Outside awaitables: `co_await qCoro(reply).waitForFinished()`, `co_await someQCoroTask`,
// `co_await qCoro(object, &Object::signal)` work as they are. QCoro 0.8 binds a null reference when a signal
// carries Qt's QPrivateSignal tag (QTimer::timeout and many QObject signals), which UBSan stops: await such a
// signal through its QCoro wrapper (`qCoro(timer).waitForTimeout()`) or a signal of our own.
//
// Owners. A coroutine that outlives a call must not touch an object that may be gone. Write it as a free or
// static function that takes a QPointer to its owner by value and checks it after every co_await; never as a
// member function (it keeps a raw `this`) or a capturing lambda (its captures die with the lambda):
//
//     static Task<> refreshLoop(QPointer<Model> model, Clock &clock)
//     {
//         for (;;) {
//             const bool slept = co_await clock.sleep(Duration::seconds(10));
//             if (!slept || !model)
//                 co_return;
//             model->refresh();
//         }
//     }
//
// Errors are values (Result<T>): an exception that leaves a task's body ends the process.
//
// Compiler fault: GCC 12.2 lays out the frame wrongly when a co_await sits in the condition of an if, while,
// for or switch and the coroutine declares no local variable at the top level of its body; the coroutine
// crashes when resumed. Await into a local first (`const bool slept = co_await clock.sleep(d); if (!slept)`);
// the awaits of this layer stop such a coroutine with a message naming the fault.

namespace zavelo
{

template<class T = void>
class Task;

namespace detail
{

/// What a task's handles and its running coroutine share: the token, the outcome and who waits for it.
template<class T>
struct TaskState {
    CancelToken token;
    std::vector<std::coroutine_handle<>> waiters;
    std::optional<T> value;

    bool isFinished() const
    {
        return value.has_value();
    }
    T result() const
    {
        return *value;
    }
};

template<>
struct TaskState<void> {
    CancelToken token;
    std::vector<std::coroutine_handle<>> waiters;
    bool finished = false;

    bool isFinished() const
    {
        return finished;
    }
    void result() const
    {
    }
};

/// The base of every awaitable of this layer: the awaiting task binds it to its token and its own handle
/// before the await begins (in the promise's await_transform).
class BoundAwaiter
{
public:
    void bind(const CancelToken &token, std::coroutine_handle<> self)
    {
        m_token = token;
        m_self = self;
    }

protected:
    const CancelToken &token() const
    {
        return m_token;
    }
    /// The awaiting coroutine, checked against the handle the compiler passed to await_suspend.
    std::coroutine_handle<> suspending(std::coroutine_handle<> passed) const
    {
        if (!m_self)
            qFatal("This awaitable can only be awaited inside a zavelo::Task coroutine.");
        if (passed != m_self)
            qFatal(
                "Coroutine frame miscompiled: GCC 12 does so for a co_await in a condition when the coroutine "
                "declares no local variable at its top level. Await into a local variable first.");
        return passed;
    }

private:
    CancelToken m_token;
    std::coroutine_handle<> m_self;
};

template<class T>
class TaskAwaiter : public BoundAwaiter
{
public:
    TaskAwaiter(std::shared_ptr<TaskState<T>> state, bool linksCancellation)
        : m_state(std::move(state))
        , m_linksCancellation(linksCancellation)
    {
    }

    bool await_ready() const noexcept
    {
        return m_state->isFinished();
    }
    bool await_suspend(std::coroutine_handle<> passed)
    {
        const auto waiting = suspending(passed);
        if (m_linksCancellation) {
            // Runs at once when the waiting task is already cancelled, and the awaited one may end right here.
            m_link = token().onCancel([state = m_state.get()] {
                state->token.cancel();
            });
            if (m_state->isFinished())
                return false;
        }
        m_state->waiters.push_back(waiting);
        return true;
    }
    T await_resume() const
    {
        return m_state->result();
    }

private:
    std::shared_ptr<TaskState<T>> m_state;
    bool m_linksCancellation;
    CancelRegistration m_link;
};

class CurrentTokenAwaiter : public BoundAwaiter
{
public:
    CurrentTokenAwaiter() = default;

    bool await_ready() const noexcept
    {
        return false;
    }
    bool await_suspend(std::coroutine_handle<> passed) const
    {
        suspending(passed);
        return false;
    }
    CancelToken await_resume() const
    {
        return token();
    }
};

template<class T>
class Promise;

template<class>
inline constexpr bool isTask = false;
template<class U>
inline constexpr bool isTask<Task<U>> = true;

/// Frees the frame, then resumes every waiter. The shared state outlives the frame for the handles.
template<class T>
class FinalAwaiter
{
public:
    explicit FinalAwaiter(std::shared_ptr<TaskState<T>> state)
        : m_state(std::move(state))
    {
    }

    bool await_ready() noexcept
    {
        return false;
    }
    void await_suspend(std::coroutine_handle<> self) noexcept
    {
        const auto state = std::move(m_state);
        self.destroy();
        for (const auto waiter : std::exchange(state->waiters, {}))
            waiter.resume();
    }
    void await_resume() noexcept
    {
    }

private:
    std::shared_ptr<TaskState<T>> m_state;
};

template<class T>
class PromiseCommon
{
public:
    Task<T> get_return_object();

    std::suspend_never initial_suspend() noexcept
    {
        return {};
    }
    FinalAwaiter<T> final_suspend() noexcept
    {
        return FinalAwaiter<T>(m_state);
    }
    void unhandled_exception() noexcept
    {
        std::terminate();
    }

    /// Tasks are awaited with the cancellation link; the awaitables of this layer learn the task's token;
    /// anything else (QCoro, signals) is awaited as it is.
    template<class A>
    decltype(auto) await_transform(A &&awaitable)
    {
        using Plain = std::remove_cvref_t<A>;
        if constexpr (std::is_base_of_v<BoundAwaiter, Plain>) {
            awaitable.bind(m_state->token, self());
            return std::forward<A>(awaitable);
        } else if constexpr (isTask<Plain>) {
            auto awaiter = awaitable.linkedAwaiter();
            awaiter.bind(m_state->token, self());
            return awaiter;
        } else {
            return std::forward<A>(awaitable);
        }
    }

protected:
    std::shared_ptr<TaskState<T>> m_state = std::make_shared<TaskState<T>>();

private:
    std::coroutine_handle<> self()
    {
        return std::coroutine_handle<Promise<T>>::from_promise(static_cast<Promise<T> &>(*this));
    }
};

template<class T>
class Promise : public PromiseCommon<T>
{
public:
    template<class U = T>
    void return_value(U &&value)
    {
        this->m_state->value.emplace(std::forward<U>(value));
    }
};

template<>
class Promise<void> : public PromiseCommon<void>
{
public:
    void return_void()
    {
        m_state->finished = true;
    }
};

} // namespace detail

/// A running (or finished) coroutine. Copies are handles to the same task.
template<class T>
class [[nodiscard]] Task
{
public:
    using promise_type = detail::Promise<T>;

    bool isFinished() const
    {
        return m_state->isFinished();
    }

    /// Cancels the task's token: its pending await of this layer answers "cancelled" before this returns.
    void cancel() const
    {
        m_state->token.cancel();
    }

    /// The value of a finished task, for code that is not a coroutine (tests, mostly).
    template<class U = T>
    requires(!std::is_void_v<U>) const U &result() const
    {
        Q_ASSERT(isFinished());
        return *m_state->value;
    }

    /// `co_await task.join()`: the value, without passing the awaiting task's cancellation on. (`co_await task`
    /// passes it on.)
    detail::TaskAwaiter<T> join() const
    {
        return detail::TaskAwaiter<T>(m_state, false);
    }

private:
    template<class>
    friend class detail::PromiseCommon;

    explicit Task(std::shared_ptr<detail::TaskState<T>> state)
        : m_state(std::move(state))
    {
    }
    detail::TaskAwaiter<T> linkedAwaiter() const
    {
        return detail::TaskAwaiter<T>(m_state, true);
    }

    std::shared_ptr<detail::TaskState<T>> m_state;
};

template<class T>
Task<T> detail::PromiseCommon<T>::get_return_object()
{
    return Task<T>(m_state);
}

/// `co_await currentToken()` gives the running task its own CancelToken, without suspending.
inline detail::CurrentTokenAwaiter currentToken()
{
    return {};
}

} // namespace zavelo
