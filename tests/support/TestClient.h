#pragma once

#include "server/JellyfinClient.h"
#include "server/transport/DefaultLoader.h"
#include "tests/fakeserver/FakeJellyfinServer.h"

#include <QNetworkAccessManager>
#include <memory>
#include <optional>

namespace zavelo
{

/// The user the client tests sign in as: "ann" with the password "secret".
struct TestUser {
    QString id;
    QString token;
};

/// Adds the test user to the fake server and issues a token for her.
inline TestUser signInTestUser(FakeJellyfinServer &server)
{
    TestUser user;
    user.id = server.addUser({QStringLiteral("ann"), QStringLiteral("secret"), QString(), std::nullopt});
    user.token = server.issueToken(QStringLiteral("ann"));
    return user;
}

/// A clock that never moves from the zero instant, so that nothing a client sends depends on when the test runs.
inline Instant zeroClock()
{
    return Instant{};
}

/// The answer of both device probes: the local network is allowed and the device is online.
inline Task<bool> answerFalse()
{
    co_return false;
}

/// A client of `url` as the tests use it: device "device-1" named "test-desk", version "0.1.0", probes that never
/// hold a request back, and the zero clock unless another is given.
inline std::unique_ptr<JellyfinClient>
makeTestClient(QUrl url, std::optional<QString> token, Loader loader, JellyfinClient::Now now = zeroClock)
{
    return std::make_unique<JellyfinClient>(
        std::move(url),
        std::move(token),
        QStringLiteral("device-1"),
        QStringLiteral("test-desk"),
        QStringLiteral("0.1.0"),
        std::move(now),
        [](QUrl, double) {
            return answerFalse();
        },
        [](double) {
            return answerFalse();
        },
        std::move(loader));
}

/// The same client over real HTTP through `network`, which must outlive it.
inline std::unique_ptr<JellyfinClient> makeTestClient(QUrl url,
                                                      std::optional<QString> token,
                                                      QNetworkAccessManager &network,
                                                      JellyfinClient::Now now = zeroClock)
{
    return makeTestClient(std::move(url), std::move(token), defaultLoader(network), std::move(now));
}

} // namespace zavelo
