#pragma once

#include "core/async/ManualClock.h"
#include "core/async/SystemClock.h"
#include "core/contracts/MemoryStores.h"
#include "screens/browse/BrowseModel.h"
#include "screens/browse/ServerReachability.h"
#include "screens/livetv/LiveTVModel.h"
#include "tests/fakeserver/FakeJellyfinServer.h"
#include "tests/support/TestClient.h"

#include <QJsonObject>
#include <QNetworkAccessManager>

#include <functional>
#include <memory>

namespace zavelo::test
{

/// How the guide's moment moves in a live TV test.
enum class GuideTime {
    /// The moment the fixture started, moved by the test (`now`), with the refresh loop's waits on `clock`.
    held,
    /// The wall clock, as the fake server's programmes run, with real waits.
    wall,
};

/// What the live TV and Home view tests stand on: the fake server whose user's views include live TV, the real
/// client, and the browse model with its live TV model reading them, Home's band of live TV on. start() it in a
/// test's init and stop() it in its cleanup.
class LiveTVFixture
{
public:
    std::unique_ptr<QNetworkAccessManager> network;
    std::unique_ptr<FakeJellyfinServer> server;
    TestUser user;
    std::shared_ptr<JellyfinClient> client;
    std::unique_ptr<ServerReachability> reachability;
    std::unique_ptr<BrowseModel> browse;
    /// The guide's moment under `GuideTime::held`.
    Instant now;
    /// The refresh loop's clock under `GuideTime::held`.
    std::shared_ptr<ManualClock> clock;

    /// False when the server cannot listen.
    bool start(std::function<Task<std::optional<QByteArray>>(QUrl)> loadArtwork, GuideTime time)
    {
        network = std::make_unique<QNetworkAccessManager>();
        server = std::make_unique<FakeJellyfinServer>();
        if (!server->listen())
            return false;
        server->catalog().add(QJsonObject{{QStringLiteral("Name"), QStringLiteral("Live TV")},
                                          {QStringLiteral("Id"), QStringLiteral("9d8c7b6a5f4e3d2c1b0a998877665544")},
                                          {QStringLiteral("Type"), QStringLiteral("CollectionFolder")},
                                          {QStringLiteral("CollectionType"), QStringLiteral("livetv")},
                                          {QStringLiteral("IsFolder"), true},
                                          {QStringLiteral("ImageTags"), QJsonObject()}});
        user = signInTestUser(*server);
        now = Instant::fromDateTime(QDateTime::currentDateTimeUtc());
        const std::function<Instant()> guideNow = [this, time] {
            return time == GuideTime::held ? now : Instant::fromDateTime(QDateTime::currentDateTimeUtc());
        };
        client = makeTestClient(server->url(), user.token, *network, guideNow);
        reachability = std::make_unique<ServerReachability>();
        std::shared_ptr<Clock> waits;
        if (time == GuideTime::held) {
            clock = std::make_shared<ManualClock>();
            waits = clock;
        } else {
            waits = std::make_shared<SystemClock>();
        }

        BrowseModelSetup setup;
        setup.library = client;
        setup.libraryVisibility = std::make_shared<MemoryLibraryVisibilityStore>();
        setup.libraryOrder = std::make_shared<MemoryLibraryOrderStore>(std::nullopt, std::nullopt);
        setup.homeSettings = []() -> Task<HomeSettings> {
            co_return HomeSettings{false, true};
        };
        setup.loadArtwork = std::move(loadArtwork);
        setup.reachability = reachability.get();
        setup.liveTV = std::make_unique<LiveTVModel>(
            LiveTVModelSetup{client,
                             std::make_shared<MemoryChannelSortStore>(ChannelSort::guideFirst),
                             guideNow,
                             std::move(waits)});
        browse = std::make_unique<BrowseModel>(std::move(setup));
        return true;
    }

    void stop()
    {
        browse.reset();
        client.reset();
        server.reset();
        reachability.reset();
        network.reset();
        clock.reset();
    }

    LiveTVModel &live() const
    {
        return *browse->liveModel();
    }
};

} // namespace zavelo::test
