#pragma once

#include "core/async/Task.h"

#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace zavelo
{

/// The stream and player closes still under way, so that sign-out can wait for all of them and a flush of
/// unsent positions can leave alone the titles whose close has not finished.
///
/// The registry's state is shared with the tasks it starts; they hold it weakly, so a task that ends after the
/// registry is gone changes nothing.
class InFlightCloses
{
public:
    /// The receipt of a registration and the key that removes it.
    struct Token {
        quint64 id = 0;

        friend bool operator==(const Token &, const Token &) = default;
    };
    /// Returns when one close has ended.
    using Wait = std::function<Task<>()>;

    InFlightCloses();
    InFlightCloses(const InFlightCloses &) = delete;
    InFlightCloses &operator=(const InFlightCloses &) = delete;

    Token registerWait(Wait wait);
    /// Removes what `token` registered; a token already finished, or never issued, changes nothing.
    void finish(Token token);
    /// Starts `work` and keeps it registered (under `itemID` when given) until it ends.
    void run(std::optional<QString> itemID, std::function<Task<>()> work);

    /// The titles whose close started by run() has not ended yet.
    QSet<QString> labels() const;
    /// Registered waits.
    qsizetype count() const;
    /// finish() for code that may outlive the registry: the closure does nothing once the registry is gone.
    std::function<void(Token)> finisher() const;

    /// Awaits every registered close once, including those registered meanwhile, then runs `work`. There is
    /// no time limit: a close that never ends keeps it waiting. Safe when the registry is destroyed meanwhile
    /// (the closes still known are not awaited then).
    Task<> awaitAll(std::function<Task<>()> work);

private:
    struct State;

    static Task<> removeWhenEnded(std::weak_ptr<State> weakState, Task<> close, Token token);
    static Task<> awaitEach(std::weak_ptr<State> weakState, std::function<Task<>()> work);

    std::shared_ptr<State> m_state;
};

inline size_t qHash(const InFlightCloses::Token &token, size_t seed = 0)
{
    return ::qHash(token.id, seed);
}

} // namespace zavelo
