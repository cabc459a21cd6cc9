#pragma once

#include "core/Session.h"
#include "core/async/Clock.h"
#include "core/async/Task.h"
#include "core/contracts/AccountService.h"
#include "core/contracts/LocalNetworkAskedStore.h"
#include "screens/ZaveloPlatform.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>

namespace zavelo
{

/// The layout the sign-in texts are worded for: both run on this computer, the television one from across the room.
enum class SignInDevice { desktop, television };
// A namespace of its own, so that QML reads the steps as `SignInStep.Welcome`.
namespace SignInStepNamespace
{
Q_NAMESPACE
QML_NAMED_ELEMENT(SignInStep)
/// The sign-in flow's steps, in their order.
enum class SignInStep { Welcome, Address, QuickConnect, Password };
Q_ENUM_NS(SignInStep)
} // namespace SignInStepNamespace
using SignInStepNamespace::SignInStep;

enum class SignInHelpTopic { findingAddress, whatIsJellyfin, signingIn, whatIsQuickConnect };

/// What the sign-in model is built from.
struct SignInModelSetup {
    QString address;
    ZaveloPlatform platform = ZaveloPlatform::Desktop;
    /// Absent: `desktop` on the desktop platform, `television` on the television one.
    std::optional<SignInDevice> device;
    Duration quickConnectPollInterval = Duration::seconds(2);
    /// Sleeps for the duration; false when cancelled.
    std::function<Task<bool>(Duration)> pause;
    std::shared_ptr<Clock> clock;
    /// Seconds since the system started.
    std::function<double()> uptime;
    std::shared_ptr<LocalNetworkAskedStore> localNetworkAsked;
    /// True once the server's address can be reached on the local network.
    std::function<Task<bool>(QUrl)> awaitLocalNetworkGrant;
    /// Whether the system itself asks the user before the application may use the local network. Linux never
    /// does, so no hint may promise that question there.
    bool systemAsksForLocalNetwork = false;
};

/// The sign-in flow as the application model drives it: it hears of a signed-in session and sends the flow back to
/// the saved server after a sign-out or a rejected token.
class AbstractSignInModel : public QObject
{
    Q_OBJECT

public:
    enum class ReturnReason { signOut, rejectedToken };
    /// A fresh account service for a server address.
    using AccountFactory = std::function<std::shared_ptr<AccountService>(QUrl)>;

    using QObject::QObject;
    ~AbstractSignInModel() override;

    virtual SignInStep step() const = 0;
    virtual std::optional<SignInHelpTopic> help() const = 0;

    /// Starts the flow over on `address`: the welcome step when it is empty; user name and password cleared.
    virtual void restart(const QString &address) = 0;
    /// From the Quick Connect or password step back to changing the server; other steps stay.
    virtual void goBack() = 0;
    /// Shows the saved server again; the user name is kept only after a rejected token.
    virtual void returnToSavedServer(const QUrl &serverURL,
                                     const std::optional<QString> &serverName,
                                     const QString &userName,
                                     ReturnReason reason) = 0;
    /// Checks the saved server again with a fresh account service.
    virtual Task<> trySavedServer(AccountFactory makeAccount) = 0;

Q_SIGNALS:
    void stepChanged();
    void helpChanged();
    /// A sign-in succeeded; a slot may replace this model.
    void signedIn(const zavelo::Session &session);
};

} // namespace zavelo
