#pragma once

#include "core/async/ManualClock.h"
#include "screens/signin/SignInModel.h"
#include "screens/signin/SignInScreenController.h"
#include "tests/fakeserver/FakeJellyfinServer.h"
#include "tests/support/ViewHarness.h"

#include <QNetworkAccessManager>
#include <QTest>
#include <memory>

namespace zavelo::test
{

/// The sign-in screen in a window over the real model and controller, whose server clients talk to a fake
/// Jellyfin server on the loopback interface (user "ann", password "secret", server "Den"), or whatever clients
/// the test makes. The clock is manual: focus delays and the still-checking timer wait for the test.
class SignInScreenFixture
{
public:
    struct Options {
        QString address;
        QSize windowSize{1024, 768};
        /// The television family builds the model for its platform, with the device it defaults to, and shows
        /// the screen under the television preset.
        ZaveloPlatform platform = ZaveloPlatform::Desktop;
        /// The server clients the screen makes; empty: clients of the fake server's address.
        AbstractSignInModel::AccountFactory makeAccount;
    };

    SignInScreenFixture();
    ~SignInScreenFixture();

    /// Builds the model and controller and shows the screen; false (with the warnings printed) when it fails.
    bool show(const Options &options);
    bool show()
    {
        return show(Options{});
    }

    /// The model and the view as they are.
    SignInModel &model();
    SignInScreenController &controller();
    ViewHarness &view();
    QQuickItem *find(const char *objectName) const;

    /// The item's active focus, or that of the control inside it.
    bool hasFocus(const char *objectName) const;
    /// Clicks a field and types the text into it.
    void type(const char *field, const QString &text);
    /// Lets the controller's focus delay pass (the desktop family's, or the television's).
    void passFocusDelay();
    /// The text a label-like item shows.
    QString textOf(const char *objectName) const;
    /// Brings the screen to the password step of the fake server with no user name; the options' address is the
    /// server's.
    bool reachPasswordStep(Options options);
    bool reachPasswordStep()
    {
        return reachPasswordStep(Options{});
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    FakeJellyfinServer server;
    /// What the server clients' probes answer: the device is offline, the local network is denied.
    bool offline = false;
    bool localNetworkDenied = false;
    QList<Session> signedIn;

private:
    QNetworkAccessManager m_network;
    std::unique_ptr<SignInModel> m_model;
    std::unique_ptr<SignInScreenController> m_controller;
    std::unique_ptr<ViewHarness> m_view;
    ZaveloPlatform m_platform = ZaveloPlatform::Desktop;
};

} // namespace zavelo::test
