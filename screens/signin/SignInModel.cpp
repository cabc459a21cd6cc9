/*
 * Holds the state of the sign-in flow and moves it between steps. Property setters signal only a
 * real change, and those whose value feeds a computed property also run refreshDerived(), which
 * signals the computed ones that moved. The resets, changeServer() and returnToSavedServer(),
 * first call cancel() so that no running task writes into the fields they clear, and set the step
 * last so that its listeners find the rest in place. restart() and goBack() build on
 * changeServer(), and returnToSavedServerAndCheck() follows its reset with a check.
 */
#include "screens/signin/SignInModel.h"

#include "core/ServerAddress.h"

namespace zavelo
{

namespace
{

// A device named in the setup wins; the platform decides only when there is none.
SignInDevice deviceFor(const SignInModelSetup &setup)
{
    if (setup.device)
        return *setup.device;
    return setup.platform == ZaveloPlatform::Television ? SignInDevice::television : SignInDevice::desktop;
}

// Answers whether the field changed, so that a setter can skip its signal, and whatever follows
// it, when the same value is written again.
template<class T>
bool assign(T &field, const T &value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace

// The device is worked out from the whole setup before the later members move parts out of it. An
// empty address starts the flow at the welcome step, any other text at the address step.
SignInModel::SignInModel(SignInModelSetup setup, QObject *parent)
    : AbstractSignInModel(parent)
    , m_device(deviceFor(setup))
    , m_platform(setup.platform)
    , m_pollInterval(setup.quickConnectPollInterval)
    , m_pause(std::move(setup.pause))
    , m_clock(std::move(setup.clock))
    , m_uptime(std::move(setup.uptime))
    , m_localNetwork(std::move(setup.localNetworkAsked))
    , m_awaitLocalNetworkGrant(std::move(setup.awaitLocalNetworkGrant))
    , m_systemAsksForLocalNetwork(setup.systemAsksForLocalNetwork)
    , m_address(setup.address)
    , m_step(setup.address.isEmpty() ? SignInStep::Welcome : SignInStep::Address)
{
    // Records the starting value as already notified, so the first refreshDerived() does not
    // signal a change that never happened. The other two computed properties start absent and
    // false, which their defaults already say, since no server is known yet.
    m_shownLocalNetworkHint = showsLocalNetworkHint();
}

SignInModel::~SignInModel()
{
    // The tasks hold the model weakly; stopping them here ends their waits at once rather than at their next wake.
    for (auto *task : {&m_poll, &m_slowTimer, &m_grantWatch}) {
        if (auto running = std::exchange(*task, std::nullopt))
            running->cancel();
    }
}

// Properties

SignInStep SignInModel::step() const
{
    return m_step;
}

void SignInModel::setStep(SignInStep step)
{
    if (!assign(m_step, step))
        return;
    Q_EMIT stepChanged();
    refreshDerived();
}

std::optional<SignInHelpTopic> SignInModel::help() const
{
    return m_help;
}

void SignInModel::setHelp(std::optional<SignInHelpTopic> help)
{
    if (assign(m_help, help))
        Q_EMIT helpChanged();
}

QString SignInModel::address() const
{
    return m_address;
}

void SignInModel::setAddress(const QString &address)
{
    if (!assign(m_address, address))
        return;
    Q_EMIT addressChanged();
    // Only on the address step does the text decide which server is meant, so only there does an
    // edit drop the check, the notice and the account found for the old text. The saved server
    // stays, and displayAddress() falls back to it.
    if (m_step == SignInStep::Address) {
        cancel();
        setNotice(std::nullopt);
        setAccount(nullptr);
        setFoundServerName(std::nullopt);
        setFoundURL(std::nullopt);
        m_retryOnActive = false;
    }
    refreshDerived();
}

std::optional<QString> SignInModel::serverName() const
{
    return m_serverName;
}

void SignInModel::setServerName(const std::optional<QString> &name)
{
    if (assign(m_serverName, name))
        Q_EMIT serverNameChanged();
}

std::optional<QString> SignInModel::foundServerName() const
{
    return m_foundServerName;
}

void SignInModel::setFoundServerName(const std::optional<QString> &name)
{
    if (assign(m_foundServerName, name))
        Q_EMIT foundServerNameChanged();
}

std::optional<QString> SignInModel::code() const
{
    return m_code;
}

void SignInModel::setCode(const std::optional<QString> &code)
{
    if (assign(m_code, code))
        Q_EMIT codeChanged();
}

QString SignInModel::username() const
{
    return m_username;
}

void SignInModel::setUsername(const QString &username)
{
    if (assign(m_username, username))
        Q_EMIT usernameChanged();
}

QString SignInModel::password() const
{
    return m_password;
}

void SignInModel::setPassword(const QString &password)
{
    if (assign(m_password, password))
        Q_EMIT passwordChanged();
}

std::optional<SignInNotice> SignInModel::notice() const
{
    return m_notice;
}

void SignInModel::setNotice(const std::optional<SignInNotice> &notice)
{
    if (!assign(m_notice, notice))
        return;
    Q_EMIT noticeChanged();
    refreshDerived();
}

std::optional<SignInNotice> SignInModel::passwordNotice() const
{
    return m_passwordNotice;
}

// Unlike setNotice(), this needs no refreshDerived(): the computed properties read m_notice, not
// the password step's notice.
void SignInModel::setPasswordNotice(const std::optional<SignInNotice> &notice)
{
    if (assign(m_passwordNotice, notice))
        Q_EMIT passwordNoticeChanged();
}

std::optional<QString> SignInModel::usernameMessage() const
{
    return m_usernameMessage;
}

void SignInModel::setUsernameMessage(const std::optional<QString> &message)
{
    if (assign(m_usernameMessage, message))
        Q_EMIT usernameMessageChanged();
}

bool SignInModel::busy() const
{
    return m_busy;
}

void SignInModel::setBusy(bool busy)
{
    if (!assign(m_busy, busy))
        return;
    Q_EMIT busyChanged();
    refreshDerived();
}

bool SignInModel::signingIn() const
{
    return m_signingIn;
}

void SignInModel::setSigningIn(bool signingIn)
{
    if (assign(m_signingIn, signingIn))
        Q_EMIT signingInChanged();
}

bool SignInModel::stillChecking() const
{
    return m_stillChecking;
}

void SignInModel::setStillChecking(bool stillChecking)
{
    if (assign(m_stillChecking, stillChecking))
        Q_EMIT stillCheckingChanged();
}

bool SignInModel::quickConnectOff() const
{
    return m_quickConnectOff;
}

void SignInModel::setQuickConnectOff(bool off)
{
    if (assign(m_quickConnectOff, off))
        Q_EMIT quickConnectOffChanged();
}

bool SignInModel::rejectedToken() const
{
    return m_rejectedToken;
}

void SignInModel::setRejectedToken(bool rejected)
{
    if (assign(m_rejectedToken, rejected))
        Q_EMIT rejectedTokenChanged();
}

SignInDevice SignInModel::device() const
{
    return m_device;
}

ZaveloPlatform SignInModel::platform() const
{
    return m_platform;
}

// The account has no signal of its own. Its effect shows through canRetrySavedServer(), which
// holds only without an account, hence the refresh.
void SignInModel::setAccount(std::shared_ptr<AccountService> account)
{
    m_account = std::move(account);
    refreshDerived();
}

void SignInModel::setSavedServer(const std::optional<QUrl> &url)
{
    m_savedServer = url;
    refreshDerived();
}

void SignInModel::setFoundURL(const std::optional<QUrl> &url)
{
    m_foundURL = url;
    refreshDerived();
}

// Computed properties

bool SignInModel::isLocal(const QUrl &url) const
{
    // The host is compared in its encoded ASCII form and in lower case, so the spelling typed does
    // not matter. Off the desktop platform no host counts as local.
    return m_platform == ZaveloPlatform::Desktop && !url.host().isEmpty()
        && ServerAddress::isLocalHost(url.host(QUrl::FullyEncoded).toLower());
}

QList<QUrl> SignInModel::serverCandidates() const
{
    const auto candidates = ServerAddress::candidateServerURLs(m_address);
    // A server answers only over the web's two schemes: any other typed scheme ("htp://") is a slip, and the
    // client would refuse it without asking anyone.
    if (candidates.isEmpty())
        return {};
    // The first candidate's scheme decides for the whole list.
    const QString scheme = candidates.first().scheme().toLower();
    if (scheme != u"http" && scheme != u"https")
        return {};
    return candidates;
}

bool SignInModel::showsLocalNetworkHint() const
{
    // A running check or a standing notice hides the hint, as does a store that says the question
    // was already asked. A change in the store shows only when refreshDerived() next runs.
    if (!m_systemAsksForLocalNetwork || m_step != SignInStep::Address || m_busy || m_notice || m_localNetwork->asked())
        return false;
    const auto candidates = serverCandidates();
    return !candidates.isEmpty() && isLocal(candidates.first());
}

std::optional<QString> SignInModel::displayAddress() const
{
    // The server found by a check comes before the saved one.
    const auto url = m_foundURL ? m_foundURL : m_savedServer;
    return url ? ServerAddress::displayText(*url) : std::nullopt;
}

bool SignInModel::canRetrySavedServer() const
{
    // A notice with a saved server, no account and no check running stands for a failed attempt.
    // The setters of all four inputs call refreshDerived(), so the offer appears or goes with
    // whichever changes last.
    return m_savedServer && !m_account && !m_busy && m_notice;
}

bool SignInModel::canGoBackToWelcome() const
{
    return m_step == SignInStep::Address && m_cameFromWelcome;
}

// Compares each computed property with the value last notified and signals those that differ. A
// setter for anything they read must call this, or bound views keep the old value. Resets call
// several such setters in turn, so listeners can see values from halfway through.
void SignInModel::refreshDerived()
{
    if (assign(m_shownLocalNetworkHint, showsLocalNetworkHint()))
        Q_EMIT showsLocalNetworkHintChanged();
    if (assign(m_shownDisplayAddress, displayAddress()))
        Q_EMIT displayAddressChanged();
    if (assign(m_shownCanRetrySavedServer, canRetrySavedServer()))
        Q_EMIT canRetrySavedServerChanged();
}

// Operations

bool SignInModel::isCurrent(qint64 generation) const
{
    return m_generation == generation;
}

qint64 SignInModel::cancel()
{
    // The generation moves before any task is stopped, so one that resumes during the cancelling
    // already counts as superseded: work started under 4 fails isCurrent(4) once this reads 5.
    m_generation += 1;
    // Taken out first: a cancelled task resumes inside cancel() and may look at its own handle.
    if (auto poll = std::exchange(m_poll, std::nullopt))
        poll->cancel();
    if (auto timer = std::exchange(m_slowTimer, std::nullopt))
        timer->cancel();
    if (auto watch = std::exchange(m_grantWatch, std::nullopt))
        watch->cancel();
    // Only the progress flags are reset here; notice, account and step are left for the caller to
    // clear.
    setBusy(false);
    setSigningIn(false);
    setStillChecking(false);
    return m_generation;
}

void SignInModel::getStarted()
{
    if (m_step != SignInStep::Welcome)
        return;
    // Set before the step, so that a listener to stepChanged already gets true from
    // canGoBackToWelcome().
    m_cameFromWelcome = true;
    setStep(SignInStep::Address);
}

bool SignInModel::backToWelcome()
{
    if (!canGoBackToWelcome())
        return false;
    // The typed address is not cleared, so getStarted() brings the user back to the same text.
    cancel();
    setNotice(std::nullopt);
    m_cameFromWelcome = false;
    setStep(SignInStep::Welcome);
    return true;
}

void SignInModel::showHelp()
{
    switch (m_step) {
    case SignInStep::Welcome:
        setHelp(SignInHelpTopic::whatIsJellyfin);
        return;
    case SignInStep::Address:
        setHelp(SignInHelpTopic::findingAddress);
        return;
    case SignInStep::QuickConnect:
        setHelp(SignInHelpTopic::whatIsQuickConnect);
        return;
    case SignInStep::Password:
        setHelp(SignInHelpTopic::signingIn);
        return;
    }
}

void SignInModel::changeServer()
{
    // Comes first, so that a late result cannot refill the fields cleared below.
    cancel();
    setAccount(nullptr);
    setSavedServer(std::nullopt);
    setFoundURL(std::nullopt);
    setServerName(std::nullopt);
    setFoundServerName(std::nullopt);
    setCode(std::nullopt);
    setNotice(std::nullopt);
    setPasswordNotice(std::nullopt);
    setUsernameMessage(std::nullopt);
    setQuickConnectOff(false);
    setRejectedToken(false);
    m_retryOnActive = false;
    // After a change of server the address step offers no way back to the welcome step. The
    // address text itself is kept for editing.
    m_cameFromWelcome = false;
    setUsername(QString());
    setPassword(QString());
    setStep(SignInStep::Address);
}

void SignInModel::restart(const QString &address)
{
    changeServer();
    setAddress(address);
    // An empty address ends at the welcome step, as in the constructor. Coming from the password
    // step, listeners see two changes: to the address step in changeServer(), then to the welcome
    // step here.
    if (address.isEmpty())
        setStep(SignInStep::Welcome);
    setUsername(QString());
    setPassword(QString());
}

void SignInModel::goBack()
{
    // Both later steps return to the address step and lose the server and the credentials. On the
    // other two steps nothing happens; leaving the address step is backToWelcome()'s work.
    if (m_step == SignInStep::QuickConnect || m_step == SignInStep::Password)
        changeServer();
}

void SignInModel::returnToSavedServer(const QUrl &serverURL,
                                      const std::optional<QString> &serverName,
                                      const QString &userName,
                                      ReturnReason reason)
{
    cancel();
    setAccount(nullptr);
    // With the account cleared and the saved server set, a notice from a failed check is enough
    // for canRetrySavedServer() to offer another try.
    setSavedServer(serverURL);
    setFoundURL(serverURL);
    setAddress(serverURL.toString());
    setServerName(serverName);
    setFoundServerName(std::nullopt);
    setCode(std::nullopt);
    setNotice(std::nullopt);
    setPasswordNotice(std::nullopt);
    setUsernameMessage(std::nullopt);
    setQuickConnectOff(false);
    // The user name is filled in only after a rejected token; for any other reason it is emptied.
    // The password is emptied in both cases.
    setUsername(reason == ReturnReason::rejectedToken ? userName : QString());
    setPassword(QString());
    setRejectedToken(reason == ReturnReason::rejectedToken);
    m_cameFromWelcome = false;
    m_retryOnActive = false;
    // Television goes on with a Quick Connect code, other platforms with the password form.
    setStep(m_platform == ZaveloPlatform::Television ? SignInStep::QuickConnect : SignInStep::Password);
}

Task<> SignInModel::trySavedServer(AccountFactory makeAccount)
{
    return checkSavedServer(std::move(makeAccount), false);
}

Task<> SignInModel::returnToSavedServerAndCheck(const QUrl &serverURL,
                                                const std::optional<QString> &serverName,
                                                const QString &userName,
                                                ReturnReason reason,
                                                AccountFactory makeAccount)
{
    // This is a plain function, not a coroutine, so the reset is complete before the check is
    // started, and the referenced arguments are no longer needed once it returns.
    returnToSavedServer(serverURL, serverName, userName, reason);
    return checkSavedServer(std::move(makeAccount), false);
}

} // namespace zavelo
