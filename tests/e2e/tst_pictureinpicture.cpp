// A film moved into the small picture-in-picture window and back, as a person does it while doing something else:
// it plays on in the small window with the server told its progress, and the main window's player takes it back
// where it has got to, with the one playback going on and never stopped.

#include "tests/e2e/support/AppHarness.h"
#include "tests/e2e/support/ServerRecords.h"
#include "tests/e2e/support/TitleRowFrame.h"
#include "tests/fakeserver/FakeCatalog.h"
#include "tests/fakeserver/FakeJellyfinServer.h"
#include "tests/playback/support/FileHttpServer.h"
#include "tests/support/TestMain.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>

namespace tst_pictureinpicture
{

using namespace zavelo;

namespace
{

const QString userName = QStringLiteral("anna");
const QString progress = QStringLiteral("/Sessions/Playing/Progress");
const QString stopped = QStringLiteral("/Sessions/Playing/Stopped");

/// A test picture with sound, long enough for several progress reports; empty when ffmpeg failed.
QByteArray film(const QTemporaryDir &folder)
{
    const auto path = folder.filePath(QStringLiteral("film.mkv"));
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-v"),
                  QStringLiteral("error"),
                  QStringLiteral("-y"),
                  QStringLiteral("-f"),
                  QStringLiteral("lavfi"),
                  QStringLiteral("-i"),
                  QStringLiteral("testsrc=duration=60:size=320x240:rate=25"),
                  QStringLiteral("-f"),
                  QStringLiteral("lavfi"),
                  QStringLiteral("-i"),
                  QStringLiteral("sine=frequency=440:duration=60"),
                  QStringLiteral("-c:v"),
                  QStringLiteral("libx264"),
                  QStringLiteral("-preset"),
                  QStringLiteral("ultrafast"),
                  QStringLiteral("-c:a"),
                  QStringLiteral("aac"),
                  path});
    if (!ffmpeg.waitForFinished(60'000) || ffmpeg.exitStatus() != QProcess::NormalExit || ffmpeg.exitCode() != 0)
        return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// The positions of the progress reports from the `first` report on, in seconds.
QList<double> progressPositions(const FakeJellyfinServer &server, qsizetype first)
{
    QList<double> positions;
    const auto reports = server.playbackReports().mid(first);
    for (const auto &report : reports) {
        if (report.endpoint == progress)
            positions.append(report.body.value(QStringLiteral("PositionTicks")).toDouble() / 1e7);
    }
    return positions;
}

bool grows(const QList<double> &positions)
{
    return std::is_sorted(positions.cbegin(), positions.cend(), std::less_equal<>())
        && std::adjacent_find(positions.cbegin(), positions.cend()) == positions.cend();
}

QString listed(const QList<double> &positions)
{
    QStringList texts;
    for (const double position : positions)
        texts.append(QString::number(position, 'f', 1));
    return texts.join(QStringLiteral(", "));
}

} // namespace

class PictureInPictureJourneyTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theFilmPlaysOnInTheSmallWindowAndComesBack();
};

void PictureInPictureJourneyTest::theFilmPlaysOnInTheSmallWindowAndComesBack()
{
    QTemporaryDir folder;
    const auto media = film(folder);
    QVERIFY(!media.isEmpty());

    // The title's file is Matroska, which the player takes as it is and can read from any point; the film stands
    // in for that file.
    test::FileHttpServer stream(media);
    QVERIFY(stream.listen());
    FakeJellyfinServer server;
    server.addUser({userName, QStringLiteral("secret"), {}, std::nullopt});
    server.redirect(QStringLiteral("/Videos/%1/stream").arg(catalogid::arrival), 302, stream.url());
    QVERIFY(server.listen());
    AppHarness app;
    app.seedServer(server.url(), userName, QStringLiteral("Fake Jellyfin"));
    QVERIFY(app.seedToken(server.issueToken(userName)));
    QVERIFY(app.start());
    QVERIFY2(app.waitForTitle(QStringLiteral("Home")), qPrintable(app.windowTitle()));
    QVERIFY(QTest::qWaitFor(
        [&] {
            return drawsSidebar(app.windowFrame());
        },
        30'000));
    QVERIFY(app.waitForStill());
    QVERIFY2(app.clickUntilTitled(74, 190, QStringLiteral("Movies")), qPrintable(app.windowTitle()));
    QVERIFY(app.waitForStill());
    QVERIFY2(app.clickUntilTitled(333, 260, QStringLiteral("Arrival")), qPrintable(app.windowTitle()));
    QVERIFY(app.waitForStill());

    // Arrival was left part-way; the film that stands in for it is shorter than that, so it plays from the start.
    app.click(502, 487);
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     return reportsTo(server, QStringLiteral("/Sessions/Playing")) == 1;
                 },
                 30'000),
             qPrintable(app.errors()));

    // The transport bar's "Picture in Picture"; a click that found the bar faded out brings it back first.
    const auto started = [&] {
        return app.errors().contains(QStringLiteral("pip didStart"));
    };
    for (int attempt = 0; attempt < 3 && !started(); ++attempt) {
        app.click(1146, 774);
        std::ignore = QTest::qWaitFor(started, 10'000);
    }
    QVERIFY2(started(), qPrintable(app.errors()));
    const auto enteredAt = server.playbackReports().size();

    // Two progress reports come while the small window plays, each further on.
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     return progressPositions(server, enteredAt).size() >= 2;
                 },
                 40'000),
             qPrintable(app.errors()));
    const auto inWindow = progressPositions(server, enteredAt);
    QVERIFY2(grows(inWindow) && inWindow.constFirst() > 0, qPrintable(listed(inWindow)));
    app.screenshot(QStringLiteral("e2e_pictureinpicture"), QStringLiteral("small-window-playing"));
    QCOMPARE(reportsTo(server, stopped), 0);

    // "Back to the App".
    const auto returnedAt = server.playbackReports().size();
    QVERIFY(app.clickInWindow(QStringLiteral("Picture in Picture"), 206, 239));
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     return app.errors().contains(QStringLiteral("pip didStop"));
                 },
                 10'000),
             qPrintable(app.errors()));

    // The main window's player goes on from where the small window had got to, and the server hears of it.
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     return !progressPositions(server, returnedAt).isEmpty();
                 },
                 20'000),
             qPrintable(app.errors()));
    const auto afterReturn = progressPositions(server, returnedAt);
    QVERIFY2(afterReturn.constFirst() > inWindow.constLast(),
             qPrintable(listed(inWindow) + QStringLiteral(" then ") + listed(afterReturn)));
    app.screenshot(QStringLiteral("e2e_pictureinpicture"), QStringLiteral("main-window-after-return"));
    QCOMPARE(reportsTo(server, stopped), 0);
    QCOMPARE(reportsTo(server, QStringLiteral("/Sessions/Playing")), 1);

    // Closing the player is the one stop.
    app.key(QStringLiteral("ctrl+bracketleft"));
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     return reportsTo(server, stopped) == 1;
                 },
                 30'000),
             qPrintable(app.errors()));
    QVERIFY2(app.quit() == AppHarness::cleanExit, qPrintable(app.errors()));
}

ZAVELO_TEST_MAIN(PictureInPictureJourneyTest)

} // namespace tst_pictureinpicture

#include "tst_pictureinpicture.moc"
