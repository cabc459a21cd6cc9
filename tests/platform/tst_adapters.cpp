/*
 * Checks two small platform pieces: a reporter that answers its five report calls and its stream
 * address with the unreachable error, and the version string of the build.
 */
#include "platform/AppVersion.h"
#include "platform/OfflineReporter.h"
#include "tests/support/AwaitTask.h"
#include "tests/support/TestMain.h"

#include <QRegularExpression>
#include <QTest>

namespace tst_adapters
{

using namespace zavelo;

class TestPlatformAdapters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyReportFailsAsUnreachable()
    {
        OfflineReporter reporter;
        const auto item = QStringLiteral("item");
        const auto source = QStringLiteral("source");
        const auto position = Duration::seconds(42);
        const auto session = std::optional(QStringLiteral("session"));
        // The calls are all made while the list is built and awaited afterwards. The pause goes
        // without a session, so the error is seen both with and without one.
        const QList<Task<Result<void>>> reports{
            reporter.reportStart(item, source, position, session),
            reporter.reportProgress(item, source, position, session),
            reporter.reportPause(item, source, position, std::nullopt),
            reporter.reportStopped(item, source, position, session),
            reporter.reportStoppedOutsideSession(item, source, position),
        };
        for (const auto &report : reports)
            QCOMPARE(awaitTask(report), Result<void>(ZaveloError::unreachable()));
        QCOMPARE(reporter.streamURL(source), Result<QUrl>(ZaveloError::unreachable()));
    }

    void versionIsTheBuildsDottedVersion()
    {
        // The anchors make the whole string count: "1.2.3" passes, while "1.2" and "1.2.3-beta"
        // fail, and the message then shows the string itself.
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$")).match(appVersion()).hasMatch(),
                 qPrintable(appVersion()));
    }
};

ZAVELO_TEST_GUILESS_MAIN(TestPlatformAdapters)

} // namespace tst_adapters

#include "tst_adapters.moc"
