/*
 * Checks how a season's download state is summed up from its episodes, its download records, the
 * ids whose start is pending and a text for waiting. The helpers give episodes and records the
 * same ids, e1, e2 and so on, so a table row can be written as a list of states by position. The
 * table runs with no pending starts and checks status, progress, label, caption and the episodes
 * offered for download. The tests after it cover pending starts and repeated records, and pass the
 * summary's states on to the two functions that list episode ids.
 */
#include "screens/detail/SeasonDownloadSummary.h"
#include "tests/screens/detail/support/Titles.h"
#include "tests/support/ItemIds.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_seasondownloadsummary
{

using namespace zavelo;
using zavelo::test::ids;
using namespace zavelo::test;
using namespace Qt::StringLiterals;

namespace
{

using States = QList<std::optional<DownloadState>>;

// Ids and episode numbers count from 1, in the same pattern records() uses; the summary can only
// match records to episodes while the two agree.
QList<Item> episodes(qsizetype count)
{
    QList<Item> list;
    for (qsizetype index = 0; index < count; ++index)
        list.append(episode(u"e%1"_s.arg(index + 1), 1, index + 1));
    return list;
}

DownloadRecord record(const QString &id, DownloadState state, std::optional<double> retained = std::nullopt)
{
    DownloadRecord record;
    record.item = title(id, ItemKind::episode);
    record.state = state;
    record.retainedProgress = retained;
    return record;
}

/// One record per episode that has a state, in episode order.
QList<DownloadRecord> records(const States &states)
{
    QList<DownloadRecord> list;
    // An episode without a state is skipped but still uses up its number: downloaded, none, failed
    // gives records for e1 and e3.
    for (qsizetype index = 0; index < states.size(); ++index) {
        if (states[index])
            list.append(record(u"e%1"_s.arg(index + 1), *states[index]));
    }
    return list;
}

// Stands for an episode that has no record at all, which the summary treats differently from a
// failed one.
const auto none = std::optional<DownloadState>();
const auto downloaded = std::optional(DownloadState::downloaded());
const auto failed = std::optional(DownloadState::failed());
const auto queued = std::optional(DownloadState::queued());
const auto waiting = std::optional(DownloadState::waitingForWiFi());

// The fraction is passed on unchecked, so a row can also ask for values outside 0 to 1.
std::optional<DownloadState> downloading(double progress)
{
    return DownloadState::downloading(progress);
}

} // namespace

class SeasonDownloadSummaryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void summary_data()
    {
        // Rows must stream their values in this column order and with exactly these types, since
        // QtTest checks the type of each value; that is why progress is written 0.0 and not 0.
        QTest::addColumn<States>("states");
        QTest::addColumn<SeasonDownloadStatus>("status");
        QTest::addColumn<double>("progress");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("toDownload");

        using S = SeasonDownloadStatus;
        // With no episodes there is nothing to divide by, and progress must still come out as 0.
        QTest::newRow("no episodes") << States{} << S::notDownloaded << 0.0 << u"Download Season"_s
                                     << u"0 of 0 downloaded"_s << QStringList{};
        QTest::newRow("every episode downloaded") << States{downloaded, downloaded} << S::downloaded << 1.0
                                                  << u"Downloaded"_s << u"2 of 2 downloaded"_s << QStringList{};
        // Progress is the mean over all four episodes: 0.5 / 4 = 0.125, shown rounded as 13%. The
        // caption counts the episode in progress, so with none downloaded it says 1 of 4. The
        // queued e2 is already under way and is not offered again.
        QTest::newRow("one downloading at half and one queued of four")
            << States{downloading(0.5), queued, none, none} << S::downloading << 0.125 << u"Downloading 13%"_s
            << u"Downloading 1 of 4"_s << QStringList{u"e3"_s, u"e4"_s};
        // Three finished and one at 0 give 3 / 4 = 0.75, while the caption names the running
        // episode, 3 + 1 = 4.
        QTest::newRow("the next to download is counted after the downloaded ones")
            << States{downloaded, downloaded, downloaded, downloading(0)} << S::downloading << 0.75
            << u"Downloading 75%"_s << u"Downloading 4 of 4"_s << QStringList{};
        // The waiting record has no retained progress, so it adds 0 and the mean is 1 / 2. The
        // label is the text the caller passed in.
        QTest::newRow("downloaded and waiting episodes wait")
            << States{downloaded, waiting} << S::waiting << 0.5 << u"Waiting for network"_s << u"1 of 2 downloaded"_s
            << QStringList{};
        // Failed episodes add nothing to progress but stay in the divisor, hence 1 / 3.
        QTest::newRow("failed and downloaded episodes offer a retry of the failed ones")
            << States{failed, downloaded, failed} << S::failed << 1.0 / 3 << u"Retry Download"_s
            << u"1 of 3 downloaded"_s << QStringList{u"e1"_s, u"e3"_s};
        // One failure turns the offer into a retry, so e2, which has no record, is left out until
        // the failure is gone.
        QTest::newRow("a failure among downloaded and unrecorded episodes retries only the failure")
            << States{downloaded, none, failed} << S::failed << 1.0 / 3 << u"Retry Download"_s << u"1 of 3 downloaded"_s
            << QStringList{u"e3"_s};
        // Without a failure the episodes lacking a record are the ones offered, and the status
        // stays notDownloaded although half the season is there.
        QTest::newRow("some downloaded, the rest without a record")
            << States{downloaded, none} << S::notDownloaded << 0.5 << u"Download Season"_s << u"1 of 2 downloaded"_s
            << QStringList{u"e2"_s};
        // Each fraction is clamped before the mean is taken: 1.5 becomes 1 and -1 becomes 0,
        // giving 0.5. Unclamped values would give 0.25.
        QTest::newRow("progress out of range is clamped")
            << States{downloading(1.5), downloading(-1)} << S::downloading << 0.5 << u"Downloading 50%"_s
            << u"Downloading 1 of 2"_s << QStringList{};
    }

    void summary()
    {
        QFETCH(States, states);
        QFETCH(SeasonDownloadStatus, status);
        QFETCH(double, progress);
        QFETCH(QString, label);
        QFETCH(QString, caption);
        QFETCH(QStringList, toDownload);

        const auto summary =
            seasonDownloadSummary(episodes(states.size()), records(states), {}, u"Waiting for network"_s);
        QCOMPARE(summary.status(), status);
        QCOMPARE(summary.progress(), progress);
        QCOMPARE(summary.label(), label);
        QCOMPARE(summary.caption(), caption);
        QCOMPARE(ids(summary.episodesToDownload()), toDownload);
    }

    void pendingStartsCountAsQueued()
    {
        const auto list = episodes(3);
        const QList<DownloadRecord> known{record(u"e1"_s, DownloadState::failed()),
                                          record(u"e2"_s, DownloadState::downloaded())};
        // All three ids are pending: the failed e1 and the unrecorded e3 become queued, but e2
        // keeps its finished download.
        const auto summary = seasonDownloadSummary(list, known, {u"e1"_s, u"e2"_s, u"e3"_s}, u"Waiting"_s);
        QCOMPARE(summary.states.value(u"e1"_s), DownloadState::queued());
        QCOMPARE(summary.states.value(u"e2"_s), DownloadState::downloaded());
        QCOMPARE(summary.states.value(u"e3"_s), DownloadState::queued());
        // Queued episodes alone make the season count as downloading; no transfer has to be
        // running.
        QCOMPARE(summary.status(), SeasonDownloadStatus::downloading);
        QVERIFY(summary.episodesToDownload().isEmpty());
        // Unfinished leaves out the downloaded e2, while the list below takes every episode that
        // has a state. Both keep episode order.
        QCOMPARE(unfinishedDownloadIDs(list, summary.states), (QList<QString>{u"e1"_s, u"e3"_s}));
        QCOMPARE(episodesWithDownloads(list, summary.states), (QList<QString>{u"e1"_s, u"e2"_s, u"e3"_s}));
    }

    void laterRecordsWinAndWaitingKeepsItsFraction()
    {
        const auto list = episodes(2);
        const QList<DownloadRecord> known{record(u"e1"_s, DownloadState::failed()),
                                          record(u"e1"_s, DownloadState::waitingForWiFi(), 0.2),
                                          record(u"e1"_s, DownloadState::waitingForWiFi(), 0.4)};
        // The last of the three records for e1 counts, so its retained 0.4 is spread over two
        // episodes: 0.4 / 2 = 0.2. The middle record would have given 0.1, and the first a failed
        // status.
        const auto summary = seasonDownloadSummary(list, known, {}, u"Waiting"_s);
        QCOMPARE(summary.status(), SeasonDownloadStatus::waiting);
        QCOMPARE(summary.label(), u"Waiting"_s);
        QCOMPARE(summary.progress(), 0.2);
        // e2 has no record and so appears in neither list.
        QCOMPARE(unfinishedDownloadIDs(list, summary.states), QList<QString>{u"e1"_s});
        QCOMPARE(episodesWithDownloads(list, summary.states), QList<QString>{u"e1"_s});
    }
};

ZAVELO_TEST_GUILESS_MAIN(SeasonDownloadSummaryTest)

} // namespace tst_seasondownloadsummary

#include "tst_seasondownloadsummary.moc"
