#pragma once

#include "app/model/AppModel.h"
#include "platform/DesktopBackgroundTasks.h"
#include "platform/stores/CredentialStore.h"
#include "platform/stores/SecretStore.h"
#include "platform/stores/PreferenceFile.h"
#include "core/async/ManualClock.h"
#include "server/probes/NetworkMonitor.h"
#include "tests/app/model/support/FakeScreenModels.h"
#include "tests/fakeserver/FakeJellyfinServer.h"
#include "tests/support/AwaitTask.h"

#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <memory>

namespace zavelo::test
{

/// The network statuses the application model's status loop hears of; the test sends them.
struct NetworkFeed {
    int monitorsMade = 0;
    AsyncStream<NetworkStatus>::Continuation *paths = nullptr;

    /// False when no loop watches.
    bool send(const NetworkStatus &path);
};

/// A real application model over the fake Jellyfin server, a private folder for the preferences, the pending
/// reports and the downloads, a keyring (in memory, or the test session's Secret Service), a manual clock, desktop
/// background tasks, stand-in screen models, a stand-in network status, headless players and probes that answer at
/// once.
class AppModelFixture
{
public:
    enum class Keyring { memory, secretService };

    /// False when the folder cannot be made or the server cannot listen.
    bool setUp(Keyring keyring = Keyring::memory);
    /// Removes what the test put into the Secret Service.
    ~AppModelFixture();

    /// Loads the credentials and builds the model over `setup()`.
    AppModel &build();
    /// The pieces the model is built on; a test may change them before `build`.
    AppModelSetup setup();

    // State saved before the model is built, as an earlier run left it.
    /// "serverURL" of the fake server, "userName" "ann" and "serverName" as the server names itself.
    void saveAccount();
    /// Adds "ann" (password "secret", with a picture when a tag is given) to the server and stores her token in
    /// the keyring; gives the token.
    QString storeSignedInToken(std::optional<QString> pictureTag = std::nullopt);
    /// Stores a token in the keyring with the device identifier "DEVICE-1", before `build`.
    void storeToken(const QString &token);
    /// What the keyring holds under "token" now (after every write has settled).
    std::optional<QString> keyringToken();
    /// A copy of the item in the download store, with its media file when downloaded, as the engine will load it.
    DownloadRecord addDownload(const Item &item, DownloadState state = DownloadState::downloaded());

    /// A session that the server accepts, as a finished sign-in hands it over.
    Session annSession(const QString &token) const;

    QTemporaryDir folder;
    std::unique_ptr<QNetworkAccessManager> network;
    std::unique_ptr<FakeJellyfinServer> server;
    std::shared_ptr<PreferenceFile> defaults;
    std::shared_ptr<SecretStore> secrets;
    std::shared_ptr<CredentialStore> credentials;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<DesktopBackgroundTasks> backgroundTasks = std::make_shared<DesktopBackgroundTasks>();
    std::shared_ptr<NetworkFeed> paths = std::make_shared<NetworkFeed>();
    FakeScreens screens;
    QStringList preferredLanguages{QStringLiteral("en-US")};
    /// How many players the model's sessions created.
    std::shared_ptr<int> playersMade = std::make_shared<int>(0);
    std::unique_ptr<AppModel> model;

    QString pendingDirectory() const;
    QString downloadsRoot() const;

private:
    QString m_keyringService;
};

/// A movie of the fake catalog's kind, without artwork.
Item movie(const QString &id);
/// An MP4 source with H.264 video and AAC audio, which plays directly.
MediaSource mp4Source(const QString &id);

} // namespace zavelo::test
