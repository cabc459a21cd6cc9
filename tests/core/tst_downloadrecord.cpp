/*
 * Checks the stored form of a download record and the small rules around downloads. Most tests
 * start from downloadingRecord, change a field or edit the JSON, and read it back, comparing whole
 * records or the single field at stake. DownloadState is also parsed on its own, from texts that
 * must be readable and texts that must not. The remaining tests cover the network classification,
 * what a failed segment lookup does to a download, and the form of artwork keys.
 */
#include "core/DownloadRecord.h"
#include "core/DownloadSegments.h"
#include "core/Json.h"
#include "tests/support/TestMain.h"

#include <QTest>
#include <cmath>

namespace tst_downloadrecord
{

using namespace zavelo;

namespace
{

// A partly transferred film with seasonID, segments, pictures and retainedProgress left unset; the
// test of absent fields relies on those four gaps.
DownloadRecord downloadingRecord()
{
    DownloadRecord record;
    record.item = Item{.id = QStringLiteral("i1"), .kind = ItemKind::movie, .name = QStringLiteral("Film")};
    record.source = MediaSource{.id = QStringLiteral("s1"),
                                .container = Container::mp4(),
                                .videoCodec = VideoCodec::h264(),
                                .audioCodecs = {AudioCodec::aac()}};
    record.libraryID = QStringLiteral("L1");
    record.libraryName = QStringLiteral("Movies");
    record.libraryOrder = 2;
    record.fileName = QStringLiteral("media.mp4");
    record.state = DownloadState::downloading(0.25);
    record.transferStarted = true;
    return record;
}

} // namespace

class DownloadRecordTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void storedFormLeavesAbsentFieldsOut()
    {
        const auto record = downloadingRecord();
        const auto json = json::write(record);
        QVERIFY(json.contains("transferStarted"));
        for (const char *absent : {"seasonID", "segments", "pictures", "retainedProgress"})
            QVERIFY2(!json.contains(absent), absent);
        // A state is stored as an object with one key naming the case and the payload nested
        // beneath it.
        QVERIFY(json["state"] == Json::parse(R"({"downloading":{"progress":0.25}})"));
        QCOMPARE(decodeJson<DownloadRecord>(json).value(), record);
    }

    void fullRecordRoundTrips()
    {
        auto record = downloadingRecord();
        record.seasonID = QStringLiteral("season");
        record.state = DownloadState::downloaded();
        // Larger than 32 bits can hold (4,294,967,295 at most), so a narrowing on the way through
        // JSON would show.
        record.byteSize = 5'000'000'000;
        record.artwork = {{QStringLiteral("i1-primary"), QStringLiteral("i1-primary.img")}};
        record.segments = QList<MediaSegment>{{MediaSegment::Kind::intro, Duration::seconds(5), Duration::seconds(60)}};
        record.pictures = QMap<QString, QUrl>{
            {QStringLiteral("i1-primary"), QUrl(QStringLiteral("https://media.example/Items/i1/Images/Primary"))}};
        // Goes through encoded text and the parser, not just the JSON tree as in the test above.
        QCOMPARE(parseJson<DownloadRecord>(encodeJson(record)).value(), record);
    }

    void retainedProgressIsNeverStored()
    {
        auto record = downloadingRecord();
        record.retainedProgress = 0.4;
        const auto read = decodeJson<DownloadRecord>(json::write(record)).value();
        QCOMPARE(read.retainedProgress, std::nullopt);
        // Equality takes retainedProgress into account: 0.4 before and nothing after make the two
        // records differ.
        QVERIFY(read != record);
    }

    void recordWithoutTheFlagCountsAsStarted()
    {
        auto json = json::write(downloadingRecord());
        // Stands for a stored record that lacks the key. The field stays absent after reading, and
        // only transferHasStarted() turns that absence into true.
        json.erase("transferStarted");
        const auto read = decodeJson<DownloadRecord>(json).value();
        QCOMPARE(read.transferStarted, std::nullopt);
        QVERIFY(read.transferHasStarted());
    }

    void storedTimesOutOfIntegerRangeSurviveAResave_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::newRow("far past an integer's range") << 1e300;
        QTest::newRow("far before it") << -1e300;
        // The largest signed 64-bit integer is about 9.22e18, so this value just fails to fit.
        // Converting such a double to an integer is undefined in C++, so writing whole seconds as
        // integers needs a range check first.
        QTest::newRow("just past it") << 9.3e18;
        QTest::newRow("whole and in range") << 7.0e8;
        QTest::newRow("fractional") << 12.5;
    }
    void storedTimesOutOfIntegerRangeSurviveAResave()
    {
        // A damaged record file can hold any number; writing it back must neither crash nor change it.
        QFETCH(double, seconds);
        auto json = json::write(downloadingRecord());
        // The date is stored as a bare number of seconds, which comes back as sinceReferenceDate.
        json["item"]["addedDate"] = seconds;
        const auto read = decodeJson<DownloadRecord>(json);
        QVERIFY(read);
        QCOMPARE(read->item.addedDate->sinceReferenceDate, seconds);
        const auto again = parseJson<DownloadRecord>(encodeJson(read.value()));
        QVERIFY(again);
        QCOMPARE(again.value(), read.value());
    }

    void readableStates_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<DownloadState>("state");
        QTest::newRow("queued") << QByteArray(R"({"queued":{}})") << DownloadState::queued();
        // Only known cases count towards the one key allowed: "paused" is passed over here, while
        // "queued" beside "failed" makes two and is refused below.
        QTest::newRow("unknown key beside a case")
            << QByteArray(R"({"queued":{},"paused":{}})") << DownloadState::queued();
        QTest::newRow("payload keys of a plain case ignored")
            << QByteArray(R"({"failed":{"why":1}})") << DownloadState::failed();
        // Progress written as the integer 1 must be read as the double 1.0.
        QTest::newRow("downloading") << QByteArray(R"({"downloading":{"progress":1}})")
                                     << DownloadState::downloading(1.0);
    }

    void readableStates()
    {
        QFETCH(QByteArray, text);
        QFETCH(DownloadState, state);
        QCOMPARE(parseJson<DownloadState>(text).value(), state);
    }

    void unreadableStates_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("description");
        const auto keyCount = QStringLiteral("Invalid number of keys found, expected one.");
        QTest::newRow("two cases") << QByteArray(R"({"queued":{},"failed":{}})") << keyCount;
        QTest::newRow("empty object") << QByteArray("{}") << keyCount;
        // A null description means that the row checks only that parsing fails, not the wording of
        // the error.
        QTest::newRow("case holding true") << QByteArray(R"({"queued":true})") << QString();
        QTest::newRow("downloading without progress") << QByteArray(R"({"downloading":{}})") << QString();
        QTest::newRow("progress as text") << QByteArray(R"({"downloading":{"progress":"half"}})") << QString();
    }

    void unreadableStates()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, description);
        const auto state = parseJson<DownloadState>(text);
        QVERIFY(!state.ok());
        if (!description.isEmpty())
            QCOMPARE(state.error().description, description);
    }

    void nanProgressNeverEqualsItself()
    {
        const auto state = DownloadState::downloading(std::nan(""));
        // NaN is unequal to itself, and the state's equality compares the progress, so even the
        // same object does not match. Cases without a payload, such as failed, are not affected.
        QVERIFY(!(state == state));
        QVERIFY(DownloadState::failed() == DownloadState::failed());
    }

    void networkClassification_data()
    {
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<bool>("wifi");
        QTest::addColumn<bool>("wired");
        QTest::addColumn<bool>("cellular");
        // The enum travels as an int, so a failed comparison prints numbers rather than names.
        QTest::addColumn<int>("network");
        // Reachability is decided first: without it the answer is none, even with all three
        // interfaces present.
        QTest::newRow("unsatisfied with interfaces") << false << true << true << true << int(DownloadNetwork::none);
        // Needs cellular with neither Wi-Fi nor Ethernet beside it; either one lifts the
        // restriction in the next two rows.
        QTest::newRow("cellular alone") << true << false << false << true << int(DownloadNetwork::cellularOnly);
        QTest::newRow("cellular beside Wi-Fi") << true << true << false << true << int(DownloadNetwork::unrestricted);
        QTest::newRow("cellular beside Ethernet")
            << true << false << true << true << int(DownloadNetwork::unrestricted);
        // A reachable network with no known interface counts as unrestricted, not as none.
        QTest::newRow("no interface named") << true << false << false << false << int(DownloadNetwork::unrestricted);
    }

    void networkClassification()
    {
        QFETCH(bool, reachable);
        QFETCH(bool, wifi);
        QFETCH(bool, wired);
        QFETCH(bool, cellular);
        QFETCH(int, network);
        QCOMPARE(int(classifyDownloadNetwork(reachable, wifi, wired, cellular)), network);
    }

    void segmentLookupFailuresKeepTheDownloadGoing()
    {
        const QList<MediaSegment> segments{{MediaSegment::Kind::credits, Duration::seconds(1), Duration::seconds(9)}};
        QCOMPARE(DownloadSegments::resolve(segments).value(), segments);
        // An unreachable server yields a successful empty list, so the download goes on without
        // segments. Unauthorized is passed on as an error instead.
        QCOMPARE(DownloadSegments::resolve(ZaveloError::unreachable()).value(), QList<MediaSegment>{});
        QCOMPARE(DownloadSegments::resolve(ZaveloError::unauthorized()).error(), ZaveloError::unauthorized());
    }

    void artworkKeys()
    {
        // The key is the item's identifier, a hyphen and the kind's name, the same form as
        // "i1-primary" in the full record above.
        QCOMPARE(artworkKey(QStringLiteral("s1"), ArtworkKind::backdrop), QStringLiteral("s1-backdrop"));
        QCOMPARE(artworkKey(QStringLiteral("abc"), ArtworkKind::thumb), QStringLiteral("abc-thumb"));
    }
};

ZAVELO_TEST_GUILESS_MAIN(DownloadRecordTest)

} // namespace tst_downloadrecord

#include "tst_downloadrecord.moc"
