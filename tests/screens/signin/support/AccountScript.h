#pragma once

#include "core/contracts/AccountService.h"
#include "screens/signin/AbstractSignInModel.h"
#include "tests/screens/signin/support/Answer.h"

#include <QList>
#include <QUrl>
#include <deque>

namespace zavelo::test
{

/// The server side of the account services the sign-in model makes: every call waits until the test answers it,
/// oldest first. Calls still waiting when the script goes are answered with a failure, so no task is left behind.
class AccountScript
{
public:
    struct Check {
        QUrl url;
        double budgetSeconds = 0;
    };
    struct SignIn {
        QString userName;
        QString password;
    };

    AccountScript() = default;
    AccountScript(const AccountScript &) = delete;
    AccountScript &operator=(const AccountScript &) = delete;
    ~AccountScript();

    /// Makes a service for a URL, as the screen's factory does.
    AbstractSignInModel::AccountFactory factory();

    void answerCheck(const Result<QString, ServerCheckFailure> &answer);
    void answerStart(const Result<QString> &answer);
    void answerPoll(const Result<std::optional<Session>> &answer);
    void answerSignIn(const Result<Session> &answer);

    int waitingChecks() const;
    int waitingStarts() const;
    int waitingPolls() const;
    int waitingSignIns() const;

    /// Every call as it came.
    QList<QUrl> made;
    QList<Check> checks;
    int starts = 0;
    int polls = 0;
    QList<SignIn> signIns;

private:
    class Service;

    std::deque<Answer<Result<QString, ServerCheckFailure>>> m_checks;
    std::deque<Answer<Result<QString>>> m_starts;
    std::deque<Answer<Result<std::optional<Session>>>> m_polls;
    std::deque<Answer<Result<Session>>> m_signIns;
    bool m_closing = false;
};

} // namespace zavelo::test
