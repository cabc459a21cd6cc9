// Signing in once a server answered: a Quick Connect code approved on another device, or a user name and password.

#include "core/async/Done.h"
#include "screens/signin/SignInModel.h"
#include "screens/signin/SignInTexts.h"
#include "screens/texts/ErrorTexts.h"

namespace zavelo
{

Task<> SignInModel::useQuickConnect()
{
    if (m_account) {
        setPasswordNotice(std::nullopt);
        setUsernameMessage(std::nullopt);
        // The number from cancel() travels with this attempt. The coroutines hand it to
        // isCurrent() after their waits, so an answer to a superseded attempt changes nothing.
        const qint64 generation = cancel();
        return startQuickConnect(this, m_account, generation);
    }
    // Without an account there is no service to ask for a code, so the saved server is checked
    // first; with no factory either, the call does nothing.
    if (m_makeAccount)
        return checkSavedServer(m_makeAccount, false);
    return done();
}

Task<>
SignInModel::startQuickConnect(QPointer<SignInModel> model, std::shared_ptr<AccountService> service, qint64 generation)
{
    model->setNotice(std::nullopt);
    const auto started = co_await service->startQuickConnect();
    // The model may be destroyed during the wait. The QPointer then reads null, while the shared
    // pointer keeps the service alive for this coroutine.
    if (!model)
        co_return;
    // No generation test is needed before this branch, because quickConnectFailed() makes it
    // itself.
    if (!started.ok()) {
        model->quickConnectFailed(started.error(), generation);
        co_return;
    }
    if (!model->isCurrent(generation))
        co_return;
    // The code is set before the step, so whoever reacts to the step change can already read it.
    model->setCode(started.value());
    model->setStep(SignInStep::QuickConnect);
    model->startPolling(std::move(service), generation);
}

void SignInModel::startPolling(std::shared_ptr<AccountService> service, qint64 generation)
{
    // One loop polls at a time. The handle leaves m_poll before the cancel, so the member never
    // holds a cancelled loop.
    if (auto previous = std::exchange(m_poll, std::nullopt))
        previous->cancel();
    m_poll = pollLoop(this, std::move(service), generation, m_pollInterval, m_pause);
}

// Polls until approval, a final failure or a newer attempt. With the answers expired, expired,
// "not yet", expired, the first renews at once, the second pauses one interval before renewing,
// "not yet" resets the flag, and the last renews at once again.
Task<> SignInModel::pollLoop(QPointer<SignInModel> model,
                             std::shared_ptr<AccountService> service,
                             qint64 generation,
                             Duration interval,
                             std::function<Task<bool>(Duration)> pause)
{
    const auto token = co_await currentToken();
    // A renewed code is polled at once. If it too expires before the server ever answers "not yet", something
    // between us and the server answers every poll with "expired" (a proxy's 404): wait before renewing again.
    bool renewedUnanswered = false;
    for (;;) {
        if (token.isCancelled() || !model || !model->isCurrent(generation))
            co_return;
        const auto answer = co_await service->pollQuickConnect();
        if (!model)
            co_return;
        // An ok answer has two meanings: with a value it is the session, without one the code
        // still waits for approval. The loop ends right after the signal and does not touch the
        // model again.
        if (answer.ok() && answer.value()) {
            if (model->isCurrent(generation)) {
                model->setRejectedToken(false);
                Q_EMIT model->signedIn(*answer.value());
            }
            co_return;
        }
        if (!model->isCurrent(generation))
            co_return;
        if (answer.ok()) {
            renewedUnanswered = false;
            model->setNotice(std::nullopt);
            const bool paused = co_await pause(interval);
            Q_UNUSED(paused); // A cancelled pause ends the loop at its next turn.
            continue;
        }

        const ZaveloError error = answer.error();
        // An unreachable server does not cost the user the code: it stays valid on screen under
        // the notice, which the next "not yet" removes.
        if (error.kind() == ZaveloError::Kind::unreachable) {
            model->setNotice(model->errorNotice(error));
            const bool paused = co_await pause(interval);
            Q_UNUSED(paused);
            continue;
        }
        if (error.kind() != ZaveloError::Kind::quickConnectExpired) {
            model->quickConnectFailed(error, generation);
            co_return;
        }
        if (renewedUnanswered) {
            const bool paused = co_await pause(interval);
            Q_UNUSED(paused);
            // The pause was another wait, so cancellation, model and generation are tested again
            // before a new code is requested.
            if (token.isCancelled() || !model || !model->isCurrent(generation))
                co_return;
        }
        const auto renewed = co_await service->startQuickConnect();
        if (!model)
            co_return;
        if (!renewed.ok()) {
            model->quickConnectFailed(renewed.error(), generation);
            co_return;
        }
        if (!model->isCurrent(generation))
            co_return;
        renewedUnanswered = true;
        model->setCode(renewed.value());
        model->setNotice(std::nullopt);
    }
}

void SignInModel::quickConnectFailed(const ZaveloError &error, qint64 generation)
{
    if (!isCurrent(generation))
        return;
    // The failure may come from the poll loop itself; its callers there return straight after
    // this, so the cancel cuts nothing short.
    if (auto poll = std::exchange(m_poll, std::nullopt))
        poll->cancel();
    setCode(std::nullopt);
    setNotice(errorNotice(error));
    // When the server has Quick Connect off, the user lands on the password step with the notice.
    // Other failures stay on the code step, where a notice without a code offers another try.
    if (error.kind() == ZaveloError::Kind::quickConnectDisabled) {
        setQuickConnectOff(true);
        setStep(SignInStep::Password);
    } else {
        setStep(SignInStep::QuickConnect);
    }
}

void SignInModel::usePassword()
{
    // A running check is not interrupted while there is no account to sign in to.
    if (!m_account && m_busy)
        return;
    cancel();
    setCode(std::nullopt);
    // Without an account the notice stays, since the saved-server retry is shown only together
    // with one.
    if (m_account)
        setNotice(std::nullopt);
    setPasswordNotice(std::nullopt);
    setUsernameMessage(std::nullopt);
    setStep(SignInStep::Password);
}

Task<> SignInModel::submitPassword()
{
    // A second submission during a running one is dropped.
    if (m_busy)
        return done();
    if (!m_account)
        return m_makeAccount ? checkSavedServer(m_makeAccount, false) : done();
    // Only the user name is trimmed: a password may begin or end with a space.
    const QString username = m_username.trimmed();
    setNotice(std::nullopt);
    setPasswordNotice(std::nullopt);
    setUsernameMessage(std::nullopt);
    // A name of spaces only is trimmed to nothing and refused here, before any request.
    if (username.isEmpty()) {
        setUsernameMessage(SignInTexts::enterUsername());
        return done();
    }
    const qint64 generation = cancel();
    setBusy(true);
    setSigningIn(true);
    return runSignIn(this, m_account, username, m_password, generation);
}

Task<> SignInModel::runSignIn(QPointer<SignInModel> model,
                              std::shared_ptr<AccountService> account,
                              QString username,
                              QString password,
                              qint64 generation)
{
    const auto session = co_await account->signIn(std::move(username), std::move(password));
    // A superseded attempt leaves the busy and signing-in flags as they are.
    if (!model || !model->isCurrent(generation))
        co_return;
    if (session.ok()) {
        // The password is wiped only on success; after a refusal it stays in the model.
        model->setPassword(QString());
        model->setRejectedToken(false);
        Q_EMIT model->signedIn(session.value());
        // A handler of signedIn may have destroyed the model, so it is tested before the flags are
        // reset.
        if (!model)
            co_return;
    } else if (session.error().kind() == ZaveloError::Kind::invalidCredentials) {
        model->setPasswordNotice(
            SignInNotice{errorMessage(session.error()), SignInTexts::invalidCredentialsDetail(), std::nullopt});
    } else {
        model->setPasswordNotice(model->errorNotice(session.error()));
    }
    model->setBusy(false);
    model->setSigningIn(false);
}

} // namespace zavelo
