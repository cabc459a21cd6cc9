/*
 * Fixes the stored form of a top shelf snapshot and the text derived from it. A full example is
 * encoded to exact bytes and decoded again, and hand-written JSON shows which gaps the decoder
 * accepts and which make it give nothing. Further tables check the section titles built from a
 * snapshot's rows and server name, and the rule by which TopShelfCopy::distinctName keeps or drops
 * a name. Changing example() means changing exampleBytes too, since they describe the same
 * snapshot.
 */
#include "screens/home/topshelf/TopShelfCopy.h"
#include "screens/home/topshelf/TopShelfSnapshot.h"
#include "tests/support/TestMain.h"

#include <QTest>
#include <limits>

namespace tst_topshelfsnapshot
{

using namespace zavelo;

namespace
{

/// One episode still being watched and one new film.
TopShelfSnapshot example()
{
    TopShelfEntry episode;
    episode.itemID = QStringLiteral("ep-1");
    episode.kind = TopShelfEntry::Kind::episode;
    episode.seriesID = QStringLiteral("show-1");
    episode.seasonNumber = 2;
    episode.title = QStringLiteral("The Show · S2 E5");
    episode.picture = QStringLiteral("ep-1-thumb-t1.jpg");
    episode.progress = 0.25;
    // The kind is left at its default, which the expected bytes show as movie. Progress, season
    // and series stay unset and so have no keys there.
    TopShelfEntry film;
    film.itemID = QStringLiteral("mov-1");
    film.title = QStringLiteral("A Film");
    film.picture = QStringLiteral("mov-1-primary-t2.jpg");
    // The version isn't set here either; a new snapshot is expected to carry 2.
    TopShelfSnapshot snapshot;
    snapshot.account = QStringLiteral("acc-1");
    snapshot.entries = {episode};
    snapshot.recentEntries = {film};
    snapshot.serverName = QStringLiteral("Den");
    return snapshot;
}

// Keys stand in alphabetical order with no space between tokens. The middle dot is written as its
// two UTF-8 bytes in an ordinary literal, because escapes have no effect inside the raw strings
// around it.
const QByteArray exampleBytes = QByteArrayLiteral(
    R"({"account":"acc-1","entries":[{"itemID":"ep-1","kind":"episode","picture":"ep-1-thumb-t1.jpg",)"
    R"("progress":0.25,"seasonNumber":2,"seriesID":"show-1","title":"The Show )"
    "\xc2\xb7"
    R"( S2 E5"}],)"
    R"("recentEntries":[{"itemID":"mov-1","kind":"movie","picture":"mov-1-primary-t2.jpg","title":"A Film"}],)"
    R"("serverName":"Den","version":2})");

// Fills in only the id and title, so everything optional stays absent and the kind stays movie.
TopShelfEntry bareEntry(const char *id)
{
    TopShelfEntry entry;
    entry.itemID = QString::fromLatin1(id);
    entry.title = QStringLiteral("Title");
    return entry;
}

} // namespace

class TopShelfSnapshotTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Both comparisons are needed. A round trip alone would still pass if encoder and decoder
    // agreed on a changed format, and then snapshots stored earlier could become unreadable.
    void theExampleGivesSortedCompactBytesAndReadsBack()
    {
        const auto bytes = encodeTopShelfSnapshot(example());
        QVERIFY(bytes);
        QCOMPARE(*bytes, exampleBytes);
        QCOMPARE(decodeTopShelfSnapshot(*bytes), std::optional(example()));
    }

    // Picture, progress, season, series and server name are unset, and their keys must be missing
    // rather than null. An empty list is not an absent value: recentEntries is still written as
    // [].
    void absentValuesAreLeftOutNeverNull()
    {
        TopShelfSnapshot snapshot;
        snapshot.account = QStringLiteral("a");
        snapshot.entries = {bareEntry("m")};
        const auto bytes = encodeTopShelfSnapshot(snapshot);
        QVERIFY(bytes);
        QCOMPARE(*bytes,
                 QByteArrayLiteral(R"({"account":"a","entries":[{"itemID":"m","kind":"movie","title":"Title"}],)"
                                   R"("recentEntries":[],"version":2})"));
    }

    // JSON has no way to write these two values as numbers.
    void aProgressWithoutANumberHasNoEncoding_data()
    {
        QTest::addColumn<double>("progress");
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
    }
    void aProgressWithoutANumberHasNoEncoding()
    {
        QFETCH(double, progress);
        auto snapshot = example();
        // One such value in one entry leaves the whole snapshot without an encoding; the encoder
        // doesn't just drop the progress.
        snapshot.recentEntries[0].progress = progress;
        QCOMPARE(encodeTopShelfSnapshot(snapshot), std::nullopt);
    }

    // The last three columns count only for readable rows. In the others, 0 and false are fillers
    // that reading() never fetches.
    void reading_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<qint64>("version");
        QTest::addColumn<int>("recentCount");
        QTest::addColumn<bool>("hasServerName");

        // The smallest entry that decodes: id, kind and title.
        const QByteArray entry = R"({"itemID":"m","kind":"movie","title":"T"})";
        QTest::newRow("no recently added list reads as empty")
            << QByteArray(R"({"account":"a","entries":[)" + entry + R"(],"version":2,"serverName":"S"})") << true
            << qint64(2) << 0 << true;
        // Version 1 is kept as read and not raised to the current one.
        QTest::newRow("no server name reads as none")
            << QByteArray(R"({"account":"a","entries":[],"recentEntries":[)" + entry + R"(],"version":1})") << true
            << qint64(1) << 1 << false;
        QTest::newRow("unknown keys are ignored")
            << QByteArray(R"({"account":"a","entries":[],"recentEntries":[],"version":2,"extra":[1]})") << true
            << qint64(2) << 0 << false;
        // The decoder passes a later version through unchanged, so code that can't handle version
        // 3 has to check the number itself.
        QTest::newRow("a later version still decodes")
            << QByteArray(R"({"account":"a","entries":[],"version":3})") << true << qint64(3) << 0 << false;
        // One entry of an unknown kind makes the whole decode fail; it isn't skipped to save the
        // rest.
        QTest::newRow("another kind spoils the whole snapshot")
            << QByteArray(R"({"account":"a","entries":[{"itemID":"m","kind":"show","title":"T"}],"version":2})")
            << false << qint64(0) << 0 << false;
        // The entries list is required, while a missing recentEntries list reads as empty, as in
        // the first row.
        QTest::newRow("no entries") << QByteArray(R"({"account":"a","recentEntries":[],"version":2})") << false
                                    << qint64(0) << 0 << false;
        // The season may be left out, but if present it must be a number. The text "2" is neither
        // converted nor treated as absent.
        QTest::newRow("a season written as text")
            << QByteArray(R"({"account":"a","entries":[{"itemID":"e","kind":"episode","seasonNumber":"2",)"
                          R"("title":"T"}],"version":2})")
            << false << qint64(0) << 0 << false;
        QTest::newRow("a version written as text")
            << QByteArray(R"({"account":"a","entries":[],"version":"2"})") << false << qint64(0) << 0 << false;
        QTest::newRow("an entry without a title")
            << QByteArray(R"({"account":"a","entries":[{"itemID":"m","kind":"movie"}],"version":2})") << false
            << qint64(0) << 0 << false;
        QTest::newRow("not an object") << QByteArray("[]") << false << qint64(0) << 0 << false;
        QTest::newRow("not JSON") << QByteArray("{") << false << qint64(0) << 0 << false;
    }
    void reading()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, readable);
        const auto snapshot = decodeTopShelfSnapshot(bytes);
        QCOMPARE(snapshot.has_value(), readable);
        // Without a snapshot there is nothing to look into, so the test must end before the
        // accesses below.
        if (!readable)
            return;
        QFETCH(qint64, version);
        QFETCH(int, recentCount);
        QFETCH(bool, hasServerName);
        QCOMPARE(snapshot->version, version);
        QCOMPARE(snapshot->recentEntries.size(), recentCount);
        QCOMPARE(snapshot->serverName.has_value(), hasServerName);
    }

    // A section appears only for a row that has entries, with the continue section first.
    void sections_data()
    {
        QTest::addColumn<bool>("continueRows");
        QTest::addColumn<bool>("recentRows");
        QTest::addColumn<std::optional<QString>>("serverName");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("no rows, no sections")
            << false << false << std::optional(QStringLiteral("Den")) << QStringList();
        QTest::newRow("both rows") << true << true << std::optional<QString>()
                                   << QStringList{QStringLiteral("Continue watching"),
                                                  QStringLiteral("Recently added")};
        // Nothing remains of this name after trimming, so the title is the plain one, as if no
        // name were given.
        QTest::newRow("only recent, blank name")
            << false << true << std::optional(QStringLiteral("  \n ")) << QStringList{QStringLiteral("Recently added")};
        // The name is trimmed at both ends before it joins the title: " Den\n" becomes "Den".
        QTest::newRow("name trimmed") << false << true << std::optional(QStringLiteral(" Den\n"))
                                      << QStringList{QStringLiteral("Recently added in Den")};
        // The server name has no effect on the continue section's title.
        QTest::newRow("only continue") << true << false << std::optional(QStringLiteral("Den"))
                                       << QStringList{QStringLiteral("Continue watching")};
    }
    void sections()
    {
        QFETCH(bool, continueRows);
        QFETCH(bool, recentRows);
        QFETCH(std::optional<QString>, serverName);
        QFETCH(QStringList, titles);
        TopShelfSnapshot snapshot;
        if (continueRows)
            snapshot.entries = {bareEntry("c")};
        if (recentRows)
            snapshot.recentEntries = {bareEntry("r")};
        snapshot.serverName = serverName;
        QStringList shown;
        for (const auto &section : snapshot.sections())
            shown.append(section.title);
        QCOMPARE(shown, titles);
        // Each filled row holds one entry and each bool counts as 0 or 1, so both rows give 2 and
        // no rows give 0.
        QCOMPARE(snapshot.allEntries().size(), int(continueRows) + int(recentRows));
    }

    // A name is kept only if it isn't empty and differs from the other by more than case.
    void distinctName_data()
    {
        QTest::addColumn<std::optional<QString>>("name");
        QTest::addColumn<std::optional<QString>>("other");
        QTest::addColumn<std::optional<QString>>("expected");
        const auto den = std::optional(QStringLiteral("Den"));
        QTest::newRow("absent") << std::optional<QString>() << den << std::optional<QString>();
        // Den and dEN count as the same name, so nothing is returned.
        QTest::newRow("same but for case") << den << std::optional(QStringLiteral("dEN")) << std::optional<QString>();
        QTest::newRow("different") << den << std::optional(QStringLiteral("Loft")) << den;
        // With no other name to match, Den is kept.
        QTest::newRow("other absent") << den << std::optional<QString>() << den;
        // An empty name is dropped even though the other is absent, so the caller gets no value
        // rather than an empty string.
        QTest::newRow("empty against absent")
            << std::optional(QString()) << std::optional<QString>() << std::optional<QString>();
    }
    void distinctName()
    {
        QFETCH(std::optional<QString>, name);
        QFETCH(std::optional<QString>, other);
        QFETCH(std::optional<QString>, expected);
        QCOMPARE(TopShelfCopy::distinctName(name, other), expected);
    }
};

ZAVELO_TEST_GUILESS_MAIN(TopShelfSnapshotTest)

} // namespace tst_topshelfsnapshot

#include "tst_topshelfsnapshot.moc"
