/*
 * Checks the exact wording of the download screen's texts: sizes, status, facts line and removal
 * messages. Most slots come in pairs, where a _data slot fills a table and Qt Test runs the slot
 * of the same name once for each row. The functions under test take plain values or a record, and
 * no slot depends on what another one did. Because whole strings are compared, changing even a
 * separator or a plural needs a matching change here.
 */
#include "screens/texts/DownloadTexts.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_downloadtexts
{

using namespace zavelo;

// A Q_OBJECT class defined in a .cpp file needs its moc output included at the end of that file,
// under the file's own name, so renaming the file means changing that include too.
class DownloadTextsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Decimal units named "KB" and "MB", no fraction for kilobytes: neither of QLocale::formattedDataSize's modes.
    void byteSizeText_data()
    {
        QTest::addColumn<qint64>("bytes");
        // Rows wrap their text in std::optional explicitly because Qt Test checks each streamed
        // value against the type of its column.
        QTest::addColumn<std::optional<QString>>("text");
        // Zero and negative sizes give an empty optional instead of "0 bytes", which lets a caller
        // leave the size out altogether.
        QTest::newRow("nothing") << qint64(0) << std::optional<QString>();
        QTest::newRow("negative") << qint64(-5) << std::optional<QString>();
        QTest::newRow("one byte") << qint64(1) << std::optional<QString>(QStringLiteral("1 byte"));
        QTest::newRow("bytes below a kilobyte") << qint64(999) << std::optional<QString>(QStringLiteral("999 bytes"));
        QTest::newRow("a decimal kilobyte") << qint64(1000) << std::optional<QString>(QStringLiteral("1 KB"));
        // 1499 / 1000 is 1.499, which rounds to a whole 1 with no fraction shown.
        QTest::newRow("kilobytes are whole") << qint64(1499) << std::optional<QString>(QStringLiteral("1 KB"));
        // 999.999 KB would round to "1000 KB", so the text has to move up to the next unit after
        // rounding.
        QTest::newRow("rounding up into the next unit")
            << qint64(999'999) << std::optional<QString>(QStringLiteral("1 MB"));
        QTest::newRow("one digit of megabytes")
            << qint64(1'540'000) << std::optional<QString>(QStringLiteral("1.5 MB"));
        // 2.3456 rounds to 2.35: gigabytes keep up to two decimals where megabytes keep one.
        QTest::newRow("two digits of gigabytes")
            << qint64(2'345'600'000) << std::optional<QString>(QStringLiteral("2.35 GB"));
        QTest::newRow("trailing zeros dropped")
            << qint64(4'000'000'000) << std::optional<QString>(QStringLiteral("4 GB"));
    }
    void byteSizeText()
    {
        QFETCH(qint64, bytes);
        QFETCH(std::optional<QString>, text);
        // The qualification is needed: inside the class, the bare name would find this slot and
        // not the function under test.
        QCOMPARE(zavelo::byteSizeText(bytes), text);
    }

    void downloadStatusClampsThenRounds_data()
    {
        QTest::addColumn<DownloadState>("state");
        QTest::addColumn<std::optional<QString>>("text");
        using T = std::optional<QString>;
        QTest::newRow("0.004 rounds down")
            << DownloadState::downloading(0.004) << T(QStringLiteral("Downloading · 0%"));
        // 0.005 is 0.5 percent, which goes up to 1, while 0.004 above is 0.4 percent and goes down
        // to 0.
        QTest::newRow("0.005 rounds half up")
            << DownloadState::downloading(0.005) << T(QStringLiteral("Downloading · 1%"));
        // Clamping comes before the percentage is formed, otherwise 1.7 would read 170%.
        QTest::newRow("past the end clamps")
            << DownloadState::downloading(1.7) << T(QStringLiteral("Downloading · 100%"));
        QTest::newRow("negative clamps") << DownloadState::downloading(-0.3) << T(QStringLiteral("Downloading · 0%"));
        // NaN compares false with everything, so a clamp made of comparisons alone may let it
        // through; it has to end up as 0%.
        QTest::newRow("not a number counts as none")
            << DownloadState::downloading(qQNaN()) << T(QStringLiteral("Downloading · 0%"));
        QTest::newRow("queued") << DownloadState::queued() << T(QStringLiteral("Queued"));
        QTest::newRow("waiting: the caller's text") << DownloadState::waitingForWiFi() << T(QStringLiteral("Waiting"));
        QTest::newRow("downloaded: nothing") << DownloadState::downloaded() << T();
        QTest::newRow("failed") << DownloadState::failed() << T(QStringLiteral("Download failed"));
    }
    void downloadStatusClampsThenRounds()
    {
        QFETCH(DownloadState, state);
        QFETCH(std::optional<QString>, text);
        // "Waiting" is passed for every state, but only the row for the waiting state expects to
        // see it.
        QCOMPARE(downloadStatusText(state, QStringLiteral("Waiting")), text);
    }

    void factsLineShowsTheSizeOnlyWhenDownloaded()
    {
        DownloadRecord record;
        record.item.kind = ItemKind::episode;
        record.item.seasonNumber = 1;
        record.item.episodeNumber = 4;
        record.item.year = 2020;
        record.item.runtime = Duration::seconds(1500);
        record.byteSize = 1'500'000;
        record.state = DownloadState::downloading(0.5);
        // The record already has a byte size and a year, yet neither shows: the size waits for the
        // downloaded state, and an episode gets its code in place of the year. 1500 seconds make
        // 25m.
        QCOMPARE(downloadFactsLine(record), QStringLiteral("S1 E4 · 25m"));
        record.state = DownloadState::downloaded();
        QCOMPARE(downloadFactsLine(record), QStringLiteral("S1 E4 · 25m · 1.5 MB"));
        // Without a season number the whole code goes, although the episode number is still 4. The
        // 59 seconds are less than a minute, so the runtime goes too and only the size is left.
        record.item.seasonNumber.reset();
        record.item.runtime = Duration::seconds(59);
        QCOMPARE(downloadFactsLine(record), QStringLiteral("1.5 MB"));
        record.item.kind = ItemKind::movie;
        QCOMPARE(downloadFactsLine(record), QStringLiteral("2020 · 1.5 MB"));
    }

    void removalMessages_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // A size of 0 drops the bracketed size together with its brackets.
        QTest::newRow("all downloads without a size")
            << removeAllDownloadsMessage(3, 0)
            << QStringLiteral(
                   "3 downloads will be removed from this device, including any not yet downloaded. Your "
                   "Jellyfin library won't change.");
        QTest::newRow("one download with its size")
            << removeAllDownloadsMessage(1, 2000)
            << QStringLiteral(
                   "1 download (2 KB) will be removed from this device, including any not yet "
                   "downloaded. Your Jellyfin library won't change.");
        // Fields not named in the initializer keep their defaults, so this row has no size and
        // names the season after the show.
        QTest::newRow("season without a size, some not downloaded")
            << seasonDeletionMessage({.showName = QStringLiteral("Show"),
                                      .seasonLabel = QStringLiteral("Season 2"),
                                      .notDownloadedCount = 2})
            << QStringLiteral(
                   "Show, Season 2 will be removed from this device, including 2 not yet downloaded. Your "
                   "Jellyfin library won't change.");
        // For a whole show the season label is ignored even though it is set, and with no count of
        // missing downloads the "including" clause disappears.
        QTest::newRow("whole show with its size")
            << seasonDeletionMessage({.showName = QStringLiteral("Show"),
                                      .seasonLabel = QStringLiteral("Season 2"),
                                      .byteSize = 3'000'000,
                                      .wholeShow = true})
            << QStringLiteral("Show (3 MB) will be removed from this device. Your Jellyfin library won't change.");
        QTest::newRow("one episode") << removeEpisodeDownloadsQuestion(1)
                                     << QStringLiteral("Remove the download of 1 episode?");
        // Zero takes the plural, and the wording changes from "the download" to "downloads" along
        // with it.
        QTest::newRow("no episodes") << removeEpisodeDownloadsQuestion(0)
                                     << QStringLiteral("Remove downloads of 0 episodes?");
        QTest::newRow("count and size") << episodeCountAndSize(1, 1000) << QStringLiteral("1 episode · 1 KB");
        // Without a size the separator goes as well, so no dot is left hanging.
        QTest::newRow("count without a size") << episodeCountAndSize(4, 0) << QStringLiteral("4 episodes");
    }
    void removalMessages()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }
};

ZAVELO_TEST_GUILESS_MAIN(DownloadTextsTest)

} // namespace tst_downloadtexts

#include "tst_downloadtexts.moc"
