// Library grids and a person's page over the real client and real HTTP against the fake Jellyfin server, with the
// choices kept in the application's preference store.

#include "platform/stores/FileLibraryStores.h"
#include "core/FolderID.h"
#include "screens/library/LibraryGridModel.h"
#include "screens/library/PersonModel.h"
#include "server/transport/DefaultLoader.h"
#include "tests/fakeserver/FakeJellyfinServer.h"
#include "tests/support/AwaitTask.h"
#include "tests/support/TestClient.h"
#include "tests/support/TestMain.h"

#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

namespace tst_libraryclient
{

using namespace zavelo;

// Each test gets a new server, client and preference file from init(), and the models it creates
// are locals that are gone before cleanup() runs. All requests of the client pass through load(),
// which can answer in the server's place.
class LibraryClientTest : public QObject
{
    Q_OBJECT

public:
    /// Person lookups in this library are answered with a server error, as a library the server cannot read.
    QString m_failingLibrary;
    // Does the real HTTP for load(). It is built over m_network in init(), so it may be called
    // only while that manager lives.
    Loader m_inner;

private:
    std::unique_ptr<QNetworkAccessManager> m_network;
    std::unique_ptr<FakeJellyfinServer> m_server;
    std::shared_ptr<JellyfinClient> m_client;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::shared_ptr<PreferenceFile> m_defaults;
    std::shared_ptr<GridPreferenceStore> m_preferences;
    QString m_token;
    // Counts the unauthorized signals of all the models in a test together, so a second model adds
    // to the count of the first.
    int m_unauthorized = 0;

    // A static coroutine that takes the test as a parameter: its arguments are copied or moved
    // into the coroutine frame and so outlive the call, which captures of a temporary lambda would
    // not.
    static Task<Result<ServerResponse, LoadFailure>> load(LibraryClientTest *test, ServerRequest request)
    {
        const QUrlQuery query(request.url);
        // The check for an empty name matters: without it, a person lookup that has no ParentId
        // would equal the unset library and be answered with an error.
        if (!test->m_failingLibrary.isEmpty() && query.hasQueryItem(QStringLiteral("PersonIds"))
            && query.queryItemValue(QStringLiteral("ParentId")) == test->m_failingLibrary) {
            // The error is an ordinary response with status 500, not a LoadFailure, so the client
            // itself has to recognise it. Nothing reaches the fake server.
            ServerResponse answer;
            answer.status = 500;
            answer.url = request.url;
            co_return answer;
        }
        auto answer = co_await test->m_inner(std::move(request));
        co_return answer;
    }

    static Library movies()
    {
        return {catalogid::moviesLibrary, QStringLiteral("Movies"), LibraryKind::movies()};
    }
    static Library shows()
    {
        return {catalogid::showsLibrary, QStringLiteral("Shows"), LibraryKind::shows()};
    }

    // Builds a grid on the shared client and preference store, so two grids for one library see
    // each other's saved choices. The caller starts it; construction alone is not relied on to
    // read anything.
    std::unique_ptr<LibraryGridModel> grid(const Library &library, const GridSource &source)
    {
        auto model = std::make_unique<LibraryGridModel>(GridSpec{library, source, library.name, std::nullopt},
                                                        m_client,
                                                        m_preferences);
        QObject::connect(model.get(), &LibraryGridModel::unauthorized, [this] {
            ++m_unauthorized;
        });
        return model;
    }

    /// The last page of items the server was asked for below that parent.
    std::optional<RecordedRequest> lastListOf(const QString &parentID) const
    {
        // Goes from the newest request back to the oldest. Requiring StartIndex leaves out reads
        // below the same parent that are not paged, which could otherwise be taken for the item
        // list.
        const auto requests = m_server->requests();
        for (auto request = requests.crbegin(); request != requests.crend(); ++request) {
            if (request->path.endsWith(QStringLiteral("/Items"))
                && request->queryItem(QStringLiteral("ParentId")) == parentID
                && request->queryItem(QStringLiteral("StartIndex")))
                return *request;
        }
        return std::nullopt;
    }

    // Reads the five fields straight from the file's keys, bypassing the store that wrote them, so
    // the key names and the spelling of the values are tested as well. A missing field reads as
    // (none) and keeps its place in the list.
    QStringList storedTexts(const QString &libraryID) const
    {
        QStringList texts;
        for (const char *field : {"sort", "order", "filter", "view", "foldersLayout"}) {
            const QString key = QStringLiteral("library.%1.%2").arg(libraryID, QLatin1String(field));
            texts.append(m_defaults->string(key).value_or(QStringLiteral("(none)")));
        }
        return texts;
    }

private Q_SLOTS:
    // Order counts here: the loader needs the network manager, and the client needs the address of
    // a listening server and a token from a signed-in user. A failed check in init() makes Qt Test
    // skip the test itself.
    void init()
    {
        m_failingLibrary.clear();
        m_unauthorized = 0;
        m_network = std::make_unique<QNetworkAccessManager>();
        m_inner = defaultLoader(*m_network);
        m_server = std::make_unique<FakeJellyfinServer>();
        QVERIFY(m_server->listen());
        const auto user = signInTestUser(*m_server);
        m_token = user.token;
        // The lambda only forwards to load() and looks up the test's members at each request, so a
        // test may change m_failingLibrary after the client was made.
        m_client = makeTestClient(m_server->url(), user.token, [this](ServerRequest request) {
            return load(this, std::move(request));
        });
        // A new folder for each test means that no saved choices exist at the start. QTemporaryDir
        // deletes it when destroyed, which is why cleanup() lets go of it last.
        m_folder = std::make_unique<QTemporaryDir>();
        m_defaults = std::make_shared<PreferenceFile>(m_folder->filePath(QStringLiteral("defaults.json")));
        m_preferences =
            std::make_shared<StoredGridPreferences>(std::make_shared<FileLibraryPreferenceStore>(m_defaults));
    }

    /// Every test lets its reads end before the network goes: a read left waiting would never end.
    void cleanup()
    {
        // The client goes first, since its requests run through the loader and the network
        // manager. The stores are released before the folder that holds their file.
        m_client.reset();
        m_server.reset();
        m_network.reset();
        m_preferences.reset();
        m_defaults.reset();
        m_folder.reset();
    }

    void choicesTravelAsSortKeysAndComeBackFromTheStore()
    {
        const auto library = grid(movies(), GridSource::library(catalogid::moviesLibrary));
        QVERIFY(finishes(library->start()));
        QCOMPARE(library->state(), GridStates::State::grid);
        QVERIFY(!library->loadedItems().isEmpty());
        QVERIFY(std::any_of(library->collections().cbegin(), library->collections().cend(), [](const Item &item) {
            return item.id == catalogid::villeneuveCollection;
        }));
        QVERIFY(!library->genres().isEmpty());
        // The genre artwork is awaited apart from start(), so its end must be checked before
        // looking for a genre with images.
        QVERIFY(finishes(library->awaitGenreArtwork()));
        QVERIFY(std::any_of(library->genres().cbegin(), library->genres().cend(), [](const Genre &genre) {
            return !genre.artwork.isEmpty();
        }));
        // Nothing is saved yet, so this is the default: by name, with the date added as a second
        // key for equal names. Both keys carry their own direction.
        auto first = lastListOf(catalogid::moviesLibrary);
        QVERIFY(first);
        QCOMPARE(first->queryItem(QStringLiteral("SortBy")), QStringLiteral("SortName,DateCreated"));
        QCOMPARE(first->queryItem(QStringLiteral("SortOrder")), QStringLiteral("Ascending,Ascending"));

        // Choosing the date added also turns the order to descending, though no order was chosen.
        // The name becomes the second key and stays ascending.
        QVERIFY(finishes(library->chooseSort(LibrarySort::dateAdded)));
        auto sorted = lastListOf(catalogid::moviesLibrary);
        QCOMPARE(sorted->queryItem(QStringLiteral("SortBy")), QStringLiteral("DateCreated,SortName"));
        QCOMPARE(sorted->queryItem(QStringLiteral("SortOrder")), QStringLiteral("Descending,Ascending"));
        // A single sort choice writes a complete record: filter, view and layout are stored with
        // their defaults instead of staying (none).
        QCOMPARE(storedTexts(catalogid::moviesLibrary),
                 (QStringList{QStringLiteral("dateAdded"),
                              QStringLiteral("Descending"),
                              QStringLiteral("all"),
                              QStringLiteral("Browse"),
                              QStringLiteral("List")}));

        QVERIFY(finishes(library->chooseFilter(LibraryFilter::unwatched)));
        QCOMPARE(lastListOf(catalogid::moviesLibrary)->queryItem(QStringLiteral("Filters")),
                 QStringLiteral("IsUnplayed"));
        QVERIFY(finishes(library->chooseSort(LibrarySort::releaseDate)));
        QCOMPARE(lastListOf(catalogid::moviesLibrary)->queryItem(QStringLiteral("SortBy")),
                 QStringLiteral("PremiereDate,SortName"));
        QVERIFY(finishes(library->chooseView(LibraryView::folders)));
        QVERIFY(finishes(library->chooseFoldersLayout(FoldersLayout::posters)));
        QCOMPARE(storedTexts(catalogid::moviesLibrary),
                 (QStringList{QStringLiteral("releaseDate"),
                              QStringLiteral("Descending"),
                              QStringLiteral("unwatched"),
                              QStringLiteral("Folders"),
                              QStringLiteral("Posters")}));

        // A grid built afresh for the library starts from what was saved.
        const auto again = grid(movies(), GridSource::library(catalogid::moviesLibrary));
        QVERIFY(finishes(again->start()));
        // No artwork is checked here; the wait only makes sure that this grid's reads are over
        // before the test ends.
        QVERIFY(finishes(again->awaitGenreArtwork()));
        QCOMPARE(again->sort(), LibrarySort::releaseDate);
        QCOMPARE(again->order(), LibrarySortOrder::descending);
        QCOMPARE(again->filter(), LibraryFilter::unwatched);
        QCOMPARE(again->view(), LibraryView::folders);
        QCOMPARE(again->foldersLayout(), FoldersLayout::posters);
        QVERIFY(again->showsSortMenu());
        // The folders view hides the filter but keeps its value: filter() above still returns
        // unwatched, ready for a view that offers it.
        QVERIFY(!again->offersFilter());
    }

    void aShowOpensAsAFolderTree()
    {
        const auto folders = grid(shows(), GridSource::folder(FolderID::root(catalogid::show)));
        QVERIFY(finishes(folders->start()));
        QCOMPARE(folders->state(), GridStates::State::grid);
        const auto items = folders->loadedItems();
        QVERIFY(!items.isEmpty());
        QVERIFY(folders->listsFolders());
        // Slots also count positions not yet read, so equal sizes mean that every entry of this
        // folder arrived with start().
        QCOMPARE(qint64(folders->slots().size()), qint64(items.size()));
    }

    void aPersonKeepsTheTitlesOfALibraryThatFailsLater()
    {
        // The libraries come from a callback, so the model asks for them itself. Movies and shows
        // are both needed: one title from each shows that the results are merged.
        PersonModel person(Person{catalogid::blunt, QStringLiteral("Emily Blunt"), {}, std::nullopt, std::nullopt},
                           m_client,
                           [] {
                               return QList<Library>{movies(), shows()};
                           });
        QObject::connect(&person, &PersonModel::unauthorized, [this] {
            ++m_unauthorized;
        });
        QVERIFY(finishes(person.load()));
        QCOMPARE(person.state(), PersonModel::State::loaded);
        QVERIFY(!person.incomplete());
        const auto listed = person.items();
        QVERIFY(std::any_of(listed.cbegin(), listed.cend(), [](const Item &item) {
            return item.id == catalogid::sicario;
        }));
        QVERIFY(std::any_of(listed.cbegin(), listed.cend(), [](const Item &item) {
            return item.id == catalogid::show;
        }));

        // From here on, lookups in the shows library get status 500 while movies still answers, so
        // the second load succeeds in part.
        m_failingLibrary = catalogid::showsLibrary;
        QVERIFY(finishes(person.load()));
        QVERIFY(person.incomplete());
        QCOMPARE(person.state(), PersonModel::State::loaded);
        // The whole list must be equal, order included: the show from the first load stays in its
        // place and the film is not listed twice. A server error is no refusal, so the count below
        // stays 0.
        QCOMPARE(person.items(), listed);
        QCOMPARE(m_unauthorized, 0);
    }

    void aRefusedTokenSignsOutOnce()
    {
        const auto library = grid(movies(), GridSource::library(catalogid::moviesLibrary));
        QVERIFY(finishes(library->start()));
        QVERIFY(finishes(library->awaitGenreArtwork()));
        // The client keeps sending the token it was made with, so from now on the server refuses
        // its requests.
        m_server->revokeToken(m_token);

        QVERIFY(finishes(library->retry()));
        // The first refusal stops the other reads: the items stay, and no index list shows as failed.
        QCOMPARE(m_unauthorized, 1);
        QCOMPARE(library->state(), GridStates::State::grid);
        QVERIFY(!library->loadedItems().isEmpty());
        QVERIFY(!library->collectionsFailed());
        QVERIFY(!library->genresFailed());

        // A new model on the same client reports the refusal on its own, once for its two
        // libraries, which takes the count from 1 to 2. Unlike the grid it has no earlier items to
        // keep, so it ends as unreachable.
        PersonModel person(Person{catalogid::blunt, QStringLiteral("Emily Blunt"), {}, std::nullopt, std::nullopt},
                           m_client,
                           [] {
                               return QList<Library>{movies(), shows()};
                           });
        QObject::connect(&person, &PersonModel::unauthorized, [this] {
            ++m_unauthorized;
        });
        QVERIFY(finishes(person.load()));
        QCOMPARE(m_unauthorized, 2);
        QCOMPARE(person.state(), PersonModel::State::unreachable);
    }
};

ZAVELO_TEST_GUILESS_MAIN(LibraryClientTest)

} // namespace tst_libraryclient

#include "tst_libraryclient.moc"
