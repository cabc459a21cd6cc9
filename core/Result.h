#pragma once

#include "core/ZaveloError.h"

#include <optional>
#include <utility>
#include <variant>

namespace zavelo
{

/// The value of an operation that can fail, or its error. Errors travel as values: an exception thrown
/// inside a detached coroutine would be lost.
template<class T, class E = ZaveloError>
class [[nodiscard]] Result
{
public:
    Result(const T &value)
        : m_state(std::in_place_index<0>, value)
    {
    }
    Result(T &&value)
        : m_state(std::in_place_index<0>, std::move(value))
    {
    }
    Result(const E &error)
        : m_state(std::in_place_index<1>, error)
    {
    }
    Result(E &&error)
        : m_state(std::in_place_index<1>, std::move(error))
    {
    }

    bool ok() const
    {
        return m_state.index() == 0;
    }
    explicit operator bool() const
    {
        return ok();
    }

    const T &value() const &
    {
        return std::get<0>(m_state);
    }
    T &value() &
    {
        return std::get<0>(m_state);
    }
    T &&value() &&
    {
        return std::get<0>(std::move(m_state));
    }
    const T *operator->() const
    {
        return &value();
    }
    const T &operator*() const &
    {
        return value();
    }

    const E &error() const
    {
        return std::get<1>(m_state);
    }

    T valueOr(T fallback) const &
    {
        return ok() ? value() : std::move(fallback);
    }

    friend bool operator==(const Result &, const Result &) = default;

private:
    std::variant<T, E> m_state;
};

/// Success without a value, or the error.
template<class E>
class [[nodiscard]] Result<void, E>
{
public:
    Result() = default;
    Result(const E &error)
        : m_error(error)
    {
    }
    Result(E &&error)
        : m_error(std::move(error))
    {
    }

    static Result success()
    {
        return Result();
    }

    bool ok() const
    {
        return !m_error.has_value();
    }
    explicit operator bool() const
    {
        return ok();
    }
    const E &error() const
    {
        return *m_error;
    }

    friend bool operator==(const Result &, const Result &) = default;

private:
    std::optional<E> m_error;
};

} // namespace zavelo
