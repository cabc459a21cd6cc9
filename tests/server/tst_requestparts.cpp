/*
 * Pins down how server addresses, endpoint URLs and header text are built and which inputs are
 * refused. Most cases are tables: Qt Test runs a `_data` slot first to fill the rows, then calls
 * the slot of the same name once for each row, where QFETCH reads the columns by name and type.
 * The cases share no state, so a row can be added or moved freely. Failures are compared as error
 * values and successes as the exact text of the resulting URL or header.
 */
#include "server/RequestParts.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_requestparts
{

using namespace zavelo;

class RequestPartsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void schemeCheck_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("https to a public name") << QStringLiteral("https://media.example.com") << true;
        // Plain http passes here because the host is a private address. The public name further
        // down is refused under the same scheme, so the scheme alone does not decide.
        QTest::newRow("http to a private address") << QStringLiteral("http://192.168.1.20:8096") << true;
        QTest::newRow("http to a .local name") << QStringLiteral("http://nas.local") << true;
        QTest::newRow("scheme in capitals") << QStringLiteral("HTTP://10.0.0.2") << true;
        QTest::newRow("http to a public name") << QStringLiteral("http://media.example.com") << false;
        // With one slash the text parses as a scheme and a path but no host, so there is nothing
        // that could count as a private address.
        QTest::newRow("http without host") << QStringLiteral("http:/path") << false;
        QTest::newRow("other scheme") << QStringLiteral("ftp://192.168.1.20") << false;
        // QUrl reads this as a relative path, so scheme and host are both empty although the text
        // looks like an acceptable private address.
        QTest::newRow("no scheme") << QStringLiteral("192.168.1.20") << false;
    }

    void schemeCheck()
    {
        QFETCH(QString, url);
        QFETCH(bool, accepted);
        const auto result = checkScheme(QUrl(url));
        QCOMPARE(result.ok(), accepted);
        // A refused result is the one that carries an error, so the error is read on those rows
        // alone. All refusals share one value, whatever the cause.
        if (!accepted)
            QCOMPARE(result.error(), ZaveloError::unreachable());
    }

    void endpointPaths_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no base path") << QStringLiteral("https://h") << QStringLiteral("https://h/Users/Me");
        QTest::newRow("base path") << QStringLiteral("https://h/jf") << QStringLiteral("https://h/jf/Users/Me");
        // The base path's own slash and the endpoint's leading slash must merge: `/jf/` and
        // `/Users/Me` give `/jf/Users/Me`, not a doubled slash.
        QTest::newRow("base path with slash")
            << QStringLiteral("https://h/jf/") << QStringLiteral("https://h/jf/Users/Me");
        QTest::newRow("root slash") << QStringLiteral("https://h/") << QStringLiteral("https://h/Users/Me");
    }

    void endpointPaths()
    {
        QFETCH(QString, server);
        QFETCH(QString, expected);
        QCOMPARE(endpointURL(QUrl(server), QStringLiteral("/Users/Me")).value().toString(), expected);
    }

    // Parameters must leave in the order of the list, here not alphabetical. The comma stays bare,
    // while `&`, `=` and `+` inside a value are escaped, since bare they would split the value or
    // be read as a space. The `é` becomes its two UTF-8 bytes, `%C3%A9`.
    void queryKeepsOrderAndEncodesWhatWouldChangeIt()
    {
        const auto url = endpointURL(QUrl(QStringLiteral("https://h")),
                                     QStringLiteral("/Items"),
                                     {{QStringLiteral("Fields"), QStringLiteral("Overview,Genres")},
                                      {QStringLiteral("SearchTerm"), QStringLiteral("a&b=c+d é")},
                                      {QStringLiteral("Limit"), QStringLiteral("60")}});
        // The fully encoded form is needed for the comparison, because QUrl's default form shows
        // the space and the `é` decoded.
        QCOMPARE(url.value().query(QUrl::FullyEncoded),
                 QStringLiteral("Fields=Overview,Genres&SearchTerm=a%26b%3Dc%2Bd%20%C3%A9&Limit=60"));
    }

    void hostileIdentifiersStayInTheirSegment_data()
    {
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<QString>("path");
        // Once the slash is `%2F`, the dots and `Users` form one segment, so nothing climbs out of
        // `/Videos/`.
        QTest::newRow("slash") << QStringLiteral("../Users") << QStringLiteral("/Videos/..%2FUsers/stream");
        QTest::newRow("query") << QStringLiteral("a?b=c") << QStringLiteral("/Videos/a%3Fb%3Dc/stream");
        QTest::newRow("plain") << QStringLiteral("abc") << QStringLiteral("/Videos/abc/stream");
    }

    void hostileIdentifiersStayInTheirSegment()
    {
        QFETCH(QString, identifier);
        QFETCH(QString, path);
        const auto url = endpointURL(QUrl(QStringLiteral("https://h")),
                                     QStringLiteral("/Videos/") + pathSegment(identifier) + QStringLiteral("/stream"));
        QCOMPARE(url.value().path(QUrl::FullyEncoded), path);
        QVERIFY(!url->hasQuery());
    }

    // A lone `.` or `..` holds no character that percent-encoding would change, yet as a whole
    // segment it has a meaning in paths: `/Items/../Delete` resolves to `/Delete`. Such
    // identifiers must therefore give an error in place of a URL.
    void dotSegmentsAreRefused_data()
    {
        QTest::addColumn<QString>("identifier");
        QTest::newRow("dot dot") << QStringLiteral("..");
        QTest::newRow("dot") << QStringLiteral(".");
    }

    void dotSegmentsAreRefused()
    {
        QFETCH(QString, identifier);
        const auto url = endpointURL(QUrl(QStringLiteral("https://h")),
                                     QStringLiteral("/Items/") + pathSegment(identifier) + QStringLiteral("/Delete"));
        QCOMPARE(url.error(), ZaveloError::unreachable());
    }

    void headerSanitising_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sanitised");
        // Quotes and backslashes are removed and not escaped, so the text cannot close the quoted
        // field it is placed in.
        QTest::newRow("quotes and backslash") << QStringLiteral("My \"Box\"\\") << QStringLiteral("My Box");
        // The bell is a control character and U+200B an invisible format character. The trailing
        // CR and LF would otherwise end the header line.
        QTest::newRow("control and format characters")
            << QStringLiteral("a\u0007b\u200Bc\r\n") << QStringLiteral("abc");
        QTest::newRow("other scripts kept")
            << QStringLiteral("Wohnzimmer-Rechner ☃") << QStringLiteral("Wohnzimmer-Rechner ☃");
        QTest::newRow("empty") << QString() << QString();
    }

    void headerSanitising()
    {
        QFETCH(QString, text);
        QFETCH(QString, sanitised);
        QCOMPARE(sanitizeHeaderValue(text), sanitised);
        // The two functions must agree: text passes the check exactly when sanitising leaves it
        // unchanged, which includes empty text.
        QCOMPARE(isHeaderSafe(text), text == sanitised);
    }

    void authorizationHeader()
    {
        // The empty last argument is the token. Before sign-in the Token field must be missing
        // altogether, not present with an empty value.
        const auto before = authorizationValue(QStringLiteral("desk"), QStringLiteral("D1"), QStringLiteral("1.0"), {});
        QCOMPARE(before, QByteArray(R"(MediaBrowser Client="Zavelo", Device="desk", DeviceId="D1", Version="1.0")"));
        const auto after = authorizationValue(QStringLiteral("desk"),
                                              QStringLiteral("D1"),
                                              QStringLiteral("1.0"),
                                              QStringLiteral("tok"));
        QVERIFY(after.endsWith(R"(Version="1.0", Token="tok")"));
    }

    void serverURLs_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("resolved");
        const auto server = QStringLiteral("https://h:8920/jf");
        // A leading slash means the server's base path, not the root of the host, so `/jf` is put
        // in front. The query survives and the fragment is dropped.
        QTest::newRow("server-relative path keeps the base path")
            << QStringLiteral("/videos/1/master.m3u8?x=1#frag")
            << QStringLiteral("https://h:8920/jf/videos/1/master.m3u8?x=1");
        QTest::newRow("absolute URL unchanged")
            << QStringLiteral("https://cdn.example/a.m3u8?k=v") << QStringLiteral("https://cdn.example/a.m3u8?k=v");
        // The scheme comes from the server's URL, but host and port come from the text, so neither
        // 8920 nor `/jf` remains.
        QTest::newRow("scheme-relative") << QStringLiteral("//other.example/a")
                                         << QStringLiteral("https://other.example/a");
        // Without a leading slash the ordinary URL rules apply: the last segment of the base,
        // `jf`, is replaced by the path.
        QTest::newRow("relative path") << QStringLiteral("videos/1") << QStringLiteral("https://h:8920/videos/1");
    }

    void serverURLs()
    {
        QFETCH(QString, text);
        QFETCH(QString, resolved);
        const auto url = resolveServerURL(text, QUrl(QStringLiteral("https://h:8920/jf")));
        QVERIFY(url);
        QCOMPARE(url->toString(), resolved);
    }
};

ZAVELO_TEST_GUILESS_MAIN(RequestPartsTest)

} // namespace tst_requestparts

#include "tst_requestparts.moc"
