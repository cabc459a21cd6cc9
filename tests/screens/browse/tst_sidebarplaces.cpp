// The signed-in window's places: Home first, the library destinations in the saved sidebar order with their
// names and symbols, Downloads last while there are downloads; a library the home model no longer lists and Live
// TV without a live TV model keep their place with an empty page.

#include "screens/browse/SidebarPlaces.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_sidebarplaces
{

using namespace zavelo;

namespace
{

// The id links a library to its destination, and the kind decides its symbol. Each name differs
// from its id in the capital letter, so a title taken from the id by mistake would fail.
const Library films{QStringLiteral("films"), QStringLiteral("Films"), LibraryKind::movies()};
const Library series{QStringLiteral("series"), QStringLiteral("Series"), LibraryKind::shows()};
const Library clips{QStringLiteral("clips"), QStringLiteral("Clips"), LibraryKind::homeVideos()};
const Library concerts{QStringLiteral("concerts"), QStringLiteral("Concerts"), LibraryKind::musicVideos()};
const Library books{QStringLiteral("books"), QStringLiteral("Books"), LibraryKind::other(QStringLiteral("books"))};
// The home model lists live TV as a library called Live, but its place in the sidebar is a
// destination of its own with the title Live TV.
const Library live{QStringLiteral("live"), QStringLiteral("Live"), LibraryKind::liveTV()};

// Carries over the id alone, so the name and the kind have to be looked up in the libraries again.
Destination shelf(const Library &library)
{
    return Destination::libraryWith(library.id);
}

// Home and Downloads have a fixed title and symbol that come from no library.
const SidebarPlace home{Destination::home(), QStringLiteral("Home"), QStringLiteral("zave-glyph"), PlacePage::Home};
const SidebarPlace downloads{Destination::downloads(),
                             QStringLiteral("Downloads"),
                             QStringLiteral("arrow.down.circle"),
                             PlacePage::Downloads};

// The expected place of a library that is listed. The symbol is passed in by hand, so the
// expectation does not repeat the choice being tested.
SidebarPlace libraryPlace(const Library &library, const char *symbol)
{
    return {shelf(library), library.name, QString::fromLatin1(symbol), PlacePage::Library};
}

} // namespace

class SidebarPlacesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void places_data()
    {
        // The first column is the saved sidebar order and the second what the home model knows.
        // They are separate because they may disagree, as the last row shows.
        QTest::addColumn<QList<Destination>>("listed");
        QTest::addColumn<QList<Library>>("libraries");
        QTest::addColumn<bool>("hasLiveModel");
        QTest::addColumn<bool>("hasDownloads");
        QTest::addColumn<QList<SidebarPlace>>("expected");

        // The place as it looks with a live TV model. The row without a model reuses its first
        // three fields and changes only the page.
        const SidebarPlace liveTV{Destination::liveTV(),
                                  QStringLiteral("Live TV"),
                                  QStringLiteral("dot.radiowaves.left.and.right"),
                                  PlacePage::LiveTV};

        // Home is expected although the listed destinations are empty, so it is added without
        // being asked for.
        QTest::newRow("home alone without libraries or downloads")
            << QList<Destination>() << QList<Library>() << false << false << QList<SidebarPlace>{home};
        // The sidebar order starts with series and the libraries start with films, so the result
        // shows which list sets the order. Books has a kind of its own naming and gets the general
        // symbol.
        QTest::newRow("libraries in the listed order, each with its kind's symbol")
            << QList<Destination>{shelf(series), shelf(films), shelf(clips), shelf(concerts), shelf(books)}
            << QList<Library>{films, series, clips, concerts, books} << false << false
            << QList<SidebarPlace>{home,
                                   libraryPlace(series, "play.square.stack"),
                                   libraryPlace(films, "film"),
                                   libraryPlace(clips, "video"),
                                   libraryPlace(concerts, "music.note.tv"),
                                   libraryPlace(books, "rectangle.stack")};
        // Downloads is not among the listed destinations. The flag alone adds it, after the last
        // library.
        QTest::newRow("downloads come last while there are downloads")
            << QList<Destination>{shelf(films)} << QList<Library>{films} << false << true
            << QList<SidebarPlace>{home, libraryPlace(films, "film"), downloads};
        // The library called Live is in the second list but adds no row: the three listed
        // destinations and Home make four places.
        QTest::newRow("live tv sits where the sidebar order puts it")
            << QList<Destination>{shelf(films), Destination::liveTV(), shelf(series)}
            << QList<Library>{films, series, live} << true << false
            << QList<SidebarPlace>{home,
                                   libraryPlace(films, "film"),
                                   liveTV,
                                   libraryPlace(series, "play.square.stack")};
        // No library is given here, so the title and symbol of Live TV can't depend on one. Only
        // the page needs the live model.
        QTest::newRow("live tv without a live tv model keeps its label but has no page")
            << QList<Destination>{Destination::liveTV()} << QList<Library>() << false << false
            << QList<SidebarPlace>{home, {liveTV.destination, liveTV.title, liveTV.symbol, PlacePage::None}};
        // The title and symbol come from the library, so both are empty without it. The place
        // itself stays, in its position after films.
        QTest::newRow("a library the home model does not list has no label and no page")
            << QList<Destination>{shelf(films), shelf(series)} << QList<Library>{films} << false << false
            << QList<SidebarPlace>{home, libraryPlace(films, "film"), {shelf(series), {}, {}, PlacePage::None}};
    }
    void places()
    {
        QFETCH(QList<Destination>, listed);
        QFETCH(QList<Library>, libraries);
        QFETCH(bool, hasLiveModel);
        QFETCH(bool, hasDownloads);
        QFETCH(QList<SidebarPlace>, expected);

        const auto places = sidebarPlaces(listed, libraries, hasLiveModel, hasDownloads);
        // A failed QCOMPARE leaves the slot at once. This has to come before the loop, which uses
        // the positions of one list to read the other.
        QCOMPARE(places.size(), expected.size());
        for (qsizetype i = 0; i < places.size(); ++i) {
            // The fields are compared one at a time, so a failure shows which of them differs and
            // both its values.
            QCOMPARE(places[i].title, expected[i].title);
            QCOMPARE(places[i].symbol, expected[i].symbol);
            QCOMPARE(places[i].page, expected[i].page);
            QVERIFY(places[i].destination == expected[i].destination);
        }
    }
};

ZAVELO_TEST_GUILESS_MAIN(SidebarPlacesTest)

} // namespace tst_sidebarplaces

#include "tst_sidebarplaces.moc"
