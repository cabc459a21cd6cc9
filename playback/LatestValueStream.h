#pragma once

#include "core/async/Task.h"

#include <memory>
#include <optional>
#include <utility>

// A stream from one producer to one consumer that keeps only the newest value it has not handed out yet: a
// consumer that falls behind reads the current value, never a backlog. Otherwise it behaves as AsyncStream:
// finish() or destroying the continuation ends it, and cancelling the consumer's task ends it for good.

namespace zavelo
{

template<class T>
class LatestValueStream
{
    class NextAwaiter;

    struct State {
        std::optional<T> newest;
        bool finished = false;
        NextAwaiter *waiting = nullptr;
    };

public:
    class Continuation
    {
    public:
        Continuation() = default;
        Continuation(Continuation &&) noexcept = default;
        Continuation &operator=(Continuation &&other) noexcept
        {
            if (this != &other) {
                finish();
                m_state = std::move(other.m_state);
            }
            return *this;
        }
        ~Continuation()
        {
            finish();
        }

        LatestValueStream stream() const
        {
            return LatestValueStream(m_state);
        }

        /// Replaces the value not read yet, or hands it straight to the waiting consumer.
        void yield(T value) const
        {
            if (m_state->finished)
                return;
            if (auto *waiting = std::exchange(m_state->waiting, nullptr))
                waiting->resume(std::move(value));
            else
                m_state->newest = std::move(value);
        }

        void finish() const
        {
            if (!m_state || m_state->finished)
                return;
            m_state->finished = true;
            if (auto *waiting = std::exchange(m_state->waiting, nullptr))
                waiting->resume(std::nullopt);
        }

    private:
        std::shared_ptr<State> m_state = std::make_shared<State>();
    };

    /// `co_await stream.next()`: the newest value, or nullopt once finished and drained, or when cancelled.
    NextAwaiter next() const
    {
        return NextAwaiter(m_state);
    }

private:
    explicit LatestValueStream(std::shared_ptr<State> state)
        : m_state(std::move(state))
    {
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
            if (token().isCancelled()) {
                m_state->finished = true;
                m_state->newest.reset();
                return false;
            }
            if (m_state->newest) {
                m_value = std::exchange(m_state->newest, std::nullopt);
                return false;
            }
            if (m_state->finished)
                return false;
            m_state->waiting = this;
            m_waiting = waiting;
            m_onCancel = token().onCancel([this] {
                m_state->waiting = nullptr;
                m_state->finished = true;
                resume(std::nullopt);
            });
            return true;
        }
        std::optional<T> await_resume()
        {
            return std::move(m_value);
        }

        void resume(std::optional<T> value)
        {
            m_value = std::move(value);
            m_waiting.resume();
        }

    private:
        std::shared_ptr<State> m_state;
        std::optional<T> m_value;
        std::coroutine_handle<> m_waiting;
        CancelRegistration m_onCancel;
    };

    std::shared_ptr<State> m_state;
};

} // namespace zavelo
