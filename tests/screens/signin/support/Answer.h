#pragma once

#include <coroutine>
#include <memory>
#include <optional>
#include <utility>

namespace zavelo::test
{

/// A value that the test hands over when it chooses; the coroutine awaiting it runs on inside give(). It does not
/// look at the awaiting task's cancellation: like a server, it answers when it answers.
template<class T>
class Answer
{
    struct State {
        std::optional<T> value;
        std::coroutine_handle<> waiter;
    };

public:
    bool await_ready() const noexcept
    {
        return m_state->value.has_value();
    }
    void await_suspend(std::coroutine_handle<> waiter) const
    {
        m_state->waiter = waiter;
    }
    T await_resume() const
    {
        return *m_state->value;
    }

    void give(T value) const
    {
        m_state->value.emplace(std::move(value));
        if (const auto waiter = std::exchange(m_state->waiter, {}))
            waiter.resume();
    }

private:
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace zavelo::test
