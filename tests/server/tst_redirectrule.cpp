/*
 * Checks the rule that decides whether a redirect may be followed, given the URL that answered and
 * the target. The host must be present and the same on both sides, while port and path may change.
 * The scheme must stay the same or become https. Each row is one pair of URLs, and no request is
 * made.
 */
#include "server/transport/RedirectRule.h"
#include "tests/support/TestMain.h"

#include <QTest>
#include <QUrl>

namespace tst_redirectrule
{

using namespace zavelo;

class RedirectRuleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rule_data()
    {
        QTest::addColumn<QUrl>("from");
        QTest::addColumn<QUrl>("to");
        QTest::addColumn<bool>("allowed");

        const auto url = [](const char *text) {
            return QUrl(QString::fromLatin1(text));
        };
        QTest::newRow("same host, other port")
            << url("http://media.home:8096/a") << url("http://media.home:9000/b") << true;
        QTest::newRow("same host, other path") << url("https://media.home/a") << url("https://media.home/jf/b") << true;
        QTest::newRow("http upgraded to https") << url("http://media.home/a") << url("https://media.home/a") << true;
        QTest::newRow("https downgraded to http") << url("https://media.home/a") << url("http://media.home/a") << false;
        QTest::newRow("other host") << url("https://media.home/a") << url("https://evil.example/a") << false;
        // The host has to match as a whole; ending in the same domain is not enough.
        QTest::newRow("sub-domain of the host")
            << url("https://media.home/a") << url("https://cdn.media.home/a") << false;
        // Host names ignore case, and QUrl already lower-cases them when parsing.
        QTest::newRow("host letters differ in case")
            << url("https://Media.Home/a") << url("https://MEDIA.home/b") << true;
        QTest::newRow("scheme letters differ in case")
            << url("HTTPS://media.home/a") << url("https://media.home/b") << true;
        QTest::newRow("same host as address")
            << url("http://192.168.1.20:8096/a") << url("http://192.168.1.20:8920/b") << true;
        // Leaving http is allowed towards https only, even on the same host.
        QTest::newRow("to another scheme than https")
            << url("http://media.home/a") << url("ftp://media.home/a") << false;
        // Two missing schemes count as equal, so only the host decides.
        QTest::newRow("neither has a scheme") << url("//media.home/a") << url("//media.home/b") << true;
        QTest::newRow("only the target lacks a scheme")
            << url("https://media.home/a") << url("//media.home/b") << false;
        QTest::newRow("upgrade from no scheme") << url("//media.home/a") << url("https://media.home/b") << true;
        // A missing scheme is not read as http, so this is a change to something other than https
        // and is refused.
        QTest::newRow("from no scheme to http") << url("//media.home/a") << url("http://media.home/b") << false;
        // Two empty hosts are equal but must not pass as the same host.
        QTest::newRow("origin without host") << url("file:///a") << url("file:///b") << false;
        // A relative target is refused as it stands, so a caller must resolve it against the
        // answering URL first.
        QTest::newRow("target without host") << url("https://media.home/a") << url("/b") << false;
    }

    void rule()
    {
        QFETCH(QUrl, from);
        QFETCH(QUrl, to);
        QFETCH(bool, allowed);
        QCOMPARE(isAllowedRedirect(from, to), allowed);
    }
};

ZAVELO_TEST_GUILESS_MAIN(RedirectRuleTest)

} // namespace tst_redirectrule

#include "tst_redirectrule.moc"
