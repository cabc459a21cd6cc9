/*
 * Tests how the latest items of a library become a shelf of new titles. Movie and video libraries
 * filter the items by kind. For shows, the items are episodes: their series ids are collected and
 * looked up, and each series found gets its episode and a short note. The load tests use a
 * scripted source with requests such as "latest s" for a library and "series x" for a lookup, and
 * cover failures as well as answers arriving out of order.
 */
#include "screens/home/FreshShelves.h"
#include "tests/screens/home/support/ScriptedHome.h"
#include "tests/screens/home/support/Titles.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_freshshelves
{

using namespace zavelo;
using namespace zavelo::test;

namespace
{

// A no-break space, which keeps the words it joins on the same line when a note is wrapped.
const QString nbsp(QChar(0x00A0));

// A lookup result with nothing but the title. Its id is what ties it to the episodes.
RecommendationTitle series(const QString &id)
{
    return {titled(id, ItemKind::show), {}, std::nullopt};
}

} // namespace

class FreshShelvesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void titlesByLibraryKind_data()
    {
        QTest::addColumn<LibraryKind>("kind");
        QTest::addColumn<QList<QString>>("expected");

        QTest::newRow("movies") << LibraryKind::movies() << QList<QString>{QStringLiteral("m")};
        QTest::newRow("home videos") << LibraryKind::homeVideos() << QList<QString>{QStringLiteral("v")};
        QTest::newRow("music videos") << LibraryKind::musicVideos() << QList<QString>{QStringLiteral("v")};
        QTest::newRow("another kind") << LibraryKind::other(QStringLiteral("books")) << QList<QString>();
    }

    void titlesByLibraryKind()
    {
        QFETCH(LibraryKind, kind);
        QFETCH(QList<QString>, expected);
        // One item of each of three kinds, so a row shows exactly what its library lets through.
        // The collection passes in none of them.
        const QList<Item> answer{titled(QStringLiteral("m")),
                                 titled(QStringLiteral("v"), ItemKind::video),
                                 titled(QStringLiteral("c"), ItemKind::collection)};
        QCOMPARE(idsOf(FreshShelves::titles(answer, kind)), expected);
    }

    void seriesShelfOfNewEpisodes()
    {
        // Covers the special cases in one list: series b occurs twice, a9 has an episode number
        // but no season, and "loose" belongs to no series.
        QList<Item> episodes{episodeOf(QStringLiteral("b3"), QStringLiteral("b"), 2, 5),
                             episodeOf(QStringLiteral("a9"), QStringLiteral("a"), std::nullopt, 9),
                             episodeOf(QStringLiteral("b2"), QStringLiteral("b"), 2, 4),
                             titled(QStringLiteral("loose"), ItemKind::episode),
                             episodeOf(QStringLiteral("c1"), QStringLiteral("c"), 1, 1)};
        const auto latest = FreshShelves::seriesLatest(episodes);
        // Series stand in the order of their first episode, each once, so the second episode of b
        // adds nothing.
        QCOMPARE(latest.seriesIDs, (QList<QString>{QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("c")}));
        // The lookup did not find "c".
        const auto fresh =
            FreshShelves::seriesShelf(latest, {series(QStringLiteral("a")), series(QStringLiteral("b"))});
        // The lookup answered a before b, so the shelf's order comes from seriesIDs and not from
        // the answer.
        QCOMPARE(idsOf(fresh.items), (QList<QString>{QStringLiteral("b"), QStringLiteral("a")}));
        // Of b3 and b2 the one listed first represents the series. Its season 2 and episode 5 give
        // the "S2" and "E5" of the note.
        QCOMPARE(fresh.parts.value(QStringLiteral("b")).id, QStringLiteral("b3"));
        QCOMPARE(fresh.notes.value(QStringLiteral("b")),
                 QStringLiteral("New") + nbsp + QStringLiteral("episode") + nbsp + QStringLiteral("· S2") + nbsp
                     + QStringLiteral("E5"));
        // a9 has the number 9 but no season, and without both the note falls back to its short
        // form.
        QCOMPARE(fresh.notes.value(QStringLiteral("a")), QStringLiteral("New episode"));
    }

    void atMostFortySeriesAreLookedUp()
    {
        QList<Item> episodes;
        // 45 episodes of 45 different series, s0 to s44. The first 40 are kept, so s39 is the last
        // and s40 to s44 are left out.
        for (int i = 0; i < 45; ++i)
            episodes.append(episodeOf(QStringLiteral("e%1").arg(i), QStringLiteral("s%1").arg(i)));
        const auto latest = FreshShelves::seriesLatest(episodes);
        QCOMPARE(latest.seriesIDs.size(), 40);
        QCOMPARE(latest.seriesIDs.last(), QStringLiteral("s39"));
    }

    void failedSeriesLookup_data()
    {
        QTest::addColumn<bool>("strict");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("fails");

        // The strict flag matters only for server errors. A refusal fails the load even when it is
        // lenient.
        QTest::newRow("lenient, server error: empty shelf") << false << false << false;
        QTest::newRow("strict, server error: fails") << true << false << true;
        QTest::newRow("lenient, refused: fails") << false << true << true;
    }

    void failedSeriesLookup()
    {
        QFETCH(bool, strict);
        QFETCH(bool, refused);
        QFETCH(bool, fails);
        const auto source = std::make_shared<ScriptedHome>();
        const auto error = refused ? ZaveloError::unauthorized() : ZaveloError::unreachable();
        // This first request succeeds, and its episode of series x leads to the second one, which
        // is where the error comes in.
        source->script(QStringLiteral("latest s"), QList<Item>{episodeOf(QStringLiteral("e"), QStringLiteral("x"))});
        source->script(QStringLiteral("series x"), Result<QList<RecommendationTitle>>(error));
        const auto task = FreshShelves::loadFresh(QStringLiteral("s"), LibraryKind::shows(), source, strict);
        QVERIFY(task.isFinished());
        if (fails)
            QCOMPARE(task.result(), Result<HomeFresh>(error));
        else
            QCOMPARE(task.result(), Result<HomeFresh>(HomeFresh()));
    }

    void shelvesKeepLibraryOrderAndReportRefusals()
    {
        const auto source = std::make_shared<ScriptedHome>();
        // Holding a and b lets the test choose the order of their answers, while c is refused
        // without waiting.
        source->hold(QStringLiteral("latest a"));
        source->hold(QStringLiteral("latest b"));
        source->script(QStringLiteral("latest a"), QList<Item>{titled(QStringLiteral("a1"))});
        source->script(QStringLiteral("latest b"), QList<Item>{titled(QStringLiteral("b1"))});
        source->script(QStringLiteral("latest c"), Result<QList<Item>>(ZaveloError::unauthorized()));
        const auto task = FreshShelves::loadFreshShelves(
            {movieLibrary(QStringLiteral("a")), movieLibrary(QStringLiteral("b")), movieLibrary(QStringLiteral("c"))},
            source);
        // b answers before a, so shelves added in order of arrival would put b1 first and fail the
        // checks below.
        source->release(QStringLiteral("latest b"));
        source->release(QStringLiteral("latest a"));
        QVERIFY(task.isFinished());
        const auto loaded = task.result();
        QCOMPARE(loaded.fresh.size(), 3);
        QCOMPARE(idsOf(loaded.fresh.at(0).items), QList<QString>{QStringLiteral("a1")});
        QCOMPARE(idsOf(loaded.fresh.at(1).items), QList<QString>{QStringLiteral("b1")});
        // The refused library keeps its place with an empty shelf, so positions still match the
        // list of libraries. The refusal does not cost the other two their shelves; it is reported
        // through denied.
        QVERIFY(loaded.fresh.at(2).items.isEmpty());
        QVERIFY(loaded.denied);
    }
};

ZAVELO_TEST_GUILESS_MAIN(FreshShelvesTest)

} // namespace tst_freshshelves

#include "tst_freshshelves.moc"
