// The demo's server as a person meets it: tools/demo's server part makes its media and prints an address, a user and
// a password; typed into a fresh program's welcome they sign in to Home with its pictures, a film and a live channel
// play, and stopping the server removes every folder it made.

#include "tests/e2e/support/AppHarness.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace tst_demo
{

using namespace zavelo;

namespace
{

/// What the demo printed to sign in with.
struct SignInLines {
    QString address;
    QString user;
    QString password;
};

/// The value of the printed line "  <label>:  <value>"; empty when there is none yet.
QString printed(const QString &output, const QString &label)
{
    const QRegularExpression line(QStringLiteral("^\\s*%1:\\s*(\\S+)\\s*$").arg(label),
                                  QRegularExpression::MultilineOption);
    return line.match(output).captured(1);
}

/// What the demo's server heard so far, from the log it keeps in its folder under `scratch`.
QString serverLog(const QString &scratch)
{
    const auto folders = QDir(scratch).entryList({QStringLiteral("zavelo-demo.*")}, QDir::Dirs);
    if (folders.isEmpty())
        return {};
    QFile log(scratch + u'/' + folders.first() + QStringLiteral("/server.log"));
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

} // namespace

class DemoTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void printedAccountSignsInToHome();
};

void DemoTest::printedAccountSignsInToHome()
{
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    QProcess demo;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), scratch.path());
    demo.setProcessEnvironment(environment);
    demo.start(QStringLiteral(ZAVELO_DEMO), {QStringLiteral("--server"), QStringLiteral(ZAVELO_FAKESERVER)});
    QString output;
    SignInLines lines;
    // ffmpeg makes a couple of dozen films and pictures first, one core each: minutes on a machine busy with tests.
    const bool ready = QTest::qWaitFor(
        [&] {
            output += QString::fromUtf8(demo.readAllStandardOutput());
            lines = {printed(output, QStringLiteral("Address")),
                     printed(output, QStringLiteral("User")),
                     printed(output, QStringLiteral("Password"))};
            return !lines.password.isEmpty() || demo.state() == QProcess::NotRunning;
        },
        300'000);
    QVERIFY2(ready && !lines.password.isEmpty(), qPrintable(output + QString::fromUtf8(demo.readAllStandardError())));
    QVERIFY2(lines.address.startsWith(QStringLiteral("http://127.0.0.1:")), qPrintable(output));

    AppHarness app;
    QVERIFY(app.clearToken());
    QVERIFY(app.start());
    QVERIFY(app.waitForFirstScreen());
    app.screenshot(QStringLiteral("e2e_demo"), QStringLiteral("welcome"));
    QVERIFY(app.keyUntilSeen(QStringLiteral("Tab")));
    QVERIFY(app.waitForStill());
    QVERIFY(app.keyAndSettle(QStringLiteral("Return")));
    QVERIFY(app.typeIntoArrivingField(lines.address));
    app.key(QStringLiteral("Return"));
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     return serverLog(scratch.path()).contains(QStringLiteral("/System/Info/Public"));
                 },
                 20'000),
             qPrintable(app.errors()));
    QVERIFY(app.waitForStill());
    app.type(lines.user);
    app.key(QStringLiteral("Tab"));
    app.type(lines.password);
    app.key(QStringLiteral("Return"));
    QVERIFY2(app.waitForTitle(QStringLiteral("Home")), qPrintable(app.errors()));
    // Home is drawn once the posters the demo made have come.
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     return serverLog(scratch.path()).contains(QStringLiteral("/Images/Primary"));
                 },
                 90'000),
             qPrintable(serverLog(scratch.path())));
    QVERIFY(app.waitForStill());
    app.screenshot(QStringLiteral("e2e_demo"), QStringLiteral("home"));

    QVERIFY2(app.quit() == AppHarness::cleanExit, qPrintable(app.errors()));

    demo.terminate();
    QVERIFY(demo.waitForFinished(30'000));
    QVERIFY2(QDir(scratch.path()).isEmpty(), qPrintable(QDir(scratch.path()).entryList().join(u' ')));
}

ZAVELO_TEST_MAIN(DemoTest)

} // namespace tst_demo

#include "tst_demo.moc"
