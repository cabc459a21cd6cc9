// The live TV model over the real client and the fake server: the list it shows, the favourite requests it sends,
// the order it keeps in the user's defaults and a rejected session.

#include "core/async/ManualClock.h"
#include "platform/stores/FileChannelSortStore.h"
#include "screens/livetv/LiveTVModel.h"
#include "tests/fakeserver/FakeJellyfinServer.h"
#include "tests/fakeserver/LiveEndpoints.h"
#include "tests/screens/livetv/support/Channels.h"
#include "tests/support/AwaitTask.h"
#include "tests/support/TestClient.h"
#include "tests/support/TestMain.h"

#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTest>

namespace tst_livetvclient
{

using namespace zavelo;
using namespace zavelo::test;
using namespace Qt::StringLiterals;

class LiveTVClientTest : public QObject
{
    Q_OBJECT

private:
    // Used by the client through a reference, so it has to live longer than the client; cleanup()
    // resets them in that order.
    std::unique_ptr<QNetworkAccessManager> m_network;
    std::unique_ptr<FakeJellyfinServer> m_server;
    std::shared_ptr<JellyfinClient> m_client;
    // Kept so that a test can revoke the session on the server while the client goes on sending
    // the same token.
    QString m_token;
    std::unique_ptr<QTemporaryDir> m_folder;
    // Rejected sessions and other failures are counted apart, so a test can show that an error
    // came out through one signal and not the other.
    int m_unauthorized = 0;
    QList<ZaveloError> m_failures;

    // One path for the whole test function, in a folder that init() makes anew: models of the same
    // test share saved values, different tests don't.
    QString defaultsPath() const
    {
        return m_folder->filePath(u"defaults.json"_s);
    }

    // Each model gets its own store and preference file object over the same path, so a second
    // model can learn the first one's choice only from the file. The signals are connected before
    // the model is returned, so nothing from its first load is missed.
    std::unique_ptr<LiveTVModel> makeModel()
    {
        auto model = std::make_unique<LiveTVModel>(
            LiveTVModelSetup{m_client,
                             std::make_shared<FileChannelSortStore>(std::make_shared<PreferenceFile>(defaultsPath()),
                                                                    FileChannelSortStore::liveTVKey),
                             [] {
                                 return Instant::fromDateTime(QDateTime::currentDateTimeUtc());
                             },
                             std::make_shared<ManualClock>()});
        // The connection ends with the model. The models are locals of the tests, so the captured
        // test object outlives them.
        QObject::connect(model.get(), &LiveTVModel::unauthorized, [this] {
            ++m_unauthorized;
        });
        QObject::connect(model.get(), &LiveTVModel::failed, [this](const ZaveloError &error) {
            m_failures.append(error);
        });
        return model;
    }

    // Gives each favourite request as its method and the last part of its path, the channel id, in
    // the order the server received them.
    QStringList favouriteRequests() const
    {
        QStringList found;
        for (const RecordedRequest &request : m_server->requests()) {
            if (request.path.contains(u"/UserFavoriteItems/"))
                found.append(QString::fromLatin1(request.method) + u' ' + request.path.section(u'/', -1));
        }
        return found;
    }

private Q_SLOTS:
    void init()
    {
        m_network = std::make_unique<QNetworkAccessManager>();
        m_server = std::make_unique<FakeJellyfinServer>();
        QVERIFY(m_server->listen());
        const auto user = signInTestUser(*m_server);
        m_token = user.token;
        // The guide is read against the wall clock: the fake server's programmes run while it does.
        m_client = makeTestClient(m_server->url(), user.token, *m_network, [] {
            return Instant::fromDateTime(QDateTime::currentDateTimeUtc());
        });
        m_folder = std::make_unique<QTemporaryDir>();
        // QtTest runs all test functions on one object, so the counts of the previous test have to
        // be cleared here.
        m_unauthorized = 0;
        m_failures.clear();
    }

    void cleanup()
    {
        // The client goes first, since it was built over the network manager and the server's
        // address.
        m_client.reset();
        m_server.reset();
        m_network.reset();
        m_folder.reset();
    }

    void theServersChannelsWithWhatIsOnNowAndNext()
    {
        const auto model = makeModel();
        QVERIFY(finishes(model->load()));
        QCOMPARE(ids(model->channels()), (QStringList{liveid::newsChannel, liveid::moviesChannel}));
        const Channel &news = model->channels().at(0);
        QCOMPARE(news.number, std::optional<QString>(u"4"_s));
        // Both are checked before they are dereferenced below; a failed QVERIFY leaves the test
        // function at once.
        QVERIFY(news.now && news.next);
        QCOMPARE(news.now->title, liveguide::newsNow);
        QCOMPARE(news.next->title, liveguide::newsNext);
        QCOMPARE(model->channels().at(1).now->title, liveguide::moviesNow);
        QVERIFY(model->loaded());
        QVERIFY(!model->unreachable());
    }

    void favouritesAreStoredAndRemovedOnTheServer()
    {
        const auto model = makeModel();
        QVERIFY(finishes(model->load()));
        // The movies channel stands second, behind the news, so its move to the front can be seen
        // afterwards.
        QVERIFY(finishes(model->toggleFavorite(model->channels().at(1))));
        QCOMPARE(favouriteRequests(), QStringList{u"POST "_s + liveid::moviesChannel});
        // Read back from the server: the favourite leads.
        QCOMPARE(ids(model->favoriteChannels()), QStringList{liveid::moviesChannel});
        QCOMPARE(model->channels().first().id, liveid::moviesChannel);

        // first() is now the favourite stored above, so the same call has to take it away with a
        // DELETE. The request list still holds the earlier POST.
        QVERIFY(finishes(model->toggleFavorite(model->channels().first())));
        QCOMPARE(favouriteRequests(),
                 (QStringList{u"POST "_s + liveid::moviesChannel, u"DELETE "_s + liveid::moviesChannel}));
        QVERIFY(model->favoriteChannels().isEmpty());
        QVERIFY(m_failures.isEmpty());
    }

    void theChosenOrderIsKeptForTheNextSession()
    {
        {
            // The block destroys the first model, so the second has to start from what was written
            // to disk.
            const auto model = makeModel();
            QVERIFY(finishes(model->chooseSort(ChannelSort::name)));
        }
        // Reads the file past the model. The key and the word "name" are what users' saved files
        // hold, so changing either would lose their choice.
        QCOMPARE(PreferenceFile(defaultsPath()).string(u"liveTV.channelSort"_s), std::optional<QString>(u"name"_s));
        const auto model = makeModel();
        QVERIFY(finishes(model->load()));
        QCOMPARE(model->channelSort(), ChannelSort::name);
    }

    void aRejectedSessionSignsOutOnce()
    {
        const auto model = makeModel();
        QVERIFY(finishes(model->load()));
        // The client isn't told: it finds out from the refusal of its next request.
        m_server->revokeToken(m_token);
        QVERIFY(finishes(model->load()));
        // One load may send more than one request with the revoked token, but the signal must come
        // once. The refusal doesn't count as an unreachable server, and the two channels loaded
        // before stay listed.
        QCOMPARE(m_unauthorized, 1);
        QVERIFY(!model->unreachable());
        QCOMPARE(model->channels().size(), 2);

        // A favourite change refused the same way signs out as well, and is taken back.
        QVERIFY(finishes(model->toggleFavorite(model->channels().at(0))));
        QCOMPARE(m_unauthorized, 2);
        // A rejected session is reported through `unauthorized` alone, so the user doesn't get a
        // failure message on top of being signed out.
        QVERIFY(m_failures.isEmpty());
        QVERIFY(model->favoriteChannels().isEmpty());
    }
};

ZAVELO_TEST_GUILESS_MAIN(LiveTVClientTest)

} // namespace tst_livetvclient

#include "tst_livetvclient.moc"
