// What the row of a show or season tells while its episodes are on their way: the episode on its way of the count
// and the percentage over every episode, or, once none is on its way, the episode count and size.

#include "screens/downloads/GroupProgress.h"
#include "tests/support/TestMain.h"

#include <QTest>
#include <limits>

namespace tst_groupprogress
{

using namespace zavelo;
using namespace Qt::StringLiterals;

namespace
{

// Sets just the state and the progress kept from before an interruption. Sizes stay unset because
// `line()` passes the total size separately.
DownloadRecord episode(DownloadState state, std::optional<double> retained = std::nullopt)
{
    DownloadRecord record;
    record.state = state;
    record.retainedProgress = retained;
    return record;
}

} // namespace

class GroupProgressTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void line_data()
    {
        QTest::addColumn<QList<DownloadRecord>>("episodes");
        QTest::addColumn<QString>("line");

        const auto done = episode(DownloadState::downloaded());
        const auto queued = episode(DownloadState::queued());
        // One downloaded episode makes the next one number 2. The percentage averages all three:
        // (1 + 0.3 + 0) / 3 = 0.433, shown as 43%.
        QTest::newRow("one on its way after one downloaded")
            << QList{done, episode(DownloadState::downloading(0.3)), queued} << u"Downloading 2 of 3 · 43%"_s;
        QTest::newRow("only queued ones") << QList{queued, queued} << u"Downloading 1 of 2 · 0%"_s;
        // Two downloaded plus the current one gives 3 of 3, and (1 + 1 + 0.5) / 3 gives 83%.
        QTest::newRow("the last one never counts past the total")
            << QList{done, done, episode(DownloadState::downloading(0.5))} << u"Downloading 3 of 3 · 83%"_s;
        // The waiting episode adds its retained 0.6 to the average, (0.2 + 0.6) / 2 = 40%, but
        // does not count as downloaded, so the number stays at 1.
        QTest::newRow("a wait keeps the progress it had")
            << QList{episode(DownloadState::downloading(0.2)), episode(DownloadState::waitingForWiFi(), 0.6)}
            << u"Downloading 1 of 2 · 40%"_s;
        // The failed episode adds 0 yet stays in the divisor: (0 + 1.0) / 2 = 50%. Progress of 1.0
        // is not the downloaded state, so the number is still 1.
        QTest::newRow("a failed one counts as nothing")
            << QList{episode(DownloadState::failed()), episode(DownloadState::downloading(1.0))}
            << u"Downloading 1 of 2 · 50%"_s;
        // 1.7 is cut to 1 and NaN becomes 0, which gives (1 + 0) / 2 = 50%. Without this a single
        // NaN would spoil the whole sum.
        QTest::newRow("progress past the end or unknown is clamped")
            << QList{episode(DownloadState::downloading(1.7)),
                     episode(DownloadState::downloading(std::numeric_limits<double>::quiet_NaN()))}
            << u"Downloading 1 of 2 · 50%"_s;
        QTest::newRow("all downloaded tells the count and size") << QList{done, done} << u"2 episodes · 1 GB"_s;
        // The retained 0.5 does not matter here: no episode is queued or downloading, so the line
        // falls back to count and size.
        QTest::newRow("waiting and failed ones alone are not on their way")
            << QList{episode(DownloadState::waitingForWiFi(), 0.5), episode(DownloadState::failed())}
            << u"2 episodes · 1 GB"_s;
    }

    void line()
    {
        QFETCH(QList<DownloadRecord>, episodes);
        QFETCH(QString, line);

        // The count and the size are arguments of their own; a billion bytes reads as 1 GB, in
        // decimal units.
        QCOMPARE(groupLine(GroupProgress::of(episodes), episodes.size(), 1'000'000'000), line);
    }
};

ZAVELO_TEST_GUILESS_MAIN(GroupProgressTest)

} // namespace tst_groupprogress

#include "tst_groupprogress.moc"
