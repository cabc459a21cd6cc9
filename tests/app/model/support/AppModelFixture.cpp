#include "tests/app/model/support/AppModelFixture.h"

#include "downloads/DownloadIndex.h"
#include "downloads/Downloader.h"
#include "platform/stores/SecretServiceStore.h"
#include "playback/MpvPlayer.h"
#include "playback/MpvPlayerEngine.h"
#include "server/probes/ProbeConnection.h"
#include "tests/platform/support/FakeSecretStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QUuid>

namespace zavelo::test
{

namespace
{

// Passes on what a test sends through the NetworkFeed. While it lives, the feed points at its
// stream, so NetworkFeed::send() reaches the monitor made last.
class FedNetworkMonitor final : public NetworkMonitor
{
public:
    explicit FedNetworkMonitor(std::shared_ptr<NetworkFeed> feed)
        : m_feed(std::move(feed))
    {
        // Counts every monitor ever made and never goes down, so a test can tell whether a new one
        // was created.
        m_feed->monitorsMade += 1;
        m_feed->paths = &m_paths;
    }
    ~FedNetworkMonitor() override
    {
        // A newer monitor may have registered already. With A made, then B, then A destroyed, the
        // feed must keep pointing at B, so only the registered monitor clears it.
        if (m_feed->paths == &m_paths)
            m_feed->paths = nullptr;
    }

    AsyncStream<NetworkStatus> statuses() override
    {
        return m_paths.stream();
    }

private:
    // Shared ownership keeps the feed alive for the destructor, which still reads it.
    std::shared_ptr<NetworkFeed> m_feed;
    AsyncStream<NetworkStatus>::Continuation m_paths;
};

/// A host that accepts the connection at once: the local network is never in the way.
class ReachableConnection final : public ProbeConnection
{
public:
    void start(StateHandler onState) override
    {
        // The handler runs inside start(), before it returns, so a caller must have its state
        // ready before it calls.
        onState({ConnectionState::Kind::ready, std::nullopt, false});
    }
    void cancel() override
    {
    }
};

/// The device is always online.
class OnlineNetworkMonitor final : public NetworkMonitor
{
public:
    OnlineNetworkMonitor()
    {
        // The one status is sent at construction, before anyone can ask for the stream, and no
        // other follows.
        m_paths.yield(NetworkStatus{.reachable = true, .overEthernet = true});
    }

    AsyncStream<NetworkStatus> statuses() override
    {
        return m_paths.stream();
    }

private:
    AsyncStream<NetworkStatus>::Continuation m_paths;
};

// Reports success without touching a sound device, so tests do not depend on the machine having
// one.
class SilentAudio final : public AudioSessionControl
{
public:
    bool activate() override
    {
        return true;
    }
    void deactivate() override
    {
    }
};

} // namespace

bool NetworkFeed::send(const NetworkStatus &path)
{
    // False tells the test that no monitor is alive to receive the status, instead of losing it
    // silently.
    if (!paths)
        return false;
    paths->yield(path);
    return true;
}

bool AppModelFixture::setUp(Keyring keyring)
{
    // On any false return the members assigned further down stay unset, so a test must not go on
    // to build().
    if (!folder.isValid())
        return false;
    network = std::make_unique<QNetworkAccessManager>();
    server = std::make_unique<FakeJellyfinServer>();
    // The server listens before anything asks for its address, which saveAccount() stores in the
    // preferences.
    if (!server->listen())
        return false;
    defaults = std::make_shared<PreferenceFile>(folder.filePath(QStringLiteral("defaults.json")));
    if (keyring == Keyring::secretService) {
        // A service of this test alone: tests running side by side share the session's keyring.
        m_keyringService =
            QStringLiteral("dev.brellum.zavelo.test-%1").arg(QUuid::createUuid().toString(QUuid::WithoutBraces));
        secrets = std::make_shared<SecretServiceStore>(m_keyringService);
    } else {
        // m_keyringService stays empty on this path, which tells the destructor there is no real
        // keyring to clear.
        secrets = std::make_shared<FakeSecretStore>();
    }
    // Both work on the same store, so what storeToken() writes through secrets is what the
    // credential store loads.
    credentials = std::make_shared<CredentialStore>(secrets);
    return true;
}

AppModelFixture::~AppModelFixture()
{
    // As the program ends: what a test left under way, a sign-in's flush still reading its store among it, ends
    // before the model goes, not in a later test's event loop or never.
    if (model)
        model->abortRequests();
    // The model goes before the entries are removed, so it cannot use the keyring while it is
    // being cleared.
    model.reset();
    // Entries in the session's keyring would outlive the process. The two keys are the ones
    // storeToken() writes.
    if (!m_keyringService.isEmpty()) {
        (void)finishes(secrets->remove(CredentialStore::tokenKey));
        (void)finishes(secrets->remove(CredentialStore::deviceIDKey));
    }
}

QString AppModelFixture::pendingDirectory() const
{
    return folder.filePath(QStringLiteral("support"));
}

// setup() and addDownload() both take the folder from here, so the model looks where the test's
// records were written.
QString AppModelFixture::downloadsRoot() const
{
    return folder.filePath(QStringLiteral("Downloads"));
}

AppModelSetup AppModelFixture::setup()
{
    AppModelSetup setup;
    setup.screens = screens.factory();
    setup.defaults = defaults;
    setup.clock = clock;
    setup.network = network.get();
    setup.backgroundTasks = backgroundTasks;
    setup.audioControl = [] {
        return std::unique_ptr<AudioSessionControl>(std::make_unique<SilentAudio>());
    };
    // The factories capture copies and not the fixture. Both add to the same counter, so
    // playersMade covers ordinary and live players together.
    const auto engineClock = clock;
    const auto made = playersMade;
    setup.makePlayer = [engineClock, made](const PlayerRequest &request) -> std::unique_ptr<PlayerEngine> {
        *made += 1;
        return std::make_unique<MpvPlayerEngine>(request,
                                                 std::make_shared<MpvPlayer>(MpvPlayer::Output::headless),
                                                 engineClock);
    };
    setup.makeLivePlayer = [engineClock, made](const PlayerRequest &request,
                                               std::shared_ptr<MpvPlayer> player) -> std::unique_ptr<PlayerEngine> {
        *made += 1;
        // A player handed in is reused and counts as made all the same; only without one is a new
        // headless player created.
        if (!player)
            player = std::make_shared<MpvPlayer>(MpvPlayer::Output::headless);
        return std::make_unique<MpvPlayerEngine>(request, std::move(player), engineClock);
    };
    setup.pendingDirectory = pendingDirectory();
    setup.downloadsRoot = downloadsRoot();
    const auto feed = paths;
    setup.networkMonitor = [feed] {
        return std::unique_ptr<NetworkMonitor>(std::make_unique<FedNetworkMonitor>(feed));
    };
    // A pointer and not a copy: a change to the list after build() shows at the next call. It
    // stays valid because the destructor ends the model before the members go.
    const auto languages = &preferredLanguages;
    setup.preferredLanguages = [languages] {
        return *languages;
    };
    // The uptime stands still at 1000, so no time passes by this measure during a test.
    setup.uptime = [] {
        return 1000.0;
    };
    setup.probeConnector = [](const QString &, quint16) {
        return std::unique_ptr<ProbeConnection>(std::make_unique<ReachableConnection>());
    };
    // Kept apart from the feed: sending an offline status there does not change what this monitor
    // reports.
    setup.reachabilityMonitor = [] {
        return std::unique_ptr<NetworkMonitor>(std::make_unique<OnlineNetworkMonitor>());
    };
    setup.deviceName = QStringLiteral("test-desk");
    // The tests share one session bus, where the media controls' service of one would take the name another test
    // expects: the model's stays off the bus and is read directly.
    setup.mediaControlsBus = QDBusConnection(QStringLiteral("zavelo-no-bus"));
    return setup;
}

AppModel &AppModelFixture::build()
{
    // An empty result means that no answer came. The method returns a reference and has no way to
    // report that, so it ends the process.
    const auto loaded = awaitTask(LoadedCredentials::load(credentials));
    if (!loaded)
        qFatal("The keyring never answered the credential store's load");
    // On a second build() the new model is made before the assignment destroys the old one, so for
    // a moment both exist.
    model = std::make_unique<AppModel>(*loaded, setup());
    // The engine settles its records at start; a model dropped before that would leave the settling behind.
    if (const auto *engine = dynamic_cast<Downloader *>(model->downloadService()))
        (void)finishes(engine->reconciled());
    // The fixture keeps ownership, so the reference holds until the next build() or the fixture's
    // end.
    return *model;
}

// Writes preferences only. The token lives in the keyring and comes from storeSignedInToken().
void AppModelFixture::saveAccount()
{
    defaults->set(QStringLiteral("serverURL"), server->url().toString());
    defaults->set(QStringLiteral("userName"), QStringLiteral("ann"));
    defaults->set(QStringLiteral("serverName"), QStringLiteral("Zavelo Test Server"));
}

QString AppModelFixture::storeSignedInToken(std::optional<QString> pictureTag)
{
    // The user is added first, as the token is then issued by that name.
    server->addUser({QStringLiteral("ann"), QStringLiteral("secret"), QString(), std::move(pictureTag)});
    const auto token = server->issueToken(QStringLiteral("ann"));
    storeToken(token);
    return token;
}

void AppModelFixture::storeToken(const QString &token)
{
    // A token belongs to the device identifier it was issued for: without one the token would be dropped as stale.
    (void)finishes(secrets->write(CredentialStore::deviceIDKey, QStringLiteral("DEVICE-1")));
    (void)finishes(secrets->write(CredentialStore::tokenKey, token));
}

// Waits for the credential store to settle, then reads the keyring beneath it, so the answer is
// what was really stored.
std::optional<QString> AppModelFixture::keyringToken()
{
    (void)finishes(credentials->settled());
    const auto item = awaitTask(secrets->read(CredentialStore::tokenKey));
    // No answer, a missing entry and a failed read all give the same empty result.
    if (!item || item->status != SecretStore::Status::success)
        return std::nullopt;
    return QString::fromUtf8(item->data);
}

// Writes the record to disk through an index of its own. Nothing here tells a model that is
// already built.
DownloadRecord AppModelFixture::addDownload(const Item &item, DownloadState state)
{
    DownloadIndex index(downloadsRoot());
    (void)index.prepareRoot();
    (void)index.createItemFolder(item.id);
    DownloadRecord record;
    record.item = item;
    // The source's identifier follows from the item's: item "a" gets "a-source".
    record.source = mp4Source(item.id + QStringLiteral("-source"));
    record.libraryID = QStringLiteral("lib-movies");
    record.libraryName = QStringLiteral("Movies");
    record.fileName = QStringLiteral("media.mp4");
    record.state = state;
    record.transferStarted = true;
    // Only a finished download gets a media file. The text "media" is 5 bytes long, which is the
    // size recorded below.
    if (state.kind == DownloadState::Kind::downloaded) {
        QFile media(*index.itemFile(item.id, record.fileName));
        if (media.open(QIODevice::WriteOnly))
            media.write("media");
        record.byteSize = 5;
    }
    // Loads and appends, so records from earlier calls stay. The same item added twice gives two
    // records.
    auto records = index.load();
    records.append(record);
    (void)index.save(records);
    return record;
}

// Uses the same user and server names as saveAccount(), so both describe one account; keep them in
// step.
Session AppModelFixture::annSession(const QString &token) const
{
    Session session;
    session.accessToken = token;
    session.userName = QStringLiteral("ann");
    session.serverName = QStringLiteral("Zavelo Test Server");
    return session;
}

// Every movie made here has the same name, so only the identifier tells two of them apart.
Item movie(const QString &id)
{
    Item item;
    item.id = id;
    item.kind = ItemKind::movie;
    item.name = QStringLiteral("Test Pattern");
    return item;
}

MediaSource mp4Source(const QString &id)
{
    MediaSource source;
    source.id = id;
    source.container = Container::mp4();
    source.videoCodec = VideoCodec::h264();
    source.audioCodecs = {AudioCodec::aac()};
    return source;
}

} // namespace zavelo::test
