/*
 * Builds a sign-in model from parts the test controls, so that time, server answers and
 * local-network grants move only when told to. Pauses and grant waits are noted as the model asks
 * for them, and announced sessions are collected.
 */
#include "tests/screens/signin/support/SignInFixture.h"

namespace zavelo::test
{

namespace
{

Task<bool> awaitGrant(Answer<bool> answer)
{
    const bool granted = co_await answer;
    co_return granted;
}

} // namespace

SignInModel &SignInFixture::build(const Options &options)
{
    localNetwork = std::make_shared<MemoryLocalNetworkAskedStore>(options.asked);
    SignInModelSetup setup;
    setup.address = options.address;
    setup.platform = options.platform;
    setup.device = options.device;
    setup.quickConnectPollInterval = Duration::seconds(2);
    setup.pause = [this](Duration duration) {
        pauses.append(duration);
        return clock->sleep(duration);
    };
    setup.clock = clock;
    // Shares the counter, so a test that changes *uptime changes what the model reads next.
    setup.uptime = [seconds = uptime] {
        return *seconds;
    };
    setup.localNetworkAsked = localNetwork;
    setup.awaitLocalNetworkGrant = [this](QUrl url) {
        grantWaits.append(url);
        Answer<bool> answer;
        grants->push_back(answer);
        return awaitGrant(answer);
    };
    setup.systemAsksForLocalNetwork = options.systemAsksForLocalNetwork;
    model = std::make_unique<SignInModel>(std::move(setup));
    QObject::connect(model.get(), &SignInModel::signedIn, [this](const Session &session) {
        signedIn.append(session);
    });
    return *model;
}

void SignInFixture::answerGrant(bool granted)
{
    // At least one grant must be waiting. It leaves the queue first, since give() may run code
    // that adds another.
    const auto answer = grants->front();
    grants->pop_front();
    answer.give(granted);
}

SignInFixture::~SignInFixture()
{
    // The model goes before the leftover waits are answered with false, which lets their
    // coroutines finish.
    model.reset();
    while (!grants->empty())
        answerGrant(false);
}

Session sessionFor(const QString &userName)
{
    Session session;
    session.accessToken = QStringLiteral("token-") + userName;
    session.userName = userName;
    session.serverName = QStringLiteral("Den");
    return session;
}

} // namespace zavelo::test
