#pragma once

#include <QString>
#include <coroutine>
#include <memory>
#include <optional>
#include <utility>

namespace zavelo::test
{

/// One request to a scripted service, waiting for the answer the test gives it.
template<class T>
class Call
{
    struct State {
        QString request;
        std::optional<T> value;
        std::coroutine_handle<> waiter;
        bool cancelled = false;
    };

public:
    explicit Call(QString request)
    {
        m_state->request = std::move(request);
    }

    const QString &request() const
    {
        return m_state->request;
    }
    bool answered() const
    {
        return m_state->value.has_value();
    }
    /// The caller's cancellation reached the request (the real client aborts it then).
    bool cancelled() const
    {
        return m_state->cancelled;
    }
    void markCancelled() const
    {
        m_state->cancelled = true;
    }
    /// The caller runs on inside this call. A request keeps its first answer: a later one (a clean-up that
    /// answers whatever is left, say) changes nothing.
    void give(T value) const
    {
        if (answered())
            return;
        m_state->value.emplace(std::move(value));
        if (const auto waiter = std::exchange(m_state->waiter, {}))
            waiter.resume();
    }

    bool await_ready() const noexcept
    {
        return answered();
    }
    void await_suspend(std::coroutine_handle<> waiter) const
    {
        m_state->waiter = waiter;
    }
    T await_resume() const
    {
        return *m_state->value;
    }

private:
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace zavelo::test
