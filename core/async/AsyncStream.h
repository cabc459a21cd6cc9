#pragma once

#include "core/async/Task.h"

#include <deque>
#include <memory>
#include <optional>
#include <utility>

// An ordered stream of values from one producer to one consumer.
//
//     class Engine {                                      // the producer keeps the continuation
//         AsyncStream<Event>::Continuation m_events;
//     public:
//         AsyncStream<Event> events() const { return m_events.stream(); }
//         void drain() { m_events.yield(Event{...}); }
//     };
//
//     static Task<> eventLoop(QPointer<Session> session, AsyncStream<Event> events)
//     {
//         while (const auto event = co_await events.next()) {  // nullopt: finished, or this task was cancelled
//             if (!session)
//                 co_return;
//             session->handle(*event);
//         }
//     }
//
// The buffer is unbounded and keeps the order of yield(). A consumer waiting in next() runs inside yield().
// The stream finishes with finish() or when the continuation is destroyed; the consumer then reads what is
// buffered, then nullopt. Cancelling the consumer's task ends the stream for good: its next() answers nullopt
// at once (buffered values are dropped) and later yields are dropped. Only one coroutine may wait in next()
// at a time.

namespace zavelo
{

template<class T>
class AsyncStream
{
    class NextAwaiter;

    struct State {
        std::deque<T> buffer;
        bool newestOnly = false;
        bool finished = false;
        NextAwaiter *waiting = nullptr;

        void end()
        {
            finished = true;
            buffer.clear();
        }
    };

public:
    /// The producer's side. Creating one creates the stream; destroying it finishes the stream.
    class Continuation
    {
    public:
        Continuation() = default;
        /// A stream that keeps only the newest value unread: for notices whose receiver reads the source again.
        static Continuation keepingNewest()
        {
            Continuation continuation;
            continuation.m_state->newestOnly = true;
            return continuation;
        }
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

        /// The consumer's side; every call gives a handle to the same stream.
        AsyncStream stream() const
        {
            return AsyncStream(m_state);
        }

        /// Appends `value`, or hands it straight to the waiting consumer. Dropped once the stream finished.
        void yield(T value) const
        {
            if (m_state->finished)
                return;
            if (auto *waiting = std::exchange(m_state->waiting, nullptr)) {
                waiting->resume(std::move(value));
                return;
            }
            if (m_state->newestOnly)
                m_state->buffer.clear();
            m_state->buffer.push_back(std::move(value));
        }

        /// Nobody will read another value: the stream finished (the consumer's task was cancelled, say) or no
        /// consumer handle is left. A producer with several subscribers drops such continuations.
        bool isTerminated() const
        {
            return !m_state || m_state->finished || m_state.use_count() == 1;
        }

        /// Ends the stream after what is buffered. Later yields are dropped.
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

    /// `co_await stream.next()`: the next value, or nullopt once the stream finished and is drained, or when
    /// the awaiting task is cancelled.
    NextAwaiter next() const
    {
        return NextAwaiter(m_state);
    }

private:
    explicit AsyncStream(std::shared_ptr<State> state)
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
                m_state->end();
                return false;
            }
            if (!m_state->buffer.empty()) {
                m_value.emplace(std::move(m_state->buffer.front()));
                m_state->buffer.pop_front();
                return false;
            }
            if (m_state->finished)
                return false;
            Q_ASSERT(!m_state->waiting);
            m_state->waiting = this;
            m_waiting = waiting;
            m_onCancel = token().onCancel([this] {
                m_state->waiting = nullptr;
                m_state->end();
                resume(std::nullopt);
            });
            return true;
        }
        std::optional<T> await_resume()
        {
            return std::move(m_value);
        }

        /// Called once the stream has let go of this await.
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
