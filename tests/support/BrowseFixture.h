#pragma once

#include "platform/stores/PreferenceFile.h"
#include "core/Item.h"
#include "screens/browse/BrowseModel.h"
#include "screens/browse/ServerReachability.h"
#include "tests/fakeserver/FakeJellyfinServer.h"
#include "tests/support/TestClient.h"

#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <memory>

namespace zavelo::test
{

/// The browse model over the real client and the fake server, building real library grids and person models with
/// the choices kept in a preference file, and pictures drawn in each item's own colour.
class BrowseFixture
{
public:
    BrowseFixture();
    /// Lets every read end, then drops the models before the network goes.
    ~BrowseFixture();

    /// Adds `count` movies to the movie library, named "Film 001" and on, added one day apart.
    void addMovies(int count);
    /// Holds the answers to item lists back for this long from now on.
    void delayLists(std::chrono::milliseconds delay);
    /// Changes one item of the catalog.
    void edit(const QString &id, const std::function<void(QJsonObject &)> &change);

    static Library movies();
    static Library shows();

    /// The requests for list pages below `parentID`, by their start index.
    QList<qint64> pageStarts(const QString &parentID) const;
    /// Requests that reached the server with this method and a path ending so.
    qsizetype requestsTo(const QByteArray &method, const QString &pathEnd) const;

    QNetworkAccessManager network;
    FakeJellyfinServer server;
    TestUser user;
    std::shared_ptr<JellyfinClient> client;
    QTemporaryDir folder;
    std::shared_ptr<PreferenceFile> defaults;
    ServerReachability reachability;
    std::unique_ptr<BrowseModel> browse;
    QStringList played;

private:
    std::chrono::milliseconds m_delay{0};
};

} // namespace zavelo::test
