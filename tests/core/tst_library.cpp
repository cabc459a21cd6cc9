/*
 * Checks two rules about libraries: how many pictures a genre shows and how library kinds are
 * grouped. A genre's mosaic takes either the first four pictures or a single one, and is empty
 * when there are none. Kinds compare by case and, for other, also by the text they carry.
 */
#include "core/Library.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_library
{

using namespace zavelo;

class LibraryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mosaicShowsFourOrOne_data()
    {
        QTest::addColumn<int>("available");
        QTest::addColumn<int>("shown");
        QTest::newRow("none stays empty") << 0 << 0;
        QTest::newRow("one alone") << 1 << 1;
        // Two or three pictures don't fill a mosaic, so just the first is used.
        QTest::newRow("two give one") << 2 << 1;
        QTest::newRow("three give one") << 3 << 1;
        QTest::newRow("four make a mosaic") << 4 << 4;
        QTest::newRow("five give the first four") << 5 << 4;
    }

    void mosaicShowsFourOrOne()
    {
        QFETCH(int, available);
        QFETCH(int, shown);
        Genre genre{QStringLiteral("g"), QStringLiteral("Drama"), {}};
        for (int i = 0; i < available; ++i)
            genre.artwork.append(ArtworkRef{QString::number(i), ArtworkKind::primary, std::nullopt});
        // Each picture has its index as id, so this checks which ones are chosen and in what
        // order, not merely how many.
        QCOMPARE(genre.mosaicArtwork(), genre.artwork.first(shown));
    }

    void libraryKinds()
    {
        QVERIFY(LibraryKind::movies().isMoviesOrShows());
        QVERIFY(LibraryKind::shows().isMoviesOrShows());
        QVERIFY(!LibraryKind::homeVideos().isMoviesOrShows());
        QVERIFY(!LibraryKind::liveTV().isMoviesOrShows());
        // The text in other carries no meaning for these tests of kind: other with movies is
        // neither the movies kind nor a video kind.
        QVERIFY(!LibraryKind::other(QStringLiteral("movies")).isMoviesOrShows());
        QVERIFY(LibraryKind::homeVideos().isVideo());
        QVERIFY(LibraryKind::musicVideos().isVideo());
        QVERIFY(LibraryKind::shows().isVideo());
        QVERIFY(!LibraryKind::liveTV().isVideo());
        QVERIFY(!LibraryKind::other(QStringLiteral("movies")).isVideo());

        QVERIFY(LibraryKind::other(QStringLiteral("books")) == LibraryKind::other(QStringLiteral("books")));
        QVERIFY(LibraryKind::other(QStringLiteral("books")) != LibraryKind::other(QStringLiteral("music")));
        QVERIFY(LibraryKind::other(QStringLiteral("movies")) != LibraryKind::movies());
        QVERIFY(LibraryKind::musicVideos() != LibraryKind::homeVideos());
    }
};

ZAVELO_TEST_GUILESS_MAIN(LibraryTest)

} // namespace tst_library

#include "tst_library.moc"
