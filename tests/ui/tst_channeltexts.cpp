#include "tests/support/TestMain.h"
#include "ui/components/ChannelContent.h"

#include <QTest>

namespace tst_channeltexts
{

using namespace zavelo::ui;

class ChannelTextsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void texts_data()
    {
        QTest::addColumn<std::optional<QString>>("number");
        QTest::addColumn<std::optional<QString>>("programme");
        QTest::addColumn<QString>("numberPrefix");
        QTest::addColumn<QString>("programmeLine");
        QTest::addColumn<QString>("rowTitle");
        const std::optional<QString> none;
        QTest::newRow("number and programme")
            << std::optional(QStringLiteral("12")) << std::optional(QStringLiteral("The News"))
            << QStringLiteral("12 ·") << QStringLiteral("The News") << QStringLiteral("12 · Arte");
        QTest::newRow("no number leaves no separator") << none << std::optional(QStringLiteral("The News")) << QString()
                                                       << QStringLiteral("The News") << QStringLiteral("Arte");
        QTest::newRow("no programme keeps a blank line")
            << std::optional(QStringLiteral("7")) << none << QStringLiteral("7 ·") << QStringLiteral(" ")
            << QStringLiteral("7 · Arte");
        QTest::newRow("neither") << none << none << QString() << QStringLiteral(" ") << QStringLiteral("Arte");
        QTest::newRow("an empty number is still a number")
            << std::optional(QString()) << std::optional(QString()) << QStringLiteral(" ·") << QString()
            << QStringLiteral(" · Arte");
    }

    void texts()
    {
        QFETCH(std::optional<QString>, number);
        QFETCH(std::optional<QString>, programme);
        QFETCH(QString, numberPrefix);
        QFETCH(QString, programmeLine);
        QFETCH(QString, rowTitle);
        ChannelContent content;
        content.name = QStringLiteral("Arte");
        content.number = number;
        content.programme = programme;
        QCOMPARE(ChannelRules::numberPrefix(content), numberPrefix);
        QCOMPARE(ChannelRules::programmeLine(content), programmeLine);
        QCOMPARE(ChannelRules::rowTitle(content), rowTitle);
    }

    void qmlRecordKeepsAbsenceApart()
    {
        ChannelRules rules;
        const ChannelContent content = rules.content(QStringLiteral("Arte"),
                                                     QVariant(),
                                                     QStringLiteral("Tracks"),
                                                     0.0,
                                                     QVariant(),
                                                     QVariant(),
                                                     true,
                                                     QStringLiteral("Favourite"));
        QVERIFY(!content.number);
        QCOMPARE(content.progress, std::optional(0.0));
        QVERIFY(!content.numberValue().isValid());
        QCOMPARE(content.progressValue(), QVariant(0.0));
        QVERIFY(!content.timeLeftValue().isValid());
        ChannelContent same = content;
        QCOMPARE(same, content);
        same.progress.reset();
        QVERIFY(!(same == content));
    }
};

ZAVELO_TEST_GUILESS_MAIN(ChannelTextsTest)

} // namespace tst_channeltexts

#include "tst_channeltexts.moc"
