#pragma once

#include "core/Result.h"
#include "screens/signin/AbstractSignInModel.h"
#include "screens/signin/SignInNotice.h"

#include <QPointer>
#include <QQmlEngine>
#include <QString>
#include <QUrl>
#include <optional>

namespace zavelo
{

/// The sign-in flow: from the welcome step through the server address and its check to a Quick Connect code or a
/// user name and password, ending with the server's session handed to `onSignedIn`.
///
/// Every operation that starts work first calls cancel(), which advances the generation; a result that comes back
/// after the generation moved on (an address edit, a reset, a newer check) changes nothing.
class SignInModel final : public AbstractSignInModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the application model")
    Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY addressChanged)
    Q_PROPERTY(QString username READ username WRITE setUsername NOTIFY usernameChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(bool signingIn READ signingIn NOTIFY signingInChanged)
    Q_PROPERTY(bool stillChecking READ stillChecking NOTIFY stillCheckingChanged)
    Q_PROPERTY(bool quickConnectOff READ quickConnectOff NOTIFY quickConnectOffChanged)
    Q_PROPERTY(bool rejectedToken READ rejectedToken NOTIFY rejectedTokenChanged)
    Q_PROPERTY(bool showsLocalNetworkHint READ showsLocalNetworkHint NOTIFY showsLocalNetworkHintChanged)
    Q_PROPERTY(bool canRetrySavedServer READ canRetrySavedServer NOTIFY canRetrySavedServerChanged)

public:
    /// How long a typed-address check runs before the step says it is still checking.
    static constexpr Duration slowNoticeDelay = Duration::seconds(8);

    explicit SignInModel(SignInModelSetup setup, QObject *parent = nullptr);
    ~SignInModel() override;

    SignInStep step() const override;
    std::optional<SignInHelpTopic> help() const override;
    void setHelp(std::optional<SignInHelpTopic> help);
    QString address() const;
    /// While on the address step a different text abandons the running check and forgets the found server.
    void setAddress(const QString &address);
    std::optional<QString> serverName() const;
    std::optional<QString> foundServerName() const;
    std::optional<QString> code() const;
    QString username() const;
    void setUsername(const QString &username);
    QString password() const;
    void setPassword(const QString &password);
    std::optional<SignInNotice> notice() const;
    std::optional<SignInNotice> passwordNotice() const;
    std::optional<QString> usernameMessage() const;
    void setUsernameMessage(const std::optional<QString> &message);
    bool busy() const;
    bool signingIn() const;
    bool stillChecking() const;
    bool quickConnectOff() const;
    bool rejectedToken() const;
    SignInDevice device() const;
    ZaveloPlatform platform() const;

    /// Whether the address step promises the system's local-network question for the typed address.
    bool showsLocalNetworkHint() const;
    /// The server in use as "host:port/path", an IPv6 host in brackets; absent without a server or a host.
    std::optional<QString> displayAddress() const;
    /// The saved server did not answer: the password step offers to try it again.
    bool canRetrySavedServer() const;
    bool canGoBackToWelcome() const;

    void restart(const QString &address) override;
    void goBack() override;
    void returnToSavedServer(const QUrl &serverURL,
                             const std::optional<QString> &serverName,
                             const QString &userName,
                             ReturnReason reason) override;
    Task<> trySavedServer(AccountFactory makeAccount) override;
    Task<> returnToSavedServerAndCheck(const QUrl &serverURL,
                                       const std::optional<QString> &serverName,
                                       const QString &userName,
                                       ReturnReason reason,
                                       AccountFactory makeAccount);

    /// Stops every running task and answers the new generation.
    qint64 cancel();
    void getStarted();
    /// From the address step back to the welcome step it came from; false when that does not apply.
    bool backToWelcome();
    /// Shows the help topic of the current step.
    void showHelp();
    void changeServer();

    // The server check.
    Task<> submitAddress(AccountFactory makeAccount);
    Task<> checkSavedServer(AccountFactory makeAccount, bool automatic);
    void cancelCheck();
    /// The notice's settings action was used: check again when the application is next active.
    void noteOpenSettings();
    /// The application became active (not its first state).
    Task<> sceneBecameActive();

    // Signing in.
    Task<> useQuickConnect();
    void usePassword();
    Task<> submitPassword();

Q_SIGNALS:
    void addressChanged();
    void serverNameChanged();
    void foundServerNameChanged();
    void codeChanged();
    void usernameChanged();
    void passwordChanged();
    void noticeChanged();
    void passwordNoticeChanged();
    void usernameMessageChanged();
    void busyChanged();
    void signingInChanged();
    void stillCheckingChanged();
    void quickConnectOffChanged();
    void rejectedTokenChanged();
    void showsLocalNetworkHintChanged();
    void displayAddressChanged();
    void canRetrySavedServerChanged();

private:
    enum class Attempt { address, saved };
    struct Found {
        std::shared_ptr<AccountService> service;
        QString name;
        QUrl url;
    };
    /// Absent: the check was superseded.
    using Outcome = std::optional<Result<Found, ServerCheckFailure>>;
    /// What a check notes before it starts, for its local-network follow-up.
    struct CheckContext {
        bool typed = true;
        bool local = false;
        bool askedBefore = false;
        QUrl grantURL;
    };

    void setStep(SignInStep step);
    void setServerName(const std::optional<QString> &name);
    void setFoundServerName(const std::optional<QString> &name);
    void setCode(const std::optional<QString> &code);
    void setNotice(const std::optional<SignInNotice> &notice);
    void setPasswordNotice(const std::optional<SignInNotice> &notice);
    void setBusy(bool busy);
    void setSigningIn(bool signingIn);
    void setStillChecking(bool stillChecking);
    void setQuickConnectOff(bool off);
    void setRejectedToken(bool rejected);
    void setAccount(std::shared_ptr<AccountService> account);
    void setSavedServer(const std::optional<QUrl> &url);
    void setFoundURL(const std::optional<QUrl> &url);
    /// Notifies the computed properties whose value moved.
    void refreshDerived();
    bool isLocal(const QUrl &url) const;
    /// The URLs to check for the typed address, best first; none when the text names no server address.
    QList<QUrl> serverCandidates() const;
    bool isCurrent(qint64 generation) const;

    Task<> checkAddress();
    Task<> retryCheck();
    void startSlowTimer(qint64 generation);
    SignInNotice failureNotice(ServerCheckFailure failure, bool typed) const;
    SignInNotice errorNotice(const ZaveloError &error) const;
    void quickConnectFailed(const ZaveloError &error, qint64 generation);
    void startPolling(std::shared_ptr<AccountService> service, qint64 generation);

    static Task<> runCheck(QPointer<SignInModel> model,
                           QList<QUrl> candidates,
                           AccountFactory makeAccount,
                           qint64 generation,
                           CheckContext context);
    static Task<Outcome>
    discover(QPointer<SignInModel> model, QList<QUrl> candidates, AccountFactory makeAccount, qint64 generation);
    static Task<> useFound(QPointer<SignInModel> model, Found found, qint64 generation);
    static Task<> slowTimer(QPointer<SignInModel> model, std::shared_ptr<Clock> clock, qint64 generation);
    static Task<> watchLocalNetworkGrant(QPointer<SignInModel> model,
                                         std::function<Task<bool>(QUrl)> awaitGrant,
                                         QUrl url,
                                         qint64 generation);
    static Task<>
    startQuickConnect(QPointer<SignInModel> model, std::shared_ptr<AccountService> service, qint64 generation);
    static Task<> pollLoop(QPointer<SignInModel> model,
                           std::shared_ptr<AccountService> service,
                           qint64 generation,
                           Duration interval,
                           std::function<Task<bool>(Duration)> pause);
    static Task<> runSignIn(QPointer<SignInModel> model,
                            std::shared_ptr<AccountService> account,
                            QString username,
                            QString password,
                            qint64 generation);

    const SignInDevice m_device;
    const ZaveloPlatform m_platform;
    const Duration m_pollInterval;
    const std::function<Task<bool>(Duration)> m_pause;
    const std::shared_ptr<Clock> m_clock;
    const std::function<double()> m_uptime;
    const std::shared_ptr<LocalNetworkAskedStore> m_localNetwork;
    const std::function<Task<bool>(QUrl)> m_awaitLocalNetworkGrant;
    const bool m_systemAsksForLocalNetwork;

    QString m_address;
    std::optional<QString> m_serverName;
    std::optional<QString> m_foundServerName;
    std::optional<QString> m_code;
    QString m_username;
    QString m_password;
    std::optional<SignInNotice> m_notice;
    std::optional<SignInNotice> m_passwordNotice;
    std::optional<QString> m_usernameMessage;
    bool m_busy = false;
    bool m_signingIn = false;
    bool m_stillChecking = false;
    SignInStep m_step;
    bool m_quickConnectOff = false;
    bool m_rejectedToken = false;
    std::optional<SignInHelpTopic> m_help;
    std::shared_ptr<AccountService> m_account;
    std::optional<Task<>> m_poll;
    std::optional<Task<>> m_slowTimer;
    qint64 m_generation = 0;
    std::optional<QUrl> m_savedServer;
    std::optional<QUrl> m_foundURL;
    AccountFactory m_makeAccount;
    Attempt m_attempt = Attempt::address;
    bool m_retryOnActive = false;
    bool m_cameFromWelcome = false;
    bool m_activeSeenDuringCheck = false;
    bool m_autoRetried = false;
    std::optional<Task<>> m_grantWatch;

    // The computed properties as last notified.
    bool m_shownLocalNetworkHint = false;
    std::optional<QString> m_shownDisplayAddress;
    bool m_shownCanRetrySavedServer = false;
};

} // namespace zavelo
