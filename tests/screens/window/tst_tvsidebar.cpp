// The television root's sidebar entries: which destinations give one, their titles and symbols, which one is
// selected, and the entry a destination comes back to.

#include "screens/window/tv/TvSidebar.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_tvsidebar
{

using namespace zavelo;
using namespace Qt::StringLiterals;
using ui::LibraryDestination;
using ui::ZaveloSymbol;

class TvSidebarTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void entries_data()
    {
        QTest::addColumn<QList<Destination>>("destinations");
        QTest::addColumn<Destination>("current");
        QTest::addColumn<QList<LibraryDestination>>("expected");

        // The order differs from that of the libraries in the test slot, where the series come
        // before the films, so the expected lists show that entries follow the destinations.
        const QList<Destination> all{Destination::libraryWith(u"m"_s),
                                     Destination::liveTV(),
                                     Destination::libraryWith(u"s"_s),
                                     Destination::libraryWith(u"h"_s),
                                     Destination::libraryWith(u"v"_s),
                                     Destination::libraryWith(u"o"_s)};
        const LibraryDestination home{u"home"_s, u"Home"_s, ZaveloSymbol::Home, false};
        const LibraryDestination movies{u"m"_s, u"Films"_s, ZaveloSymbol::Movies, false};
        // The id and title are fixed ones: the live TV library in the test slot has the id tv and
        // the title Live, and neither appears here.
        const LibraryDestination live{u"livetv"_s, u"Live TV"_s, ZaveloSymbol::LiveTV, false};
        const LibraryDestination shows{u"s"_s, u"Series"_s, ZaveloSymbol::TvShows, false};
        const LibraryDestination homeVideos{u"h"_s, u"Camcorder"_s, ZaveloSymbol::Videos, false};
        const LibraryDestination musicVideos{u"v"_s, u"Clips"_s, ZaveloSymbol::MusicVideos, false};
        // A library of another kind still gets an entry, with the fallback symbol.
        const LibraryDestination other{u"o"_s, u"Books"_s, ZaveloSymbol::Fallback, false};
        // Takes the entry by value, so marking the copy leaves the shared constants unselected for
        // the other rows.
        const auto selected = [](LibraryDestination entry) {
            entry.selected = true;
            return entry;
        };

        // Home is not among the destinations and is still expected in front.
        QTest::newRow("home first, then each kind with its symbol")
            << all << Destination::home() << QList{selected(home), movies, live, shows, homeVideos, musicVideos, other};
        QTest::newRow("a library is selected by its id")
            << all << Destination::libraryWith(u"s"_s)
            << QList{home, movies, live, selected(shows), homeVideos, musicVideos, other};
        QTest::newRow("live TV selected")
            << QList{Destination::liveTV()} << Destination::liveTV() << QList{home, selected(live)};
        // Nothing is marked, not even home, although downloads comes back to the home entry when
        // focus returns.
        QTest::newRow("downloads selects no entry")
            << QList{Destination::libraryWith(u"m"_s)} << Destination::downloads() << QList{home, movies};
        // The id has no match among the libraries, so there is no title or symbol to show. The
        // entry is left out even though it is the current destination, and the selection does not
        // fall back to home.
        QTest::newRow("a library Home no longer lists has no entry")
            << QList{Destination::libraryWith(u"gone"_s), Destination::libraryWith(u"m"_s)}
            << Destination::libraryWith(u"gone"_s) << QList{home, movies};
        // Home in the list must not produce a second home entry beside the one that is put in
        // front.
        QTest::newRow("home and downloads among the destinations give none")
            << QList{Destination::home(), Destination::downloads(), Destination::libraryWith(u"m"_s)}
            << Destination::libraryWith(u"m"_s) << QList{home, selected(movies)};
    }
    void entries()
    {
        QFETCH(QList<Destination>, destinations);
        QFETCH(Destination, current);
        QFETCH(QList<LibraryDestination>, expected);

        // This supplies titles and kinds, looked up by id. A library that the destinations do not
        // name gets no entry, as the shorter rows show.
        const QList<Library> libraries{{u"s"_s, u"Series"_s, LibraryKind::shows()},
                                       {u"m"_s, u"Films"_s, LibraryKind::movies()},
                                       {u"h"_s, u"Camcorder"_s, LibraryKind::homeVideos()},
                                       {u"v"_s, u"Clips"_s, LibraryKind::musicVideos()},
                                       {u"o"_s, u"Books"_s, LibraryKind::other(u"books"_s)},
                                       {u"tv"_s, u"Live"_s, LibraryKind::liveTV()}};
        const auto actual = TvSidebar::entries(destinations, libraries, current);
        // Comes before the loop because a failed comparison leaves the slot, so expected is not
        // indexed past its end.
        QCOMPARE(actual.size(), expected.size());
        for (qsizetype i = 0; i < actual.size(); ++i) {
            QCOMPARE(actual[i].id, expected[i].id);
            QCOMPARE(actual[i].title, expected[i].title);
            QCOMPARE(actual[i].symbol, expected[i].symbol);
            QCOMPARE(actual[i].selected, expected[i].selected);
        }
    }

    // The destination is turned into an entry id and that id back into a destination. The last
    // column is separate because the way back is not always the way in: downloads gives home, and
    // home selects home.
    void entryAndDestination_data()
    {
        QTest::addColumn<Destination>("destination");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<Destination>("selects");

        QTest::newRow("home") << Destination::home() << u"home"_s << Destination::home();
        QTest::newRow("downloads comes back to home") << Destination::downloads() << u"home"_s << Destination::home();
        QTest::newRow("live TV") << Destination::liveTV() << u"livetv"_s << Destination::liveTV();
        QTest::newRow("a library") << Destination::libraryWith(u"m"_s) << u"m"_s << Destination::libraryWith(u"m"_s);
    }
    void entryAndDestination()
    {
        QFETCH(Destination, destination);
        QFETCH(QString, entry);
        QFETCH(Destination, selects);

        QCOMPARE(TvSidebar::entryOf(destination), entry);
        QVERIFY(TvSidebar::destinationOf(entry) == selects);
    }
};

ZAVELO_TEST_GUILESS_MAIN(TvSidebarTest)

} // namespace tst_tvsidebar

#include "tst_tvsidebar.moc"
