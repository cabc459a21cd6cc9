#pragma once

#include <QtGlobal>
#include <atomic>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// A shared cancellation flag for cooperative cancellation.
//
//     CancelToken token;                                  // copies share one flag
//     auto registration = token.onCancel([reply] { reply->abort(); });
//     token.cancel();                                     // sets the flag for good, runs the handlers
//     if (token.isCancelled()) ...
//
// Nothing is interrupted: code asks isCancelled(), or gets a "cancelled" answer from the awaits of the
// async layer (a sleep answers false, a stream answers nullopt). Every Task owns one token; a coroutine
// reads its own with `co_await currentToken()` (Task.h).
//
// Threads: isCancelled() may be read from any thread, so blocking work on a worker can poll a copy of the
// token. cancel() and onCancel() belong to the main thread, where handlers run.

namespace zavelo
{

namespace detail
{
struct CancelState;
}

class CancelRegistration;

class CancelToken
{
public:
    CancelToken();

    bool isCancelled() const;

    /// Sets the flag and runs the registered handlers in registration order, before returning. A handler
    /// that resumes a coroutine lets that coroutine run inside this call. Cancelling twice does nothing.
    void cancel() const;

    /// Runs `handler` when the token is cancelled, or at once when it already is. The handler is dropped
    /// without running when the returned registration is destroyed first.
    [[nodiscard]] CancelRegistration onCancel(std::function<void()> handler) const;

private:
    std::shared_ptr<detail::CancelState> m_state;
};

/// Keeps a handler registered with CancelToken::onCancel(); destroying it unregisters the handler.
class CancelRegistration
{
public:
    CancelRegistration() = default;
    CancelRegistration(CancelRegistration &&other) noexcept;
    CancelRegistration &operator=(CancelRegistration &&other) noexcept;
    CancelRegistration(const CancelRegistration &) = delete;
    CancelRegistration &operator=(const CancelRegistration &) = delete;
    ~CancelRegistration();

private:
    friend class CancelToken;
    CancelRegistration(std::weak_ptr<detail::CancelState> state, quint64 id);
    void reset();

    std::weak_ptr<detail::CancelState> m_state;
    quint64 m_id = 0;
};

} // namespace zavelo
