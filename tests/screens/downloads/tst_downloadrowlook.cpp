// What a download row shows of its record, state by state: the status line and its style, the play button and
// its resume form, the watched bar and mark, the placeholder symbol and the trailing control.

#include "screens/downloads/views/DownloadRowLook.h"
#include "tests/screens/downloads/support/Records.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_downloadrowlook
{

using namespace zavelo;
using namespace zavelo::test;
using namespace Qt::StringLiterals;

namespace
{

// Builds a film with just the parts a row depends on. The default thumb gives it a usual picture,
// so a placeholder symbol comes into play only in tests that pass other artwork.
Item film(std::optional<Duration> position = std::nullopt,
          std::optional<Duration> runtime = std::nullopt,
          bool played = false,
          QList<ArtworkKind> artwork = {ArtworkKind::thumb})
{
    Item item = movieItem(QStringLiteral("m"), QStringLiteral("Arrival"));
    item.userData.position = position;
    item.userData.played = played;
    item.runtime = runtime;
    for (const ArtworkKind kind : artwork)
        item.artwork.append(ArtworkRef{item.id, kind, QStringLiteral("tag")});
    return item;
}

Duration minutes(qint64 count)
{
    return Duration::seconds(60 * count);
}

} // namespace

class DownloadRowLookTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void look_data()
    {
        // An empty `status` means the line is not compared, and an empty `progress` means that no
        // bar may be shown, which differs from a bar at 0.
        QTest::addColumn<DownloadRecord>("record");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("statusFailed");
        QTest::addColumn<bool>("showsPlay");
        QTest::addColumn<bool>("resuming");
        QTest::addColumn<std::optional<double>>("progress");
        QTest::addColumn<bool>("watched");
        QTest::addColumn<DownloadTrailingKind>("trailing");
        QTest::addColumn<double>("ring");

        const auto none = std::optional<double>();
        QTest::newRow("queued shows an empty ring")
            << recordOf(film(), DownloadState::queued()) << u"Queued"_s << false << false << false << none << false
            << DownloadTrailingKind::ring << 0.0;
        QTest::newRow("waiting shows an empty ring")
            << recordOf(film(), DownloadState::waitingForWiFi()) << u"Waiting for network"_s << false << false << false
            << none << false << DownloadTrailingKind::ring << 0.0;
        // One fraction feeds two outputs: 0.42 becomes "42%" in the text and stays 0.42 for the
        // ring.
        QTest::newRow("downloading fills the ring")
            << recordOf(film(), DownloadState::downloading(0.42)) << u"Downloading · 42%"_s << false << false << false
            << none << false << DownloadTrailingKind::ring << 0.42;
        // The film is played and has a position of 30 out of 100 minutes, which would give a
        // finished download both a bar and a mark. The failed state suppresses them.
        QTest::newRow("failed: no play, bar or mark, and a retry")
            << recordOf(film(minutes(30), minutes(100), true), DownloadState::failed()) << u"Download failed"_s << true
            << false << false << none << false << DownloadTrailingKind::retry << 0.0;
        QTest::newRow("unfinished played title shows no mark or bar")
            << recordOf(film(minutes(30), minutes(100), true), DownloadState::downloading(0.5))
            << u"Downloading · 50%"_s << false << false << false << none << false << DownloadTrailingKind::ring << 0.5;
        // 90 of 100 minutes gives a bar at 0.9. The played flag turns the resume form off although
        // a position is stored, and the bar and the mark appear together.
        QTest::newRow("played at 90 percent: plain play, bar and mark")
            << recordOf(film(minutes(90), minutes(100), true)) << u""_s << false << true << false
            << std::optional<double>(0.9) << true << DownloadTrailingKind::none << 0.0;
        QTest::newRow("stopped at 40 percent resumes")
            << recordOf(film(minutes(40), minutes(100))) << u""_s << false << true << true << std::optional<double>(0.4)
            << false << DownloadTrailingKind::none << 0.0;
        // The mark follows the played flag alone, so it needs no position. The bar does need one,
        // hence none here despite the known runtime.
        QTest::newRow("played with no position: mark without bar")
            << recordOf(film(std::nullopt, minutes(100), true)) << u""_s << false << true << false << none << true
            << DownloadTrailingKind::none << 0.0;
        // Resuming depends on the position, while the bar needs a runtime to divide by. A film
        // without a runtime therefore resumes with no bar.
        QTest::newRow("position without runtime: no bar") << recordOf(film(minutes(40))) << u""_s << false << true
                                                          << true << none << false << DownloadTrailingKind::none << 0.0;
        // 300 ms of 900 ms would be a third, but a runtime this short counts as none for the bar.
        // The resume form is not affected.
        QTest::newRow("runtime under a second: no bar")
            << recordOf(film(Duration::milliseconds(300), Duration::milliseconds(900))) << u""_s << false << true
            << true << none << false << DownloadTrailingKind::none << 0.0;
        // 120 of 100 minutes would be 1.2, so the fraction has to be capped at 1.0.
        QTest::newRow("position past the runtime fills the bar")
            << recordOf(film(minutes(120), minutes(100))) << u""_s << false << true << true
            << std::optional<double>(1.0) << false << DownloadTrailingKind::none << 0.0;
    }

    void look()
    {
        QFETCH(DownloadRecord, record);
        QFETCH(QString, status);
        QFETCH(bool, statusFailed);
        QFETCH(bool, showsPlay);
        QFETCH(bool, resuming);
        QFETCH(std::optional<double>, progress);
        QFETCH(bool, watched);
        QFETCH(DownloadTrailingKind, trailing);
        QFETCH(double, ring);

        // The second argument is false for a list row and true for a grid cell, which changes the
        // trailing control of a finished download.
        const DownloadRowLook look = downloadRowLook(record, false);
        QCOMPARE(look.title, u"Arrival"_s);
        // A finished download shows its facts line instead of a status.
        if (!status.isEmpty())
            QCOMPARE(look.statusLine, status);
        QCOMPARE(look.statusFailed, statusFailed);
        QCOMPARE(look.showsPlay, showsPlay);
        QCOMPARE(look.resuming, resuming);
        // This comparison has to come first: a failed `QCOMPARE` leaves the function, so the
        // dereference of `look.progress` below is reached only when both sides hold a value.
        QCOMPARE(look.progress.has_value(), progress.has_value());
        // `qFuzzyCompare` is relative and does not work against zero, so a new row expecting a bar
        // at exactly 0 would need another comparison.
        if (progress)
            QVERIFY(qFuzzyCompare(*look.progress, *progress));
        QCOMPARE(look.watched, watched);
        QCOMPARE(look.trailing, trailing);
        QCOMPARE(look.ringFraction, ring);
    }

    void gridCellKeepsTheSquareOfAFinishedDownload_data()
    {
        QTest::addColumn<DownloadState>("state");
        QTest::addColumn<DownloadTrailingKind>("trailing");

        // A list row has no trailing control for this state, but a grid cell keeps an empty square
        // in its place. The other two states look the same in both.
        QTest::newRow("downloaded") << DownloadState::downloaded() << DownloadTrailingKind::emptySquare;
        QTest::newRow("failed") << DownloadState::failed() << DownloadTrailingKind::retry;
        QTest::newRow("queued") << DownloadState::queued() << DownloadTrailingKind::ring;
    }

    void gridCellKeepsTheSquareOfAFinishedDownload()
    {
        QFETCH(DownloadState, state);
        QFETCH(DownloadTrailingKind, trailing);

        QCOMPARE(downloadRowLook(recordOf(film(), state), true).trailing, trailing);
    }

    void videosSymbolOnlyBeforeTheDownloadFinishes_data()
    {
        QTest::addColumn<DownloadRecord>("record");
        QTest::addColumn<bool>("symbol");

        // A logo does not count as a usual picture, so a film with nothing else needs the
        // placeholder until its download has finished.
        const QList<ArtworkKind> logoOnly{ArtworkKind::logo};
        QTest::newRow("unfinished without a usual picture")
            << recordOf(film({}, {}, false, logoOnly), DownloadState::queued()) << true;
        QTest::newRow("failed without a usual picture")
            << recordOf(film({}, {}, false, logoOnly), DownloadState::failed()) << true;
        QTest::newRow("downloaded without a usual picture")
            << recordOf(film({}, {}, false, logoOnly), DownloadState::downloaded()) << false;
        // A backdrop is enough for a film but not for an episode, so the same artwork kind gives
        // opposite answers in this row and the next.
        QTest::newRow("unfinished film with a backdrop")
            << recordOf(film({}, {}, false, {ArtworkKind::backdrop}), DownloadState::queued()) << false;
        QTest::newRow("unfinished episode with only a backdrop") << recordOf(
            [] {
                Item item = episodeItem(QStringLiteral("e"), QStringLiteral("s"), 1, 1);
                item.artwork.append(ArtworkRef{item.id, ArtworkKind::backdrop, {}});
                return item;
            }(),
            DownloadState::queued()) << true;
    }

    void videosSymbolOnlyBeforeTheDownloadFinishes()
    {
        QFETCH(DownloadRecord, record);
        QFETCH(bool, symbol);

        const auto look = downloadRowLook(record, false);
        // Checks presence before the value, so the optional is dereferenced only where a symbol is
        // expected and was found.
        QCOMPARE(look.placeholderSymbol.has_value(), symbol);
        if (symbol)
            QCOMPARE(*look.placeholderSymbol, ui::ZaveloSymbol::Videos);
    }
};

ZAVELO_TEST_GUILESS_MAIN(DownloadRowLookTest)

} // namespace tst_downloadrowlook

#include "tst_downloadrowlook.moc"
