#include "tests/support/TestMain.h"
#include "ui/components/DownloadButtonState.h"

#include <QTest>
#include <limits>

namespace tst_downloadrules
{

using namespace zavelo::ui;

namespace
{
const QString waiting = QStringLiteral("Waiting for network");
const double notANumber = std::numeric_limits<double>::quiet_NaN();
} // namespace

class DownloadRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void caption_data()
    {
        QTest::addColumn<DownloadButtonState>("state");
        QTest::addColumn<QString>("caption");
        QTest::newRow("three eighths") << DownloadRules::progress(0.375) << QStringLiteral("Downloading 38%");
        QTest::newRow("an eighth rounds its half up")
            << DownloadRules::progress(0.125) << QStringLiteral("Downloading 13%");
        QTest::newRow("nothing yet") << DownloadRules::progress(0) << QStringLiteral("Downloading 0%");
        QTest::newRow("below nothing") << DownloadRules::progress(-0.3) << QStringLiteral("Downloading 0%");
        QTest::newRow("a sliver rounds to nothing")
            << DownloadRules::progress(0.004) << QStringLiteral("Downloading 0%");
        QTest::newRow("almost whole rounds to whole")
            << DownloadRules::progress(0.996) << QStringLiteral("Downloading 100%");
        QTest::newRow("whole") << DownloadRules::progress(1) << QStringLiteral("Downloading 100%");
        QTest::newRow("beyond whole") << DownloadRules::progress(4.5) << QStringLiteral("Downloading 100%");
        QTest::newRow("infinite") << DownloadRules::progress(std::numeric_limits<double>::infinity())
                                  << QStringLiteral("Downloading 100%");
        QTest::newRow("not a number") << DownloadRules::progress(notANumber) << QStringLiteral("Downloading 0%");
        QTest::newRow("idle") << DownloadRules::settled(DownloadKind::Idle) << QStringLiteral("Download");
        QTest::newRow("waiting takes the caller's words")
            << DownloadRules::settled(DownloadKind::WaitingForWiFi) << waiting;
        QTest::newRow("downloaded") << DownloadRules::settled(DownloadKind::Downloaded) << QStringLiteral("Downloaded");
        QTest::newRow("failed offers a retry")
            << DownloadRules::settled(DownloadKind::Failed) << QStringLiteral("Retry Download");
    }

    void caption()
    {
        QFETCH(DownloadButtonState, state);
        QFETCH(QString, caption);
        QCOMPARE(DownloadRules::caption(state, waiting), caption);
    }

    void ringTrim_data()
    {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<double>("trim");
        QTest::newRow("not begun still shows a short arc") << 0.0 << 0.02;
        QTest::newRow("below nothing") << -1.0 << 0.02;
        QTest::newRow("at the minimum") << 0.02 << 0.02;
        QTest::newRow("just above the minimum") << 0.021 << 0.021;
        QTest::newRow("half") << 0.5 << 0.5;
        QTest::newRow("whole") << 1.0 << 1.0;
        QTest::newRow("beyond whole is the full circle") << 1.7 << 1.0;
        QTest::newRow("not a number is the minimum arc") << notANumber << 0.02;
    }

    void ringTrim()
    {
        QFETCH(double, fraction);
        QFETCH(double, trim);
        QCOMPARE(DownloadRules::ringTrim(fraction), trim);
    }

    void glyph_data()
    {
        QTest::addColumn<DownloadButtonState>("state");
        QTest::addColumn<std::optional<ZaveloSymbol>>("plain");
        QTest::addColumn<std::optional<ZaveloSymbol>>("boxed");
        QTest::newRow("a transfer draws its ring")
            << DownloadRules::progress(0.4) << std::optional<ZaveloSymbol>() << std::optional<ZaveloSymbol>();
        QTest::newRow("idle") << DownloadRules::settled(DownloadKind::Idle) << std::optional(ZaveloSymbol::Download)
                              << std::optional(ZaveloSymbol::Download);
        QTest::newRow("waiting is circled in the box")
            << DownloadRules::settled(DownloadKind::WaitingForWiFi) << std::optional(ZaveloSymbol::WaitingForWiFi)
            << std::optional(ZaveloSymbol::WaitingCircle);
        QTest::newRow("downloaded") << DownloadRules::settled(DownloadKind::Downloaded)
                                    << std::optional(ZaveloSymbol::DownloadedMark)
                                    << std::optional(ZaveloSymbol::DownloadedMark);
        QTest::newRow("failed is circled in the box")
            << DownloadRules::settled(DownloadKind::Failed) << std::optional(ZaveloSymbol::Retry)
            << std::optional(ZaveloSymbol::RetryCircle);
    }

    void glyph()
    {
        QFETCH(DownloadButtonState, state);
        QFETCH(std::optional<ZaveloSymbol>, plain);
        QFETCH(std::optional<ZaveloSymbol>, boxed);
        QCOMPARE(DownloadRules::glyph(state, false), plain);
        QCOMPARE(DownloadRules::glyph(state, true), boxed);
    }

    void foreground()
    {
        const auto downloaded = DownloadRules::settled(DownloadKind::Downloaded);
        QCOMPARE(DownloadRules::foreground(downloaded, false), ColorRole::Accent);
        QCOMPARE(DownloadRules::foreground(DownloadRules::progress(0.2), false), ColorRole::ContentPrimary);
        QCOMPARE(DownloadRules::foreground(downloaded, true), ColorRole::ContentDisabled);
        QCOMPARE(DownloadRules::foreground(DownloadRules::settled(DownloadKind::Failed), true),
                 ColorRole::ContentDisabled);
    }

    void accessibility_data()
    {
        QTest::addColumn<DownloadButtonState>("state");
        QTest::addColumn<QVariant>("label");
        QTest::addColumn<QVariant>("detail");
        QTest::addColumn<bool>("detailHidden");
        QTest::addColumn<QStringList>("expected"); // label, hint, value
        const QVariant none;
        const auto failed = DownloadRules::settled(DownloadKind::Failed);
        QTest::newRow("compact failed says it failed")
            << failed << none << none << false
            << QStringList{QStringLiteral("Retry Download"), QString(), QStringLiteral("Download failed")};
        QTest::newRow("labelled failed has no value")
            << failed << QVariant(QStringLiteral("Episode 3")) << none << false
            << QStringList{QStringLiteral("Episode 3"), QString(), QString()};
        QTest::newRow("a transfer can be cancelled")
            << DownloadRules::progress(0.5) << QVariant(QStringLiteral("Download")) << none << false
            << QStringList{QStringLiteral("Download"), QString(), QStringLiteral("Downloading, tap to cancel")};
        QTest::newRow("the detail is the hint")
            << DownloadRules::settled(DownloadKind::Idle) << QVariant(QStringLiteral("Download"))
            << QVariant(QStringLiteral("1.2 GB")) << false
            << QStringList{QStringLiteral("Download"), QStringLiteral("1.2 GB"), QString()};
        QTest::newRow("a hidden detail is not spoken")
            << DownloadRules::settled(DownloadKind::Idle) << QVariant(QStringLiteral("Download"))
            << QVariant(QStringLiteral("1.2 GB")) << true
            << QStringList{QStringLiteral("Download"), QString(), QString()};
        QTest::newRow("compact waiting reads its caption")
            << DownloadRules::settled(DownloadKind::WaitingForWiFi) << none << none << false
            << QStringList{waiting, QString(), QString()};
    }

    void accessibility()
    {
        QFETCH(DownloadButtonState, state);
        QFETCH(QVariant, label);
        QFETCH(QVariant, detail);
        QFETCH(bool, detailHidden);
        QFETCH(QStringList, expected);
        QCOMPARE(DownloadRules::accessibleLabel(state, label, waiting), expected.at(0));
        QCOMPARE(DownloadRules::accessibleHint(detail, detailHidden), expected.at(1));
        QCOMPARE(DownloadRules::accessibleValue(state, label.isValid()), expected.at(2));
    }

    void statesCompareByWhatTheyShow()
    {
        QCOMPARE(DownloadRules::progress(0.5), DownloadRules::progress(0.5));
        QVERIFY(DownloadRules::progress(0.5) != DownloadRules::progress(0.6));
        QVERIFY(DownloadRules::progress(0) != DownloadRules::settled(DownloadKind::Idle));
        QCOMPARE(DownloadRules::settled(DownloadKind::Failed), DownloadRules::settled(DownloadKind::Failed));
    }
};

ZAVELO_TEST_GUILESS_MAIN(DownloadRulesTest)

} // namespace tst_downloadrules

#include "tst_downloadrules.moc"
