/*
 * Checks the text and measures behind an account view: where a server line may break, how sizes
 * follow the text size, and how a row's name is joined from its parts. Qt Test runs each slot that
 * has a _data partner once per row of that partner's table, and the slot fetches the columns by
 * name. The expected values are literals, so a changed base size or break rule fails in the row
 * that names the case.
 */
#include "tests/support/TestMain.h"
#include "ui/components/AccountRules.h"

#include <QTest>

namespace tst_accountrules
{

using namespace zavelo::ui;
using namespace Qt::StringLiterals;

// Qt Test finds its cases through the private slots, so a plain private method would not run.
// Q_OBJECT in a .cpp file also needs the moc output included at the end of the same file.
class AccountRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void serverDetail_data()
    {
        QTest::addColumn<QString>("detail");
        QTest::addColumn<bool>("accessible");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ordinary size keeps the text")
            << u"Server: 10.0.0.5 · v10.9"_s << false << u"Server: 10.0.0.5 · v10.9"_s;
        // U+200B permits a line break without showing anything, and U+00A0 is a space that forbids
        // one. The colon gains a break after it and the space behind it is bound to the address,
        // while the plain spaces around the middle dot remain breakable.
        QTest::newRow("breaks only at separators and after colons")
            << u"Server: 10.0.0.5 · v10.9"_s << true << u"Server:\u200B\u00A010.0.0.5 · v10.9"_s;
        QTest::newRow("every space inside a part is kept together")
            << u"My home server · Jellyfin 10.9 · 3 users"_s << true
            << u"My\u00A0home\u00A0server · Jellyfin\u00A010.9 · 3\u00A0users"_s;
        // The rule goes by characters and not by meaning, so the four colons here are treated
        // alike, even the two side by side.
        QTest::newRow("colons of an address each get a break")
            << u"http://[::1]:8096"_s << true << u"http:\u200B//[:\u200B:\u200B1]:\u200B8096"_s;
        // A separator is the dot with a space on both sides. Here the whole text is one part, so
        // its only space becomes U+00A0.
        QTest::newRow("a dot without its spaces is no separator") << u"a·b c"_s << true << u"a·b\u00A0c"_s;
        // The empty parts before the first and after the last separator have to be kept, or the
        // outer dots would vanish.
        QTest::newRow("separator at the ends survives") << u" · v10.9 · "_s << true << u" · v10.9 · "_s;
        QTest::newRow("empty") << QString() << true << QString();
    }

    void serverDetail()
    {
        QFETCH(QString, detail);
        QFETCH(bool, accessible);
        QFETCH(QString, shown);
        QCOMPARE(AccountRules::serverDetail(detail, accessible), shown);
    }

    void metrics_data()
    {
        QTest::addColumn<TextSize>("textSize");
        QTest::addColumn<bool>("accessible");
        QTest::addColumn<double>("typeScale");
        QTest::addColumn<double>("pictureScale");
        // Headline: 17 at the default size, 23 at xxxLarge, 28 at the first accessibility size, 53 at the last.
        QTest::newRow("default size") << TextSize::Large << false << 1.0 << 1.0;
        QTest::newRow("smaller text shrinks the pictures") << TextSize::XSmall << false << 14 / 17.0 << 14 / 17.0;
        QTest::newRow("largest ordinary size") << TextSize::XxxLarge << false << 23 / 17.0 << 23 / 17.0;
        // 28 / 17 is about 1.65, past the 1.5 where the picture scale stops. The row before, 23 /
        // 17 or about 1.35, is still below it, so there both scales agree.
        QTest::newRow("first accessibility size stops the pictures")
            << TextSize::Accessibility1 << true << 28 / 17.0 << 1.5;
        QTest::newRow("largest size lets only the button grow") << TextSize::Accessibility5 << true << 53 / 17.0 << 1.5;
    }

    void metrics()
    {
        QFETCH(TextSize, textSize);
        QFETCH(bool, accessible);
        QFETCH(double, typeScale);
        QFETCH(double, pictureScale);
        const ZaveloTheme desktop = ZaveloTheme::desktop();
        const AccountMetrics metrics = AccountRules::metrics(desktop, textSize);
        QCOMPARE(metrics.accessible, accessible);
        QCOMPARE(metrics.typeScale, typeScale);
        QCOMPARE(metrics.pictureScale, pictureScale);
        // The base sizes are those of the desktop theme at scale 1. With a picture scale of 1.5
        // the column and the avatar come to 66 and the server tile to 60.
        QCOMPARE(metrics.pictureColumn, 44 * pictureScale);
        QCOMPARE(metrics.avatarSize, 44 * pictureScale);
        QCOMPARE(metrics.serverTileSize, 40 * pictureScale);
        // The cap follows the uncapped type scale: at Accessibility5 it is 340 * 53 / 17 = 1060.
        QCOMPARE(metrics.signOutCap, 340 * typeScale);
    }

    void rowName()
    {
        QCOMPARE(AccountRules::rowName({u"Ada"_s, u"Signed in"_s}), u"Ada, Signed in"_s);
        // An empty part is dropped together with its comma, so the result is not "Home, ".
        QCOMPARE(AccountRules::rowName({u"Home"_s, QString()}), u"Home"_s);
        QCOMPARE(AccountRules::rowName({QString(), QString()}), QString());
    }
};

// Stands inside the namespace so that the class can be named without a qualifier.
ZAVELO_TEST_GUILESS_MAIN(AccountRulesTest)

} // namespace tst_accountrules

#include "tst_accountrules.moc"
