#pragma once

#include "core/Result.h"
#include "core/Session.h"
#include "core/ZaveloError.h"
#include "core/async/Task.h"

#include <QUrl>
#include <optional>

namespace zavelo
{

/// Checking a server address, signing in (password or Quick Connect) and signing out.
class AccountService
{
public:
    virtual ~AccountService() = default;

    /// The server's name, or why the address cannot be used. Works on the given URL, not the service's own server.
    virtual Task<Result<QString, ServerCheckFailure>> checkServer(QUrl serverURL, double budgetSeconds) = 0;
    /// The code to show the user.
    virtual Task<Result<QString>> startQuickConnect() = 0;
    /// A session once the code was approved; absent while still waiting.
    virtual Task<Result<std::optional<Session>>> pollQuickConnect() = 0;
    virtual Task<Result<Session>> signIn(QString userName, QString password) = 0;
    virtual Task<Result<void>> signOut() = 0;
};

} // namespace zavelo
