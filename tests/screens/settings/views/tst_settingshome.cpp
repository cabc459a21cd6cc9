// The settings screen's Home switches in a real window, wired as the application wires them: the settings model
// tells the browse model of the change, whose Home reads the stored settings again from the fake server's
// libraries. Turning "Hide Up Next" on stores it and takes the shelf off Home; turning it off brings it back.

#include "core/contracts/MemoryStores.h"
#include "platform/stores/FileLibraryStores.h"
#include "platform/stores/PreferenceFile.h"
#include "screens/browse/BrowseModel.h"
#include "screens/browse/ServerReachability.h"
#include "screens/home/HomeModel.h"
#include "screens/settings/SettingsModel.h"
#include "tests/fakeserver/FakeCatalog.h"
#include "tests/fakeserver/FakeJellyfinServer.h"
#include "tests/screens/settings/support/RecordingSettingsStore.h"
#include "tests/support/AwaitTask.h"
#include "tests/support/TestClient.h"
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"

#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTest>

namespace tst_settingshome
{

using namespace zavelo;
using namespace zavelo::test;
using namespace Qt::StringLiterals;

namespace
{

const QByteArray screenQml = R"(
import QtQuick
import Zavelo.Screens.Settings

SettingsScreen {
    objectName: "screen"
}
)";

// Gives the browse model the Home settings once they are loaded. The settings model may go while
// this coroutine is suspended, so the guarded pointer is tested again after the `co_await`; in
// both cases a missing model gives default settings. The pointer is taken by value, which keeps it
// valid in the coroutine's frame.
Task<HomeSettings> storedHome(QPointer<SettingsModel> settings)
{
    if (!settings)
        co_return HomeSettings{};
    co_await settings->loadIfNeeded();
    co_return settings ? settings->home() : HomeSettings{};
}

/// Up Next and Today's Picks shown, with the rest of the settings the model's own.
RecordingSettingsStore everythingOnHome()
{
    return RecordingSettingsStore(PlaybackSettings{LanguageChoice::device(),
                                                   SubtitleMode::automatic,
                                                   LanguageChoice::device(),
                                                   true,
                                                   false,
                                                   SegmentSkipMode::showButton},
                                  DownloadSettings{false},
                                  HomeSettings{true, true});
}

struct Fixture {
    // Builds the whole chain: server, signed-in user, client, browse model, and the connection
    // from settings to browse. The catalogue is altered before anything is read from it, so the
    // first refresh already sees the episode as up next.
    Fixture()
        : store(std::make_shared<RecordingSettingsStore>(everythingOnHome()))
        , settings(store, [] {
            return QList<LanguageCode>();
        })
    {
        if (!server.listen())
            qFatal("the fake server does not listen");
        // The episode after the watched one is not started, so it is up next rather than resumed.
        QJsonObject next = *server.catalog().item(catalogid::s1e2);
        // Qt's JSON objects are values, so the nested object is copied out, changed, put back into
        // the episode, and the episode put back into the catalogue. Leaving out either step would
        // leave the server with the old position.
        QJsonObject data = next.value(u"UserData"_s).toObject();
        data.insert(u"PlaybackPositionTicks"_s, 0);
        next.insert(u"UserData"_s, data);
        server.catalog().add(next);
        user = signInTestUser(server);
        client = makeTestClient(server.url(), user.token, network);
        BrowseModelSetup setup;
        setup.library = client;
        setup.libraryPreferences = std::make_shared<FileLibraryPreferenceStore>(
            std::make_shared<PreferenceFile>(folder.filePath(u"defaults.json"_s)));
        setup.libraryVisibility = std::make_shared<MemoryLibraryVisibilityStore>();
        setup.libraryOrder = std::make_shared<MemoryLibraryOrderStore>(std::nullopt, std::nullopt);
        // A guarded pointer rather than a raw one, since the browse model may call this at any
        // time in its life.
        setup.homeSettings = [model = QPointer(&settings)] {
            return storedHome(model);
        };
        // Artwork is answered with nothing, which keeps image loading out of the test.
        setup.loadArtwork = [](QUrl) -> Task<std::optional<QByteArray>> {
            co_return std::nullopt;
        };
        setup.reachability = &reachability;
        browse = std::make_unique<BrowseModel>(std::move(setup));
        browse->setSettings(&settings);
        QObject::connect(&settings,
                         &SettingsModel::groupChanged,
                         browse.get(),
                         [model = browse.get()](SettingsChange change) {
                             // A signal handler cannot wait for the returned task, so its result
                             // is dropped and Home catches up later. That is why the test polls
                             // the shelves after a switch. The browse model is also the
                             // connection's context object, so the raw pointer is not used after
                             // the model is gone.
                             std::ignore = model->settingsChanged(change);
                         });
    }
    ~Fixture()
    {
        // Waits until the server has gone 150 ms without a new request, so none is in flight when
        // the objects go. Starting at -1 forces at least one wait. With 12 requests at first and
        // 14 after the wait, the loop goes round again and ends when the count is still 14.
        for (qsizetype seen = -1; seen != server.requests().size();) {
            seen = server.requests().size();
            QTest::qWait(150);
        }
        // The browse model is released before the client it reads through, and both while the
        // server and the network manager still exist.
        browse.reset();
        client.reset();
    }

    // Looks for the shelf by its id, so neither its title nor its place on Home matters.
    bool showsUpNext() const
    {
        const auto &shelves = browse->homeModel()->shelves();
        return std::any_of(shelves.begin(), shelves.end(), [](const HomeShelf &shelf) {
            return shelf.id == u"nextUp"_s;
        });
    }

    // Lists what Home does show, for the message when the awaited shelf does not come.
    QStringList shelfIDs() const
    {
        QStringList ids;
        for (const auto &shelf : browse->homeModel()->shelves())
            ids.append(shelf.id);
        return ids;
    }

    // Declared first and so destroyed last: the client works through the network manager and talks
    // to the server.
    QNetworkAccessManager network;
    FakeJellyfinServer server;
    TestUser user;
    std::shared_ptr<JellyfinClient> client;
    QTemporaryDir folder;
    ServerReachability reachability;
    std::shared_ptr<RecordingSettingsStore> store;
    SettingsModel settings;
    std::unique_ptr<BrowseModel> browse;
};

} // namespace

class SettingsHomeViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hideUpNextTakesTheShelfOffHomeAndBack()
    {
        Fixture f;
        // Home has to hold the shelf before the switch is touched, otherwise its later absence
        // would prove nothing.
        QVERIFY(finishes(f.browse->refresh(false, false)));
        QTRY_VERIFY2_WITH_TIMEOUT(f.showsUpNext(), qPrintable(f.shelfIDs().join(u' ')), 10000);
        ViewHarness view(QSize(720, 1000));
        QVERIFY(view.load(
            screenQml,
            {{u"settings"_s, QVariant::fromValue(&f.settings)}, {u"browse"_s, QVariant::fromValue(f.browse.get())}}));
        QTRY_VERIFY(view.find(u"hideUpNextRow"_s)->isVisible());
        QQuickItem *hideUpNext = view.find(u"hideUpNextRow"_s);
        // The switch is the reverse of the stored value: `showsUpNext` is true, so "hide" starts
        // unchecked.
        QVERIFY(!hideUpNext->property("checked").toBool());

        hideUpNext->forceActiveFocus(Qt::TabFocusReason);
        view.keyClick(Qt::Key_Space);
        // Waits for the settings model to finish its work, so the store is read after the write
        // and not during it.
        QVERIFY(finishes(f.settings.idle()));
        QCOMPARE(f.store->home.showsUpNext, false);
        // The stored value is only half of the path. Home reads its shelves again from the server
        // afterwards, which takes longer, hence the long limit.
        QTRY_VERIFY_WITH_TIMEOUT(!f.showsUpNext(), 10000);

        // The row still has the focus, so the same key turns the switch back.
        view.keyClick(Qt::Key_Space);
        QVERIFY(finishes(f.settings.idle()));
        QCOMPARE(f.store->home.showsUpNext, true);
        QTRY_VERIFY_WITH_TIMEOUT(f.showsUpNext(), 10000);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(SettingsHomeViewTest)

} // namespace tst_settingshome

#include "tst_settingshome.moc"
