#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <coroutine>

namespace zavelo
{

/// `co_await NextTurn()`: resumes the coroutine from the event loop, after the code that started it has returned.
/// A unit of work begun this way runs later, the way a newly created task does, instead of inside its caller.
class NextTurn
{
public:
    bool await_ready() const noexcept
    {
        return false;
    }
    void await_suspend(std::coroutine_handle<> waiting) const
    {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [waiting] {
                waiting.resume();
            },
            Qt::QueuedConnection);
    }
    void await_resume() const noexcept
    {
    }
};

} // namespace zavelo
