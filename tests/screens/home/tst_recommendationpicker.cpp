/*
 * Checks how recommendations are chosen: watched, started and excluded titles are filtered out,
 * the rest are ranked and topped up from a fallback, and a seeded shuffle picks a selection for
 * the day. The small builders make titles with only the fields a case needs, and results are
 * reduced to ids so that order and membership are compared together. The shuffle must be
 * repeatable for the same seed and day, so its hash and generator are pinned to exact numbers and
 * its expected selections depend on them.
 */
#include "screens/home/RecommendationPicker.h"
#include "tests/support/ItemIds.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_recommendationpicker
{

using namespace zavelo;
using zavelo::test::ids;

namespace
{

// A missing rating means unrated, not zero. An empty name falls back to the id, so titles with
// equal ratings can still be told apart by name.
RecommendationTitle title(const QString &id, std::optional<double> rating, const QString &name = {})
{
    RecommendationTitle title;
    title.item.id = id;
    title.item.name = name.isEmpty() ? id : name;
    title.communityRating = rating;
    return title;
}

// Keeps the order of the list, so one comparison covers both which titles were chosen and how they
// are ranked.
QList<QString> ids(const QList<RecommendationTitle> &titles)
{
    QList<QString> list;
    for (const auto &title : titles)
        list.append(title.item.id);
    return list;
}

/// t0 ranks first, t4 last.
QList<RecommendationTitle> rankedPool()
{
    QList<RecommendationTitle> pool;
    // Ratings run from 9.0 for t0 down to 5.0 for t4, with no ties, so rank never has to fall back
    // on names or ids.
    for (int i = 0; i < 5; ++i)
        pool.append(title(QStringLiteral("t%1").arg(i), 9.0 - i));
    return pool;
}

} // namespace

class RecommendationPickerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hashAndGeneratorGoldenValues()
    {
        // Pins the 64-bit FNV-1a hash; any change to it would move the daily selections as well.
        QCOMPARE(RecommendationPicker::fnv1a("a"), Q_UINT64_C(0xaf63dc4c8601ec8c));
        quint64 state = RecommendationPicker::fnv1a("lib1|1-2026-3-7");
        // Checked before the generator runs, so a wrong starting state is not mistaken for a fault
        // in splitMix64.
        QCOMPARE(state, Q_UINT64_C(0x6928ec2f156526ad));
        QCOMPARE(RecommendationPicker::splitMix64(state), Q_UINT64_C(0x361a98ca06d0aea4));
    }

    void dailyShuffle_data()
    {
        QTest::addColumn<QString>("seedA");
        // Qt Test matches column types exactly, which is why the rows wrap their limits in
        // qsizetype instead of passing plain int literals.
        QTest::addColumn<qsizetype>("limit");
        QTest::addColumn<QList<QString>>("expected");

        // The pool shuffles to t4, t0, t3, t2, t1; the front is handed back in rank order.
        QTest::newRow("limit 3") << QStringLiteral("lib1") << qsizetype(3)
                                 << QList<QString>{QStringLiteral("t0"), QStringLiteral("t3"), QStringLiteral("t4")};
        // The first of the shuffled t4, t0, t3, t2, t1 is t4, the lowest ranked title. Taking the
        // front before the shuffle would give t0.
        QTest::newRow("limit 1") << QStringLiteral("lib1") << qsizetype(1) << QList<QString>{QStringLiteral("t4")};
        QTest::newRow("limit beyond the pool keeps all in rank order") << QStringLiteral("lib1") << qsizetype(20)
                                                                       << QList<QString>{QStringLiteral("t0"),
                                                                                         QStringLiteral("t1"),
                                                                                         QStringLiteral("t2"),
                                                                                         QStringLiteral("t3"),
                                                                                         QStringLiteral("t4")};
    }

    void dailyShuffle()
    {
        QFETCH(QString, seedA);
        QFETCH(qsizetype, limit);
        QFETCH(QList<QString>, expected);
        auto pool = rankedPool();
        // The pool goes in as t4 to t0, so results in rank order cannot come from merely keeping
        // the input order.
        std::reverse(pool.begin(), pool.end());
        QCOMPARE(ids(RecommendationPicker::dailyShuffle(pool, seedA, QStringLiteral("1-2026-3-7"), limit)), expected);
    }

    void shuffleEdges()
    {
        // An empty pool gives an empty list, even with a limit of 20.
        QVERIFY(RecommendationPicker::dailyShuffle({}, QStringLiteral("a"), QStringLiteral("b"), 20).isEmpty());
        // A single title survives empty seeds and a limit far above the pool size.
        QCOMPARE(ids(RecommendationPicker::dailyShuffle({title(QStringLiteral("only"), 1)}, {}, {}, 20)),
                 QList<QString>{QStringLiteral("only")});
        // Another day gives another selection from the same pool.
        QList<RecommendationTitle> big;
        // 40 titles against a limit of 20 leave room for different selections. With a limit of 40
        // or more, every day would give the same list, because the result comes back in rank
        // order.
        for (int i = 0; i < 40; ++i)
            big.append(title(QStringLiteral("t%1").arg(i), i));
        const auto monday =
            RecommendationPicker::dailyShuffle(big, QStringLiteral("lib1"), QStringLiteral("1-2026-3-7"), 20);
        // The same seed, day and pool must repeat the selection exactly.
        QCOMPARE(RecommendationPicker::dailyShuffle(big, QStringLiteral("lib1"), QStringLiteral("1-2026-3-7"), 20),
                 monday);
        QVERIFY(RecommendationPicker::dailyShuffle(big, QStringLiteral("lib1"), QStringLiteral("1-2026-3-8"), 20)
                != monday);
    }

    // Genres are counted once per title: a and b are each in three titles, c in two and d in one.
    // The tie goes to the smaller id, so a precedes b, and d falls outside the top three. Counting
    // the repeated b in the first title would give it four and put it first.
    void topGenres()
    {
        QList<RecommendationTitle> titles;
        const auto genres = [](std::initializer_list<const char *> names) {
            RecommendationTitle title;
            for (const auto *name : names)
                title.genreIDs.append(QString::fromLatin1(name));
            return title;
        };
        titles << genres({"b", "a", "c", "d", "b"}) << genres({"b", "a", "c"}) << genres({"a", "b"});
        QCOMPARE(RecommendationPicker::topGenres(titles),
                 (QList<QString>{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
        // Fewer than three genres give a shorter list, without padding.
        QCOMPARE(RecommendationPicker::topGenres({genres({"x"})}), QList<QString>{QStringLiteral("x")});
    }

    void rankOrder_data()
    {
        QTest::addColumn<QList<RecommendationTitle>>("titles");
        QTest::addColumn<QList<QString>>("expected");

        // Even a rating of 0.5 ranks above no rating, so a missing value must not be treated as a
        // number in the middle of the scale.
        QTest::newRow("unrated after every rated title")
            << QList<RecommendationTitle>{title(QStringLiteral("n"), std::nullopt), title(QStringLiteral("low"), 0.5)}
            << QList<QString>{QStringLiteral("low"), QStringLiteral("n")};
        // Rating and name are equal here, so the id is the last tie-breaker; the input has b first
        // to show that it is sorted.
        QTest::newRow("unrated alike by id")
            << QList<RecommendationTitle>{title(QStringLiteral("b"), std::nullopt, QStringLiteral("Same")),
                                          title(QStringLiteral("a"), std::nullopt, QStringLiteral("Same"))}
            << QList<QString>{QStringLiteral("a"), QStringLiteral("b")};
        // With equal ratings the name decides: "Z" is U+005A and "a" is U+0061, so Zoo comes
        // first. A comparison that ignores case would reverse them.
        QTest::newRow("names by code point, capitals first")
            << QList<RecommendationTitle>{title(QStringLiteral("1"), 5, QStringLiteral("apple")),
                                          title(QStringLiteral("2"), 5, QStringLiteral("Zoo"))}
            << QList<QString>{QStringLiteral("2"), QStringLiteral("1")};
        // "é" written as e and a combining accent equals the precomposed letter, which sorts after "f".
        QTest::newRow("names compared after NFC")
            << QList<RecommendationTitle>{title(QStringLiteral("1"), 5, QStringLiteral("e\u0301")),
                                          title(QStringLiteral("2"), 5, QStringLiteral("f"))}
            << QList<QString>{QStringLiteral("2"), QStringLiteral("1")};
    }

    void rankOrder()
    {
        QFETCH(QList<RecommendationTitle>, titles);
        QFETCH(QList<QString>, expected);
        // Ranking is checked through pool() with an empty fallback, so nothing is added to reach
        // 20. In the NFC row the composed letter is U+00E9, above "f" at U+0066, while a bare "e"
        // at U+0065 would sort below it.
        QCOMPARE(ids(RecommendationPicker::pool(titles, {}, {}, 20)), expected);
    }

    void candidatesLeaveOutWatchedStartedAndExcluded()
    {
        auto played = title(QStringLiteral("played"), 9);
        played.item.userData.played = true;
        auto started = title(QStringLiteral("started"), 9);
        started.item.userData.position = Duration::seconds(5);
        auto atZero = title(QStringLiteral("zero"), 9);
        // A position that is present but zero does not count as started, so this title stays.
        atZero.item.userData.position = Duration();
        // One excluded episode removes two titles: the one with its own id and the one with its
        // series id.
        Item episode;
        episode.id = QStringLiteral("ep");
        episode.seriesID = QStringLiteral("show");
        const QList<RecommendationTitle> titles{played,
                                                started,
                                                atZero,
                                                title(QStringLiteral("show"), 9),
                                                title(QStringLiteral("ep"), 9),
                                                title(QStringLiteral("free"), 9),
                                                title(QStringLiteral("zero"), 1)};
        // The second "zero" is dropped as a duplicate id. Input order is kept: by rank, two titles
        // rated 9 would be ordered by name, with "free" first.
        QCOMPARE(ids(RecommendationPicker::candidates(titles, {episode})),
                 (QList<QString>{QStringLiteral("zero"), QStringLiteral("free")}));
    }

    void poolTopsUpFromTheFallback()
    {
        QList<RecommendationTitle> primary;
        for (int i = 0; i < 12; ++i)
            primary.append(title(QStringLiteral("p%1").arg(i), 5));
        // p0 is already in the primary list, so its copy here must be skipped despite the higher
        // rating.
        QList<RecommendationTitle> fallback{title(QStringLiteral("p0"), 9)};
        for (int i = 0; i < 10; ++i)
            fallback.append(title(QStringLiteral("f%1").arg(i), 1));
        const auto pool = RecommendationPicker::pool(primary, fallback, {}, 20);
        // Twelve primary titles leave eight places, filled by f0 to f7 from index 12 on. Had the
        // repeated p0 taken a place, the last would be f6.
        QCOMPARE(pool.size(), 20);
        QCOMPARE(pool.at(12).item.id, QStringLiteral("f0"));
        QCOMPARE(pool.last().item.id, QStringLiteral("f7"));

        QList<RecommendationTitle> many;
        for (int i = 0; i < 25; ++i)
            many.append(title(QStringLiteral("m%1").arg(i), 5));
        // 20 is the size to top up to, not a cap: 25 primary titles all stay and the fallback adds
        // none.
        QCOMPARE(RecommendationPicker::pool(many, fallback, {}, 20).size(), 25);
    }

    void dayKeyFromTheLocalDate()
    {
        // Month and day are written without leading zeros. This is the form the shuffle cases pass
        // in as the day, and different text for the same date would give a different seed.
        QCOMPARE(RecommendationPicker::dayKey(QDate(2026, 3, 7)), QStringLiteral("1-2026-3-7"));
        QCOMPARE(RecommendationPicker::dayKey(QDate(2026, 12, 31)), QStringLiteral("1-2026-12-31"));
    }
};

ZAVELO_TEST_GUILESS_MAIN(RecommendationPickerTest)

} // namespace tst_recommendationpicker

#include "tst_recommendationpicker.moc"
