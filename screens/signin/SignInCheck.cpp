// The server check of the sign-in model: the typed address and the saved server, their failure notices and the
// local-network rules.

#include "core/ServerAddress.h"
#include "core/async/Done.h"
#include "screens/signin/SignInModel.h"
#include "screens/signin/SignInTexts.h"
#include "screens/texts/ErrorTexts.h"

namespace zavelo
{

namespace
{

/// A higher rank wins when several candidates failed.
int rank(ServerCheckFailure failure)
{
    // Example: with notJellyfin (1) from the first candidate and offline (2) from the second,
    // offline is reported. The ranks from 2 up belong to the failures that end the check, so they
    // must stay above the other two to replace them before the loop stops.
    switch (failure) {
    case ServerCheckFailure::noAnswer:
        return 0;
    case ServerCheckFailure::notJellyfin:
        return 1;
    case ServerCheckFailure::offline:
        return 2;
    case ServerCheckFailure::untrustedCertificate:
        return 3;
    case ServerCheckFailure::localNetworkDenied:
        return 4;
    }
    // The switch has no default, so a new failure needs its own case; getting here is undefined
    // behaviour.
    Q_UNREACHABLE();
}

/// Failures that no other candidate URL can mend.
bool endsCheck(ServerCheckFailure failure)
{
    return failure == ServerCheckFailure::offline || failure == ServerCheckFailure::untrustedCertificate
        || failure == ServerCheckFailure::localNetworkDenied;
}

} // namespace

Task<> SignInModel::submitAddress(AccountFactory makeAccount)
{
    if (m_busy)
        return done();
    m_makeAccount = std::move(makeAccount);
    // A check the user starts has its one automatic retry available again.
    m_autoRetried = false;
    return checkAddress();
}

// Shared by a fresh submission and by retryCheck(), so it leaves m_autoRetried alone. An address
// refused here returns before cancel(), and only the notice changes.
Task<> SignInModel::checkAddress()
{
    if (m_busy || !m_makeAccount)
        return done();
    const auto candidates = serverCandidates();
    if (candidates.isEmpty()) {
        if (m_address.trimmed().isEmpty())
            setNotice(SignInNotice{SignInTexts::enterAddress(), std::nullopt, std::nullopt});
        else
            setNotice(SignInNotice{SignInTexts::notAnAddress(), SignInTexts::notAnAddressDetail(), std::nullopt});
        return done();
    }
    // Only the first candidate decides whether the address is refused as insecure.
    if (ServerAddress::isInsecureRemote(candidates.first())) {
        setNotice(SignInNotice{SignInTexts::needsHttps(), std::nullopt, std::nullopt});
        return done();
    }

    // The generation is this check's ticket: the coroutines compare it after their waits and drop
    // out once a newer one is current.
    const qint64 generation = cancel();
    setBusy(true);
    setNotice(std::nullopt);
    setPasswordNotice(std::nullopt);
    setUsernameMessage(std::nullopt);
    setQuickConnectOff(false);
    setFoundServerName(std::nullopt);
    setFoundURL(std::nullopt);
    m_retryOnActive = false;
    m_activeSeenDuringCheck = false;
    setAccount(nullptr);
    m_attempt = Attempt::address;
    startSlowTimer(generation);

    // asked() has to be read now, because runCheck() sets it to true when a local check ends. The
    // first candidate alone decides whether the check counts as local.
    const CheckContext context{true, isLocal(candidates.first()), m_localNetwork->asked(), candidates.first()};
    return runCheck(this, candidates, m_makeAccount, generation, context);
}

Task<> SignInModel::checkSavedServer(AccountFactory makeAccount, bool automatic)
{
    if (m_busy || !m_savedServer)
        return done();
    m_makeAccount = std::move(makeAccount);
    // An automatic retry keeps the flag set; clearing it would let a failing check retry itself
    // again and again.
    if (!automatic)
        m_autoRetried = false;

    // Unlike a typed address, the saved server starts no slow timer and leaves the password notice
    // and found server as they are.
    const qint64 generation = cancel();
    setBusy(true);
    setNotice(std::nullopt);
    setAccount(nullptr);
    m_attempt = Attempt::saved;
    m_retryOnActive = false;
    m_activeSeenDuringCheck = false;

    const CheckContext context{false, isLocal(*m_savedServer), m_localNetwork->asked(), *m_savedServer};
    return runCheck(this, {*m_savedServer}, m_makeAccount, generation, context);
}

Task<> SignInModel::runCheck(QPointer<SignInModel> model,
                             QList<QUrl> candidates,
                             AccountFactory makeAccount,
                             qint64 generation,
                             CheckContext context)
{
    // The model may be destroyed during the wait, so it is held by a guarded pointer and tested
    // again afterwards. The generation test is needed here too, as discover() returns a success
    // without making it.
    const auto outcome = co_await discover(model, std::move(candidates), std::move(makeAccount), generation);
    if (!model || !outcome || !model->isCurrent(generation))
        co_return;
    if (context.typed) {
        if (auto timer = std::exchange(model->m_slowTimer, std::nullopt))
            timer->cancel();
        model->setStillChecking(false);
    }
    if (context.local && !context.askedBefore) {
        // Whatever the outcome, the first local check was the moment the system asked.
        model->m_localNetwork->setAsked(true);
        model->refreshDerived();
    }
    // On success the busy flag stays up until useFound() has adopted the server.
    if (outcome->ok()) {
        const auto adopting = useFound(model, outcome->value(), generation);
        co_await adopting;
        co_return;
    }

    const ServerCheckFailure failure = outcome->error();
    model->setNotice(model->failureNotice(failure, context.typed));
    // Must come before any retry, since both check methods return at once while busy.
    model->setBusy(false);
    // Goes on only for a local address that was either checked for the first time or denied.
    // Example: a timeout on a local address asked about earlier ends here, while the same timeout
    // on the first local check may still be retried.
    if (!context.local || (context.askedBefore && failure != ServerCheckFailure::localNetworkDenied))
        co_return;
    // The user answered the system's question while the check ran: try once more now that the answer is in.
    if (model->m_activeSeenDuringCheck && !model->m_autoRetried) {
        model->m_autoRetried = true;
        const auto retry = model->retryCheck();
        co_await retry;
        co_return;
    }
    // Two triggers now wait for the user's answer: the application becoming active and the grant
    // itself. Whichever comes first sets m_autoRetried, which keeps the grant watch from retrying
    // a second time.
    if (!context.askedBefore) {
        model->m_retryOnActive = true;
        model->m_grantWatch =
            watchLocalNetworkGrant(model, model->m_awaitLocalNetworkGrant, context.grantURL, generation);
    }
}

Task<SignInModel::Outcome> SignInModel::discover(QPointer<SignInModel> model,
                                                 QList<QUrl> candidates,
                                                 AccountFactory makeAccount,
                                                 qint64 generation)
{
    // The budget is shared: each candidate gets only what the ones before it left.
    const auto uptime = model->m_uptime;
    const double start = uptime();
    ServerCheckFailure best = ServerCheckFailure::noAnswer;
    for (const QUrl &candidate : candidates) {
        // If the first candidate took 3 seconds, the second gets checkBudget minus 3. Once nothing
        // is left, the worst failure so far is returned, or noAnswer if none was recorded.
        const double remaining = start + ServerAddress::checkBudget - uptime();
        if (remaining <= 0)
            break;
        const auto service = makeAccount(candidate);
        // A factory whose maker is gone has nothing to ask: no answer from this candidate.
        if (!service)
            continue;
        const auto answer = co_await service->checkServer(candidate, remaining);
        // The service that got the answer travels along and becomes the model's account.
        if (answer.ok())
            co_return Result<Found, ServerCheckFailure>(Found{service, answer.value(), candidate});
        if (!model || !model->isCurrent(generation))
            co_return std::nullopt;
        if (rank(answer.error()) > rank(best))
            best = answer.error();
        if (endsCheck(answer.error()))
            break;
    }
    co_return Result<Found, ServerCheckFailure>(best);
}

Task<> SignInModel::useFound(QPointer<SignInModel> model, Found found, qint64 generation)
{
    if (!model || !model->isCurrent(generation))
        co_return;
    model->setAccount(found.service);
    model->setServerName(found.name);
    model->setFoundServerName(found.name);
    model->setFoundURL(found.url);
    // Television goes straight on to Quick Connect. Elsewhere only the address step moves on, so a
    // saved server checked from another step leaves the user there.
    if (model->m_platform == ZaveloPlatform::Television) {
        const auto starting = startQuickConnect(model, found.service, generation);
        co_await starting;
        if (!model)
            co_return;
    } else if (model->m_step == SignInStep::Address) {
        model->setStep(SignInStep::Password);
    }
    // The wait above may have ended the busy state or let a newer check begin, whose busy flag
    // must not be cleared here.
    if (model->isCurrent(generation) && model->m_busy)
        model->setBusy(false);
}

void SignInModel::startSlowTimer(qint64 generation)
{
    if (auto previous = std::exchange(m_slowTimer, std::nullopt))
        previous->cancel();
    m_slowTimer = slowTimer(this, m_clock, generation);
}

Task<> SignInModel::slowTimer(QPointer<SignInModel> model, std::shared_ptr<Clock> clock, qint64 generation)
{
    const bool slept = co_await clock->sleep(slowNoticeDelay);
    Q_UNUSED(slept); // A failed sleep counts as its end too; only cancellation stops the notice.
    const auto token = co_await currentToken();
    // The busy test keeps the notice away when the check ended before the delay did.
    if (token.isCancelled() || !model || !model->isCurrent(generation) || !model->m_busy)
        co_return;
    model->setStillChecking(true);
}

Task<> SignInModel::watchLocalNetworkGrant(QPointer<SignInModel> model,
                                           std::function<Task<bool>(QUrl)> awaitGrant,
                                           QUrl url,
                                           qint64 generation)
{
    const bool granted = co_await awaitGrant(std::move(url));
    const auto token = co_await currentToken();
    // m_autoRetried is already set if sceneBecameActive() got there first.
    if (!granted || token.isCancelled() || !model || !model->isCurrent(generation) || model->m_autoRetried)
        co_return;
    model->m_autoRetried = true;
    model->m_retryOnActive = false;
    // Let go of this task's own handle, so the retry's cancel() does not stop the retry it runs in.
    model->m_grantWatch.reset();
    const auto retry = model->retryCheck();
    co_await retry.join();
}

// Goes to checkAddress() and not submitAddress(), which would make another automatic retry
// available.
Task<> SignInModel::retryCheck()
{
    if (m_attempt == Attempt::saved)
        return m_makeAccount ? checkSavedServer(m_makeAccount, true) : done();
    return checkAddress();
}

Task<> SignInModel::sceneBecameActive()
{
    if (m_busy) {
        // Only noted for now; runCheck() reads it when the running check fails.
        m_activeSeenDuringCheck = true;
        return done();
    }
    if (!m_retryOnActive)
        return done();
    m_retryOnActive = false;
    m_autoRetried = true;
    return retryCheck();
}

void SignInModel::noteOpenSettings()
{
    // Of the check's failures only localNetworkDenied carries this action, so coming back from the
    // settings repeats the check just for that one.
    if (m_notice && m_notice->action == SignInAction::openSettings)
        m_retryOnActive = true;
}

void SignInModel::cancelCheck()
{
    if (!m_busy || m_step != SignInStep::Address)
        return;
    // Makes the running check's generation stale, so its late answer is dropped without a notice.
    cancel();
    setAccount(nullptr);
    setFoundServerName(std::nullopt);
    setFoundURL(std::nullopt);
    setNotice(std::nullopt);
}

SignInNotice SignInModel::failureNotice(ServerCheckFailure failure, bool typed) const
{
    switch (failure) {
    case ServerCheckFailure::noAnswer:
        // A saved server that stays silent gets the general unreachable message, a typed address
        // the hint about being on the same network.
        if (!typed)
            return errorNotice(ZaveloError::unreachable());
        return {SignInTexts::noAnswerTitle(), SignInTexts::sameNetworkText(m_device), std::nullopt};
    case ServerCheckFailure::notJellyfin:
        return {SignInTexts::notJellyfinTitle(), SignInTexts::notJellyfinDetail(), std::nullopt};
    case ServerCheckFailure::untrustedCertificate:
        return {SignInTexts::untrustedCertificateTitle(), SignInTexts::untrustedCertificateDetail(), std::nullopt};
    case ServerCheckFailure::offline:
        return {SignInTexts::notConnectedText(m_device), SignInTexts::connectAndRetryText(m_device), std::nullopt};
    case ServerCheckFailure::localNetworkDenied:
        return {SignInTexts::localNetworkDeniedTitle(),
                SignInTexts::turnOnLocalNetworkText(m_device),
                SignInAction::openSettings};
    }
    Q_UNREACHABLE();
}

SignInNotice SignInModel::errorNotice(const ZaveloError &error) const
{
    std::optional<QString> detail;
    // Other kinds of error show their message without a detail line.
    if (error.kind() == ZaveloError::Kind::unreachable)
        detail = SignInTexts::unreachableDetail(m_device);
    return {errorMessage(error), detail, std::nullopt};
}

} // namespace zavelo
