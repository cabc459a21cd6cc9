#pragma once

#include "core/async/ManualClock.h"
#include "screens/signin/MemoryLocalNetworkAskedStore.h"
#include "screens/signin/SignInModel.h"
#include "tests/screens/signin/support/AccountScript.h"

#include <QList>
#include <memory>

namespace zavelo::test
{

/// A sign-in model on a manual clock, a fake uptime, the memory store and a scripted server. Members go in reverse
/// order: the model first, then the script answers what still waits, then the clock wakes its last sleepers.
class SignInFixture
{
public:
    struct Options {
        QString address;
        ZaveloPlatform platform = ZaveloPlatform::Desktop;
        std::optional<SignInDevice> device = SignInDevice::desktop;
        bool asked = false;
        bool systemAsksForLocalNetwork = false;
    };

    SignInModel &build(const Options &options);
    SignInModel &build()
    {
        return build(Options{});
    }

    /// Every pause the Quick Connect loop asked for, and every grant wait, in order.
    QList<Duration> pauses;
    QList<QUrl> grantWaits;
    /// Answers the oldest grant wait.
    void answerGrant(bool granted);

    /// Seconds since the system started, as the model reads them.
    std::shared_ptr<double> uptime = std::make_shared<double>(1000);
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<MemoryLocalNetworkAskedStore> localNetwork;
    std::shared_ptr<std::deque<Answer<bool>>> grants = std::make_shared<std::deque<Answer<bool>>>();
    AccountScript script;
    QList<Session> signedIn;
    std::unique_ptr<SignInModel> model;

    ~SignInFixture();
};

Session sessionFor(const QString &userName);

} // namespace zavelo::test
