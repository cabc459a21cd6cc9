/*
 * Publishes top shelf content end to end against a fake server on this machine, then reads back
 * the stored snapshot and picture files. The test sets the server's answers, opens the engine for
 * an account, takes a ticket from begin() and hands it to publish() with the content and client.
 * The requests the server recorded then show what was asked for, and a second publication shows
 * what is fetched again. A separate test runs the picture loader alone through a redirect.
 */
#include "platform/stores/PreferenceFile.h"
#include "screens/home/topshelf/TopShelfPictureLoader.h"
#include "screens/home/topshelf/TopShelfPublication.h"
#include "tests/support/AwaitTask.h"
#include "tests/support/TestClient.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTest>

namespace tst_topshelfserver
{

using namespace zavelo;

namespace
{

// Gives the item exactly one artwork reference, made of an id, an artwork kind and a tag. These
// three parts come back in the stored picture's file name.
Item titled(const QString &id, ItemKind kind, ArtworkRef ref)
{
    Item item;
    item.id = id;
    item.kind = kind;
    item.name = id;
    item.artwork = {std::move(ref)};
    return item;
}

// A file that can't be opened gives empty bytes, which then fail the comparison with the expected
// picture.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TopShelfServerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aPublicationBringsTheServersPicturesIntoTheStore()
    {
        FakeJellyfinServer server;
        QVERIFY(server.listen());
        server.setServerName(QStringLiteral("Den"));
        const auto user = signInTestUser(server);
        // Shared by the client and the picture loader, and declared before them so that it is
        // destroyed after both.
        QNetworkAccessManager network;
        const auto client = makeTestClient(server.url(), user.token, network);

        // The two bodies share their first four bytes and differ after them, so a picture stored
        // under the wrong entry is noticed.
        const QByteArray film = QByteArray::fromHex("ffd8ffe0") + "film";
        const QByteArray episode = QByteArray::fromHex("ffd8ffe0") + "episode";
        server.forceResponse(QStringLiteral("/Items/film-1/Images/Primary"), 200, film, "image/jpeg");
        // The extra parameter after image/jpeg must not keep the picture from being accepted.
        server.forceResponse(QStringLiteral("/Items/ep-1/Images/Thumb"), 200, episode, "image/jpeg; charset=binary");
        // The header says JPEG, but the body starts with the PNG signature. Such a picture must be
        // turned down by its content, whatever its header claims.
        server.forceResponse(QStringLiteral("/Items/png-1/Images/Primary"),
                             200,
                             QByteArray::fromHex("89504e47"),
                             "image/jpeg");

        // Declared before the store and engine, so the folder is removed only after they are gone.
        QTemporaryDir root;
        const TopShelfStore store(std::make_shared<PreferenceFile>(root.filePath(QStringLiteral("group.json"))),
                                  root.filePath(QStringLiteral("shared")));
        int changes = 0;
        TopShelfPublication engine(
            store,
            TopShelfPictureFetcher(topShelfPictureLoader(network)),
            480,
            [] {
                return std::optional(QStringLiteral("Den"));
            },
            [&changes] {
                ++changes;
            });
        engine.open(QStringLiteral("acc-1"));

        Item ep = titled(QStringLiteral("ep-1"),
                         ItemKind::episode,
                         {QStringLiteral("ep-1"), ArtworkKind::thumb, QStringLiteral("tag-e")});
        ep.seriesID = QStringLiteral("show-1");
        ep.seriesName = QStringLiteral("The Show");
        // The first list is the continue row, the second the recently added one.
        const TopShelfRow::Content content{
            {ep,
             titled(QStringLiteral("png-1"),
                    ItemKind::movie,
                    {QStringLiteral("png-1"), ArtworkKind::primary, QStringLiteral("tag-p")})},
            {titled(QStringLiteral("film-1"),
                    ItemKind::movie,
                    {QStringLiteral("film-1"), ArtworkKind::primary, QStringLiteral("tag-f")})}};

        const auto ticket = engine.begin();
        QVERIFY(ticket);
        const auto outcome = awaitTask(engine.publish(content, *ticket, *client));
        // The publication commits even though png-1's picture is refused, and it reports one
        // change.
        QCOMPARE(outcome, std::optional(TopShelfPublishOutcome::committed));
        QCOMPARE(changes, 1);

        const auto snapshot = store.read();
        QVERIFY(snapshot);
        QCOMPARE(snapshot->serverName, std::optional(QStringLiteral("Den")));
        QCOMPARE(snapshot->entries.size(), 2);
        // The file name joins item id, artwork kind and tag with hyphens: ep-1, thumb and tag-e
        // give ep-1-thumb-tag-e.jpg.
        QCOMPARE(snapshot->entries[0].picture, std::optional(QStringLiteral("ep-1-thumb-tag-e.jpg")));
        QCOMPARE(snapshot->entries[0].title, QStringLiteral("The Show"));
        // A refused picture costs the entry its picture only; the entry itself stays in the row.
        QCOMPARE(snapshot->entries[1].picture, std::nullopt);
        // value(0) gives a default entry for an empty list, so a missing row fails the comparison
        // instead of reading out of range.
        QCOMPARE(snapshot->recentEntries.value(0).picture, std::optional(QStringLiteral("film-1-primary-tag-f.jpg")));
        for (const auto &entry : snapshot->allEntries()) {
            if (!entry.picture)
                continue;
            const auto url = store.pictureURL(*entry.picture);
            QVERIFY2(url, qPrintable(*entry.picture));
            QCOMPARE(readAll(url->toLocalFile()), entry.itemID == QStringLiteral("ep-1") ? episode : film);
        }
        QCOMPARE(QDir(*store.folder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("TopShelf")});

        // The pictures were asked for as JPEGs of the engine's width, without the user's credentials.
        int pictureRequests = 0;
        for (const auto &request : server.requests()) {
            if (!request.path.contains(QStringLiteral("/Images/")))
                continue;
            ++pictureRequests;
            QCOMPARE(request.queryItem(QStringLiteral("maxWidth")), std::optional(QStringLiteral("480")));
            QCOMPARE(request.queryItem(QStringLiteral("format")), std::optional(QStringLiteral("Jpg")));
            QVERIFY(!request.authorization);
            QVERIFY(request.header("Authorization").isEmpty());
        }
        // One request each for ep-1, png-1 and film-1.
        QCOMPARE(pictureRequests, 3);

        // Published again, nothing is fetched but the picture that did not come.
        const auto again = awaitTask(engine.publish(content, *engine.begin(), *client));
        QCOMPARE(again, std::optional(TopShelfPublishOutcome::committed));
        // The server's request list keeps growing, so this count includes the first round: 3
        // earlier requests plus one new one for png-1 make 4. Each match adds 1, as true converts
        // to 1.
        int laterRequests = 0;
        for (const auto &request : server.requests())
            laterRequests += request.path.contains(QStringLiteral("/Images/"));
        QCOMPARE(laterRequests, 4);
    }

    // Both names normally lead to this same machine, so the host as written decides, not the
    // address it resolves to.
    void theLoaderFollowsOnlyRedirectsToTheSameHost_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("arrives");
        QTest::newRow("same host") << QStringLiteral("127.0.0.1") << true;
        QTest::newRow("another host") << QStringLiteral("localhost") << false;
    }
    void theLoaderFollowsOnlyRedirectsToTheSameHost()
    {
        QFETCH(QString, host);
        QFETCH(bool, arrives);
        FakeJellyfinServer server;
        QVERIFY(server.listen());
        const QByteArray picture = QByteArray::fromHex("ffd8ffe0") + "moved";
        server.forceResponse(QStringLiteral("/Items/m/Images/Primary"), 200, picture, "image/jpeg");
        // Only host and path are replaced; the port stays the server's, so the picture is there to
        // be fetched in both rows.
        QUrl target = server.url();
        target.setHost(host);
        target.setPath(QStringLiteral("/Items/m/Images/Primary"));
        server.redirect(QStringLiteral("/old"), 302, target);
        QUrl start = server.url();
        start.setPath(QStringLiteral("/old"));

        QNetworkAccessManager network;
        const auto response = awaitTask(topShelfPictureLoader(network)(start));
        // There are two layers here. The outer one must be present in both rows, so a refused
        // redirect still ends the task; the inner one has a value only if the picture arrived.
        QVERIFY(response);
        QCOMPARE(response->has_value(), arrives);
        if (arrives)
            QCOMPARE((*response)->body, picture);
    }
};

ZAVELO_TEST_GUILESS_MAIN(TopShelfServerTest)

} // namespace tst_topshelfserver

#include "tst_topshelfserver.moc"
