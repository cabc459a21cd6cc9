/*
 * Plays a server whose answers a test times by hand. The factory hands out services that note
 * their calls on the script and queue an empty answer, on which the caller's task suspends. An
 * answer method fills the oldest one of its kind, and the caller runs on before that method
 * returns. Sign-out stays outside this and succeeds at once. Services hold a bare pointer to the
 * script, so it must outlive their last call.
 */
#include "tests/screens/signin/support/AccountScript.h"

namespace zavelo::test
{

namespace
{

// Taking the answer by value lets the coroutine frame share its state, so the queue may drop its
// own copy first.
template<class T>
Task<T> awaitAnswer(Answer<T> answer)
{
    const T value = co_await answer;
    co_return value;
}

template<class T>
void giveOldest(std::deque<Answer<T>> &waiting, const T &value)
{
    Q_ASSERT(!waiting.empty());
    const auto answer = waiting.front();
    // Removed before it is given, because give() runs the waiting coroutine inline and that may
    // queue another call here.
    waiting.pop_front();
    answer.give(value);
}

/// Queues a call; while the script closes, answers it at once.
template<class T>
Task<T> enqueue(std::deque<Answer<T>> &waiting, bool closing, const T &closingAnswer)
{
    Answer<T> answer;
    if (closing)
        answer.give(closingAnswer);
    else
        waiting.push_back(answer);
    // This copy and the queued one share one state. If it is already filled, the task runs through
    // without suspending.
    return awaitAnswer(answer);
}

} // namespace

class AccountScript::Service final : public AccountService
{
public:
    explicit Service(AccountScript *script)
        : m_script(script)
    {
    }

    Task<Result<QString, ServerCheckFailure>> checkServer(QUrl serverURL, double budgetSeconds) override
    {
        m_script->checks.append({serverURL, budgetSeconds});
        return enqueue(m_script->m_checks,
                       m_script->m_closing,
                       Result<QString, ServerCheckFailure>(ServerCheckFailure::noAnswer));
    }
    Task<Result<QString>> startQuickConnect() override
    {
        m_script->starts += 1;
        return enqueue(m_script->m_starts, m_script->m_closing, Result<QString>(ZaveloError::unauthorized()));
    }
    Task<Result<std::optional<Session>>> pollQuickConnect() override
    {
        m_script->polls += 1;
        return enqueue(m_script->m_polls,
                       m_script->m_closing,
                       Result<std::optional<Session>>(ZaveloError::unauthorized()));
    }
    Task<Result<Session>> signIn(QString userName, QString password) override
    {
        m_script->signIns.append({userName, password});
        return enqueue(m_script->m_signIns, m_script->m_closing, Result<Session>(ZaveloError::unauthorized()));
    }
    Task<Result<void>> signOut() override
    {
        co_return Result<void>();
    }

private:
    AccountScript *m_script;
};

AccountScript::~AccountScript()
{
    // Set before draining: a caller woken below may call again, and its new call must be answered
    // at once. Otherwise it could land in a queue that is already emptied, or keep a loop from
    // ending.
    m_closing = true;
    while (!m_checks.empty())
        giveOldest(m_checks, Result<QString, ServerCheckFailure>(ServerCheckFailure::noAnswer));
    while (!m_starts.empty())
        giveOldest(m_starts, Result<QString>(ZaveloError::unauthorized()));
    while (!m_polls.empty())
        giveOldest(m_polls, Result<std::optional<Session>>(ZaveloError::unauthorized()));
    while (!m_signIns.empty())
        giveOldest(m_signIns, Result<Session>(ZaveloError::unauthorized()));
}

AbstractSignInModel::AccountFactory AccountScript::factory()
{
    return [this](QUrl url) {
        made.append(url);
        return std::make_shared<Service>(this);
    };
}

void AccountScript::answerCheck(const Result<QString, ServerCheckFailure> &answer)
{
    giveOldest(m_checks, answer);
}

void AccountScript::answerStart(const Result<QString> &answer)
{
    giveOldest(m_starts, answer);
}

void AccountScript::answerPoll(const Result<std::optional<Session>> &answer)
{
    giveOldest(m_polls, answer);
}

void AccountScript::answerSignIn(const Result<Session> &answer)
{
    giveOldest(m_signIns, answer);
}

int AccountScript::waitingChecks() const
{
    return int(m_checks.size());
}

int AccountScript::waitingStarts() const
{
    return int(m_starts.size());
}

int AccountScript::waitingPolls() const
{
    return int(m_polls.size());
}

int AccountScript::waitingSignIns() const
{
    return int(m_signIns.size());
}

} // namespace zavelo::test
