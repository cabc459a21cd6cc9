#include "tests/support/TestMain.h"
#include "ui/components/ChannelHeaderRules.h"

#include <QTest>

namespace tst_channelheaderrules
{

using namespace zavelo::ui;
using namespace Qt::StringLiterals;

namespace
{

ChannelHeaderContent content(bool channelLine, bool title)
{
    ChannelHeaderContent content;
    if (channelLine)
        content.channelLine = u"BBC One"_s;
    if (title)
        content.title = u"The News at Six"_s;
    content.overview = u"The day's stories."_s;
    return content;
}

} // namespace

class ChannelHeaderRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowsByFit_data()
    {
        QTest::addColumn<bool>("channelLine");
        QTest::addColumn<bool>("title");
        QTest::addColumn<bool>("logo");
        QTest::addColumn<ChannelHeaderFit>("fit");
        QTest::addColumn<ChannelIdentity>("identity");
        QTest::addColumn<bool>("nameUnderLogo");
        QTest::addColumn<int>("overviewLines");
        QTest::newRow("full with a logo and a programme: the logo alone names it")
            << true << true << true << ChannelHeaderFit::Full << ChannelIdentity::Logo << false << 2;
        QTest::newRow("a logo without a programme: the name follows it")
            << true << false << true << ChannelHeaderFit::Full << ChannelIdentity::Logo << true << 2;
        QTest::newRow("short overview keeps the logo")
            << true << true << true << ChannelHeaderFit::ShortOverview << ChannelIdentity::Logo << false << 1;
        QTest::newRow("name as text drops the logo")
            << true << false << true << ChannelHeaderFit::NameAsText << ChannelIdentity::Name << false << 1;
        QTest::newRow("name as text without a name keeps the logo")
            << false << true << true << ChannelHeaderFit::NameAsText << ChannelIdentity::Logo << false << 1;
        QTest::newRow("no logo: the name stands in its box")
            << true << true << false << ChannelHeaderFit::Full << ChannelIdentity::NameInLogoBox << false << 2;
        QTest::newRow("no logo and no name: no identity")
            << false << true << false << ChannelHeaderFit::Full << ChannelIdentity::None << false << 2;
    }

    void rowsByFit()
    {
        QFETCH(bool, channelLine);
        QFETCH(bool, title);
        QFETCH(bool, logo);
        QFETCH(ChannelHeaderFit, fit);
        QFETCH(ChannelIdentity, identity);
        QFETCH(bool, nameUnderLogo);
        QFETCH(int, overviewLines);
        const ChannelHeaderRows rows = ChannelHeaderRules::rows(content(channelLine, title), logo, fit);
        QCOMPARE(rows.identity, identity);
        QCOMPARE(rows.nameUnderLogo, nameUnderLogo);
        QCOMPARE(rows.title, title);
        QCOMPARE(rows.overviewLines, overviewLines);
    }

    void emptyContentDrawsNothing()
    {
        QCOMPARE(ChannelHeaderRules::rows({}, false, ChannelHeaderFit::Full), ChannelHeaderRows{});
    }

    void contentFromQmlKeepsAbsentApartFromEmpty()
    {
        const ChannelHeaderContent made =
            ChannelHeaderRules::content(QVariant(), u"News"_s, QVariant(), QString(), QVariant(), u"21:00 Film"_s);
        QCOMPARE(made.channelLine, std::nullopt);
        QCOMPARE(made.overview, std::optional(QString()));
        QCOMPARE(made.titleValue(), QVariant(u"News"_s));
        QVERIFY(!made.upNextLabelValue().isValid());
    }
};

ZAVELO_TEST_GUILESS_MAIN(ChannelHeaderRulesTest)

} // namespace tst_channelheaderrules

#include "tst_channelheaderrules.moc"
