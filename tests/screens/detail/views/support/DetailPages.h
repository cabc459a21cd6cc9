#pragma once

#include "core/contracts/MemoryStores.h"
#include "screens/browse/BrowseModel.h"
#include "screens/browse/BrowseNavigator.h"
#include "screens/browse/ServerReachability.h"
#include "screens/detail/DetailModel.h"
#include "tests/fakeserver/FakeJellyfinServer.h"
#include "tests/support/TestClient.h"
#include "tests/support/ViewHarness.h"

#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QTest>

#include <functional>
#include <memory>

namespace zavelo
{

// What the desktop title page's tests stand on: the fake server with a signed-in user, the browse model reading it,
// and the page opened in a window as the desktop root opens it. start() it in a test's init and stop() it in its
// cleanup; a test may drop the server in between to cut the page off.
class DetailPages
{
public:
    std::unique_ptr<QNetworkAccessManager> network;
    std::unique_ptr<FakeJellyfinServer> server;
    std::shared_ptr<JellyfinClient> client;
    TestUser user;
    std::unique_ptr<ServerReachability> reachability;
    std::unique_ptr<BrowseModel> browse;

    /// False when the server cannot listen.
    bool start(std::function<Task<std::optional<QByteArray>>(QUrl)> loadArtwork)
    {
        network = std::make_unique<QNetworkAccessManager>();
        server = std::make_unique<FakeJellyfinServer>();
        if (!server->listen())
            return false;
        user = signInTestUser(*server);
        client = makeTestClient(server->url(), user.token, *network);
        reachability = std::make_unique<ServerReachability>();
        BrowseModelSetup setup;
        setup.library = client;
        setup.libraryVisibility = std::make_shared<MemoryLibraryVisibilityStore>();
        setup.libraryOrder = std::make_shared<MemoryLibraryOrderStore>(std::nullopt, std::nullopt);
        setup.homeSettings = []() -> Task<HomeSettings> {
            co_return HomeSettings{false, false};
        };
        setup.loadArtwork = std::move(loadArtwork);
        setup.reachability = reachability.get();
        browse = std::make_unique<BrowseModel>(std::move(setup));
        return true;
    }

    void stop()
    {
        // A show's page reads neighbouring seasons ahead; their answers land before the models go, so that no read
        // stays suspended on a reply the network manager drops.
        for (qsizetype seen = -1; server && seen != server->requests().size();) {
            seen = server->requests().size();
            QTest::qWait(150);
        }
        browse.reset();
        reachability.reset();
        client.reset();
        server.reset();
        network.reset();
    }

    /// The title's page as the desktop root opens it: the route on the stack, then the page over its model.
    QQuickItem *open(ViewHarness &view, const QString &id)
    {
        browse->navigator().push(Route::detail(id));
        return load(view, browse->detailModel(id));
    }

    /// Puts the show's page on the stack, asked to open on an episode of its first season, as search does.
    void openThroughShow(const QString &episodeID)
    {
        Item episode;
        episode.id = episodeID;
        episode.kind = ItemKind::episode;
        episode.seriesID = catalogid::show;
        episode.seasonNumber = 1;
        browse->openThroughShow(episode);
    }

    /// The page over a model the browse model already holds, its route already on the stack.
    QQuickItem *load(ViewHarness &view, DetailModel *model)
    {
        return view.load(R"(
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Detail

MeasuredLayout {
    id: root
    required property BrowseModel browse
    required property DetailModel model

    DetailPageView {
        objectName: "desktopDetail"
        anchors.fill: parent
        browse: root.browse
        model: root.model
    }
}
)",
                         {{QStringLiteral("browse"), QVariant::fromValue(browse.get())},
                          {QStringLiteral("model"), QVariant::fromValue(model)}});
    }

    void edit(const QString &id, const std::function<void(QJsonObject &)> &change)
    {
        QJsonObject item = *server->catalog().item(id);
        change(item);
        server->catalog().add(item);
    }

    /// Gives the show's first season `count` episodes, copies of its first one, and answers their ids in order.
    QList<QString> growFirstSeason(int count)
    {
        QList<QString> ids{catalogid::s1e1, catalogid::s1e2, catalogid::s1e3};
        const QJsonObject first = *server->catalog().item(catalogid::s1e1);
        for (int number = 4; number <= count; ++number) {
            QJsonObject episode = first;
            const QString id = QStringLiteral("8d3f1e2a4b5c6d7e8f9a0b1c2d3e%1").arg(number, 4, 10, QLatin1Char('0'));
            episode.insert(QStringLiteral("Id"), id);
            episode.insert(QStringLiteral("Name"), QStringLiteral("Episode %1").arg(number));
            episode.insert(QStringLiteral("IndexNumber"), number);
            server->catalog().add(episode);
            ids.append(id);
        }
        edit(catalogid::season1, [count](QJsonObject &season) {
            season.insert(QStringLiteral("ChildCount"), count);
        });
        return ids;
    }
};

} // namespace zavelo
