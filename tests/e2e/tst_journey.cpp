// An evening's use, as a person goes about it: the Home title clear below the title row with the sidebar shown and
// hidden, a library from the sidebar, a poster, the title's page, Play, the picture with the server told, the
// desktop's media controls showing the title and pausing it, and the page again once the player closes, with Home,
// the library and the title each read again once.

#include "tests/e2e/support/AppHarness.h"
#include "tests/e2e/support/MediaControls.h"
#include "tests/e2e/support/ServerRecords.h"
#include "tests/e2e/support/TitleRowFrame.h"
#include "tests/fakeserver/FakeCatalog.h"
#include "tests/fakeserver/FakeJellyfinServer.h"
#include "tests/playback/support/FileHttpServer.h"
#include "tests/playback/support/TestMedia.h"
#include "tests/support/TestMain.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

namespace tst_journey
{

using namespace zavelo;

namespace
{

const QString userName = QStringLiteral("anna");

/// Whether a read is one with which a page reloads: Home's continue-watching, next-up and recently added shelves, a
/// grid's page, a title's record.
bool reloadsAPage(const RecordedRequest &request)
{
    const auto sort = request.queryItem(QStringLiteral("SortBy")).value_or(QString());
    return request.method == "GET"
        && (request.path.endsWith(QStringLiteral("/Items/Resume")) || request.path.endsWith(QStringLiteral("/NextUp"))
            || sort.startsWith(QStringLiteral("DateCreated")) || request.queryItem(QStringLiteral("StartIndex"))
            || request.path.endsWith(QStringLiteral("/Items/") + catalogid::arrival));
}

/// The page reloads among the requests from `first` on that reached the server more than once, with how often.
QStringList repeatedReloads(const FakeJellyfinServer &server, qsizetype first)
{
    QMap<QString, int> times;
    const auto requests = server.requests().mid(first);
    for (const auto &request : requests) {
        if (reloadsAPage(request))
            ++times[request.path + u'?' + QString::fromLatin1(request.rawQuery)];
    }
    QStringList repeated;
    for (auto it = times.cbegin(); it != times.cend(); ++it) {
        if (it.value() > 1)
            repeated.append(QStringLiteral("%1 × %2").arg(it.value()).arg(it.key()));
    }
    return repeated;
}

/// Nothing is drawn in the title row between the sidebar toggle at its start and the account button at its end,
/// and the page's title is drawn right below it.
bool homeTitleBelowTheRow(const QImage &frame)
{
    const QRect row = titleRowBand(frame);
    const QRect between = row.adjusted(sidebarToggleArea(row).right() + 1, 0, -sidebarToggleArea(row).width() - 16, 0);
    if (drawsLight(frame, between)) {
        qWarning("Something is drawn in the title row");
        return false;
    }
    if (!drawsLight(frame, QRect(row.left(), row.bottom() + 1, row.width() / 2, row.height()))) {
        qWarning("No title below the title row");
        return false;
    }
    return true;
}

/// The test film played a hundred times over into one file of ten minutes: longer than all the waits of the
/// scenario from Play to the media key's pause together, so the film still plays whenever the scenario looks,
/// however slowly the machine runs it.
bool loopFilm(const QString &film, const QString &looped)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-v"),
                  QStringLiteral("error"),
                  QStringLiteral("-y"),
                  QStringLiteral("-stream_loop"),
                  QStringLiteral("99"),
                  QStringLiteral("-i"),
                  film,
                  QStringLiteral("-map"),
                  QStringLiteral("0"),
                  QStringLiteral("-c"),
                  QStringLiteral("copy"),
                  looped});
    return ffmpeg.waitForFinished(60'000) && ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0;
}

} // namespace

class JourneyTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aPosterPlaysAndClosesBackToItsPage();
};

void JourneyTest::aPosterPlaysAndClosesBackToItsPage()
{
    test::TestMedia media;
    QVERIFY(media.make());
    QTemporaryDir folder;
    const QString looped = folder.filePath(QStringLiteral("arrival.mkv"));
    QVERIFY(loopFilm(media.matroska(), looped));
    QFile film(looped);
    QVERIFY(film.open(QIODevice::ReadOnly));

    FakeJellyfinServer server;
    server.addUser({userName, QStringLiteral("secret"), {}, std::nullopt});
    // The title's file is Matroska, which the player takes as it is and reads from any point; the film stands in
    // for that file.
    test::FileHttpServer stream(film.readAll());
    QVERIFY(stream.listen());
    server.redirect(QStringLiteral("/Videos/%1/stream").arg(catalogid::arrival), 302, stream.url());
    QVERIFY(server.listen());
    AppHarness app;
    app.seedServer(server.url(), userName, QStringLiteral("Fake Jellyfin"));
    const QString token = server.issueToken(userName);
    QVERIFY(app.seedToken(token));
    QVERIFY(app.start());
    QVERIFY2(app.waitForTitle(QStringLiteral("Home")), qPrintable(app.windowTitle()));
    // The splash holds still for a while before it hands over: the home is there once the sidebar is.
    QVERIFY(QTest::qWaitFor(
        [&] {
            return drawsSidebar(app.windowFrame());
        },
        30'000));
    QVERIFY(app.waitForStill());

    app.screenshot(QStringLiteral("e2e_journey"), QStringLiteral("home"));
    QVERIFY(homeTitleBelowTheRow(app.windowFrame()));
    // F9 hides the sidebar; the title moves to the window's edge, still below the row and clear of the toggle.
    QVERIFY(app.keyAndSettle(QStringLiteral("F9")));
    app.screenshot(QStringLiteral("e2e_journey"), QStringLiteral("home-sidebar-hidden"));
    QVERIFY(homeTitleBelowTheRow(app.windowFrame()));
    QVERIFY(app.keyAndSettle(QStringLiteral("F9")));
    // The sidebar's second place is the first library.
    QVERIFY2(app.clickUntilTitled(74, 190, QStringLiteral("Movies")), qPrintable(app.windowTitle()));
    QVERIFY(app.waitForStill());
    app.screenshot(QStringLiteral("e2e_journey"), QStringLiteral("library"));

    // The first poster is the first title by name.
    QVERIFY2(app.clickUntilTitled(333, 260, QStringLiteral("Arrival")), qPrintable(app.windowTitle()));
    QVERIFY(app.waitForStill());
    app.screenshot(QStringLiteral("e2e_journey"), QStringLiteral("title"));

    // From Start, beside Resume: the film plays from its beginning.
    app.click(502, 487);
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     return reportsTo(server, QStringLiteral("/Sessions/Playing")) == 1;
                 },
                 30'000),
             qPrintable(app.errors()));

    // The desktop's media controls see the title play, and their play/pause key pauses the window's player, which
    // tells the server.
    QString mediaPlayer;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     mediaPlayer = mediaPlayerOf(app.processId());
                     return !mediaPlayer.isEmpty();
                 },
                 10'000),
             "no media player on the session bus");
    QTRY_COMPARE_WITH_TIMEOUT(mediaPlayerProperty(mediaPlayer, QStringLiteral("PlaybackStatus")),
                              QStringLiteral("Playing"),
                              10'000);
    app.screenshot(QStringLiteral("e2e_journey"), QStringLiteral("playing"));
    const QVariantMap metadata = mediaPlayerMetadata(mediaPlayer);
    QCOMPARE(metadata.value(QStringLiteral("xesam:title")), QStringLiteral("Arrival"));
    const QString artwork = metadata.value(QStringLiteral("mpris:artUrl")).toString();
    QVERIFY2(artwork.contains(catalogid::arrival) && !artwork.contains(token), qPrintable(artwork));
    QVERIFY(pressMediaKey(mediaPlayer, QStringLiteral("PlayPause")));
    QTRY_COMPARE_WITH_TIMEOUT(mediaPlayerProperty(mediaPlayer, QStringLiteral("PlaybackStatus")),
                              QStringLiteral("Paused"),
                              10'000);
    QVERIFY(QTest::qWaitFor(
        [&] {
            const auto reports = server.playbackReports();
            return std::any_of(reports.cbegin(), reports.cend(), [](const PlaybackReport &report) {
                return report.endpoint == QStringLiteral("/Sessions/Playing/Progress")
                    && report.body.value(QStringLiteral("IsPaused")).toBool();
            });
        },
        10'000));
    app.screenshot(QStringLiteral("e2e_journey"), QStringLiteral("paused-by-media-key"));

    QCOMPARE(reportsTo(server, QStringLiteral("/Sessions/Playing/Stopped")), 0);
    QVERIFY(waitForQuiet(server));
    const auto beforeClose = server.requests().size();
    // The window's Back closes the player, which tells the server where it stopped.
    app.key(QStringLiteral("ctrl+bracketleft"));
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     return reportsTo(server, QStringLiteral("/Sessions/Playing/Stopped")) == 1;
                 },
                 30'000),
             qPrintable(app.errors()));
    QVERIFY2(app.waitForTitle(QStringLiteral("Arrival")), qPrintable(app.windowTitle()));
    QVERIFY(app.waitForStill());
    app.screenshot(QStringLiteral("e2e_journey"), QStringLiteral("closed"));
    // A closed player leaves no media controls behind.
    QTRY_VERIFY_WITH_TIMEOUT(mediaPlayerOf(app.processId()).isEmpty(), 10'000);
    // The close is one reason to read again: Home, the library's grid and the title each read once, and the
    // user's libraries, which all of them need, once between them.
    QVERIFY(waitForQuiet(server));
    QVERIFY2(askedFrom(server, beforeClose, QStringLiteral("/Views")) == 1, qPrintable(heardFrom(server, beforeClose)));
    QCOMPARE(askedFrom(server, beforeClose, QStringLiteral("/Items/") + catalogid::arrival), 1);
    const auto repeated = repeatedReloads(server, beforeClose);
    QVERIFY2(repeated.isEmpty(), qPrintable(repeated.join(u'\n')));
    QVERIFY2(app.quit() == AppHarness::cleanExit, qPrintable(app.errors()));
}

ZAVELO_TEST_MAIN(JourneyTest)

} // namespace tst_journey

#include "tst_journey.moc"
