#include "screens/browse/PlayerClose.h"

#include <utility>

namespace zavelo
{

PlayerClose::PlayerClose(QObject *parent)
    : QObject(parent)
{
}

QObject *PlayerClose::closing() const
{
    return m_closing.data();
}

qint64 PlayerClose::outstanding() const
{
    return m_outstanding;
}

bool PlayerClose::homeSkipped() const
{
    return m_homeSkipped;
}

Task<> PlayerClose::close(QObject *session,
                          std::optional<bool> refreshHome,
                          std::function<void()> start,
                          std::function<Task<>()> stop,
                          std::function<Task<>()> after)
{
    return runClose(this, session, refreshHome, std::move(start), std::move(stop), std::move(after));
}

Task<> PlayerClose::runClose(QPointer<PlayerClose> self,
                             QPointer<QObject> session,
                             std::optional<bool> refreshHome,
                             std::function<void()> start,
                             std::function<Task<>()> stop,
                             std::function<Task<>()> after)
{
    if (!session || session == self->m_closing)
        co_return;
    self->m_closing = session;
    self->m_outstanding += 1;
    start();
    auto stopping = stop();
    co_await stopping;
    if (!self)
        co_return;
    self->m_outstanding -= 1;
    if (self->m_outstanding == 0) {
        self->m_closing.clear();
        auto finishing = after();
        co_await finishing;
        co_return;
    }
    if (refreshHome.value_or(true))
        self->m_homeSkipped = true;
}

bool PlayerClose::takeHomeSkipped(bool refreshHome)
{
    return std::exchange(m_homeSkipped, false) || refreshHome;
}

void PlayerClose::clearHomeSkipped()
{
    m_homeSkipped = false;
}

namespace
{

Task<> stopSequence(std::function<Task<>()> stop,
                    std::function<void()> record,
                    std::function<Task<>()> reports,
                    std::function<Task<>()> close,
                    std::function<void()> finish)
{
    auto stopping = stop();
    co_await stopping;
    record();
    auto reporting = reports();
    co_await reporting;
    auto closing = close();
    co_await closing;
    finish();
}

Task<> awaitEnd(Task<> sequence)
{
    co_await sequence.join();
}

Task<> awaitRegistered(Task<> sequence, std::function<void(InFlightCloses::Token)> finish, InFlightCloses::Token token)
{
    co_await sequence.join();
    finish(token);
}

} // namespace

Task<> runStopSequence(InFlightCloses &closes,
                       std::function<Task<>()> stop,
                       std::function<void()> record,
                       std::function<Task<>()> reports,
                       std::function<Task<>()> close,
                       std::function<void()> finish)
{
    const auto sequence =
        stopSequence(std::move(stop), std::move(record), std::move(reports), std::move(close), std::move(finish));
    const auto token = closes.registerWait([sequence] {
        return awaitEnd(sequence);
    });
    // Holds the registry weakly: the application may be torn down while a stop is still under way.
    return awaitRegistered(sequence, closes.finisher(), token);
}

} // namespace zavelo
