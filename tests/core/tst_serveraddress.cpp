/*
 * Pins down how typed text becomes server URLs, which hosts count as local, which URLs count as
 * insecure, and how a URL is shown. Each test function reads its input and expected result from
 * the table built by the function of the same name ending in _data, and Qt Test runs it once per
 * row. Text that cannot be an address gives an empty candidate list and no normalised URL. The
 * local-host rule matters elsewhere too: local names get http and a second candidate on port 8096,
 * and plain http is insecure just for hosts that are not local.
 */
#include "core/ServerAddress.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_serveraddress
{

using namespace zavelo;
using namespace Qt::StringLiterals;

class ServerAddressTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The first candidate is always the normalised URL, so one table states both.
    void typedAddresses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("candidates");
        // Values are streamed in the order the columns were added: text first, then candidates.
        const auto row = [](const char *name, const char *text, QStringList candidates) {
            QTest::newRow(name) << QString::fromUtf8(text) << candidates;
        };
        // The surrounding whitespace goes, and a local host without a typed scheme or port gives
        // two candidates: the bare URL first, then the same URL on port 8096.
        row("local IPv4 padded with blanks and a line break",
            " 192.168.1.20 \n",
            {u"http://192.168.1.20"_s, u"http://192.168.1.20:8096"_s});
        row("computer name gets http and the default port", "nas", {u"http://nas"_s, u"http://nas:8096"_s});
        row("mDNS name is local", "tv.local", {u"http://tv.local"_s, u"http://tv.local:8096"_s});
        row("typed port is the only candidate", "localhost:8920", {u"http://localhost:8920"_s});
        row("dotted public name gets https and no default port", "media.example.com", {u"https://media.example.com"_s});
        row("public IPv4 gets https", "8.8.8.8", {u"https://8.8.8.8"_s});
        row("bracketed IPv6 loopback", "[::1]", {u"http://[::1]"_s, u"http://[::1]:8096"_s});
        row("unique-local IPv6 with port", "[fd12::1]:8096", {u"http://[fd12::1]:8096"_s});
        // A zone index follows a percent sign, which is itself written %25 inside a URL. It has to
        // survive in both candidates.
        row("link-local IPv6 with encoded zone index",
            "[fe80::1%25en0]",
            {u"http://[fe80::1%25en0]"_s, u"http://[fe80::1%25en0]:8096"_s});
        row("public IPv6 gets https", "[2001:db8::1]", {u"https://[2001:db8::1]"_s});
        // The path is cut at the piece named web: /jellyfin/web/index.html leaves /jellyfin, and
        // the fragment goes as well.
        row("typed scheme kept, web path and fragment removed",
            "https://media.example.com/jellyfin/web/index.html#/home",
            {u"https://media.example.com/jellyfin"_s});
        // A typed scheme is taken as deliberate, so even a local host gets no extra candidate on
        // 8096 here.
        row("typed http to a local address gets no default port", "http://192.168.1.20", {u"http://192.168.1.20"_s});
        row("typed http to a remote address kept", "http://media.example.com", {u"http://media.example.com"_s});
        row("any typed scheme kept", "ftp://nas/web", {u"ftp://nas"_s});
        // The piece is matched without regard to case, and as it comes first nothing of the path
        // remains, not even a slash.
        row("first piece WEB removes the whole path", "nas/WEB/index.html", {u"http://nas"_s, u"http://nas:8096"_s});
        // The cut also drops the empty piece between the two slashes: //a/b/web/x becomes /a/b.
        row("web further down keeps the pieces before it",
            "nas//a/b/web/x",
            {u"http://nas/a/b"_s, u"http://nas:8096/a/b"_s});
        row("path without a web piece untouched, trailing slash too",
            "https://media.example.com/jellyfin/",
            {u"https://media.example.com/jellyfin/"_s});
        row("a piece that only starts with web is kept",
            "nas/webapp/",
            {u"http://nas/webapp/"_s, u"http://nas:8096/webapp/"_s});
        // The path must be split while still encoded. Decoding %2F first would turn a%2Fweb/x into
        // a/web/x, and the cut would then leave just /a.
        row("escaped slash stays inside its piece",
            "nas/a%2Fweb/x",
            {u"http://nas/a%2Fweb/x"_s, u"http://nas:8096/a%2Fweb/x"_s});
        row("query removed", "nas/jellyfin?a=b", {u"http://nas/jellyfin"_s, u"http://nas:8096/jellyfin"_s});
        row("scheme alone is a URL without host", "http://", {u"http://"_s});
        // Read as octal, 020 would be 16; the expected last number is 20.
        row("leading zero is decimal, not octal",
            "192.168.1.020",
            {u"http://192.168.1.20"_s, u"http://192.168.1.20:8096"_s});
        row("leading zeros cannot reach a public host", "010.0.0.5", {u"http://10.0.0.5"_s, u"http://10.0.0.5:8096"_s});
        row("leading zeros with scheme and port", "http://010.000.0.05:8096/web", {u"http://10.0.0.5:8096"_s});
        row("leading zeros after user info", "https://me@010.0.0.5", {u"https://me@10.0.0.5"_s});
        // Some resolvers expand 10.1 to 10.0.0.1. Here a numeric host needs exactly four pieces,
        // so the text is refused.
        row("short numeric form is no address", "10.1", {});
        row("single number is no address", "167772161", {});
        row("five numeric pieces are no address", "10.0.0.0.5", {});
        row("empty numeric piece is no address", "10..0.5", {});
        row("numeric piece out of range is no address", "http://10.0.0.256", {});
        row("empty text", "", {});
        row("blank text", " \t\n ", {});
        // Whitespace is removed just at the ends; inside a name or a path it makes the text
        // invalid.
        row("blank inside a name", "my nas", {});
        row("blank inside a path", "nas/my movies", {});
        row("character a URL cannot hold", "http://nas/a|b", {});
        row("stray percent sign", "nas/100%", {});
        row("port out of range", "nas:70000", {});
        // Without brackets the colons cannot be told apart from a port separator, so no candidate
        // is offered.
        row("IPv6 without brackets", "fe80::1", {});
        row("path without host", "/web", {});
        row("separator without scheme", "://nas", {});
    }

    void typedAddresses()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, candidates);
        QStringList actual;
        // The encoded form keeps escapes such as %2F and %25 visible, so a wrongly decoded URL
        // cannot compare equal.
        for (const auto &url : ServerAddress::candidateServerURLs(text))
            actual.append(url.toString(QUrl::FullyEncoded));
        QCOMPARE(actual, candidates);
        const auto normalized = ServerAddress::normalizedServerURL(text);
        // Both functions must agree on what is an address. The check for a value also keeps
        // first() from being called on an empty list.
        QCOMPARE(normalized.has_value(), !candidates.isEmpty());
        if (normalized)
            QCOMPARE(normalized->toString(QUrl::FullyEncoded), candidates.first());
    }

    void localAddressKeepsAnEmptyPath()
    {
        const auto url = ServerAddress::normalizedServerURL(u" 192.168.1.20\n"_s);
        QVERIFY(url);
        QCOMPARE(url->scheme(), u"http"_s);
        QCOMPARE(url->host(), u"192.168.1.20"_s);
        // QUrl reports -1 when the URL names no port, so the default port must not have been
        // written into it.
        QCOMPARE(url->port(), -1);
        QVERIFY(url->path().isEmpty());
    }

    void localHosts_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("local");
        const auto row = [](const char *text, bool local) {
            QTest::newRow(text) << QString::fromUtf8(text) << local;
        };
        for (const char *host : {"nas",
                                 "nas-2",
                                 "localhost",
                                 "127.0.0.1",
                                 "tv.local",
                                 "10.0.0.5",
                                 "172.16.0.1",
                                 "172.31.255.255",
                                 "192.168.0.1",
                                 "169.254.3.4",
                                 "010.1.2.3",
                                 "::1",
                                 "[::1]",
                                 "fe80::1%en0",
                                 "[fe80::1%en0]",
                                 "febf::1",
                                 "fc00::1",
                                 "fd12::1"})
            row(host, true);
        for (const char *host : {"172.32.0.1",
                                 "172.15.0.1",
                                 "192.169.0.1",
                                 "127.0.0.2",
                                 "8.8.8.8",
                                 "10.0.0.256",
                                 "10.0.0",
                                 "10..0.5",
                                 "1234",
                                 "nas.lan",
                                 "media.example.com",
                                 "2001:db8::1",
                                 "fec0::1",
                                 "::ffff:192.168.0.1",
                                 "::",
                                 "fe80::zz",
                                 "TV.LOCAL.",
                                 "[]",
                                 ""})
            row(host, false);
        // Built as a QString because the row helper takes a C string, which would end at the NUL.
        // A check that stopped there too would see just ::1 and call the host local.
        QTest::newRow("NUL after loopback") << u"::1"_s + QChar(0) + u"x"_s << false;
    }

    void localHosts()
    {
        QFETCH(QString, host);
        QFETCH(bool, local);
        QCOMPARE(ServerAddress::isLocalHost(host), local);
    }

    void insecureRemote_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("insecure");
        const auto row = [](const char *text, bool insecure) {
            QTest::newRow(text) << QString::fromUtf8(text) << insecure;
        };
        row("http://media.example.com", true);
        row("HTTP://media.example.com:8096", true);
        row("http://[2001:db8::1]", true);
        // An empty host is not local, so http without a host counts as insecure.
        row("http://", true);
        row("http://nas", false);
        // QUrl lowercases the host while parsing, so NAS.local is compared as nas.local.
        row("http://NAS.local", false);
        row("http://192.168.1.20:8096", false);
        row("http://[::1]", false);
        row("https://media.example.com", false);
        row("https://nas", false);
        row("ftp://media.example.com", false);
        // Without a scheme QUrl reads this as a relative path, so it is not an http URL.
        row("media.example.com", false);
    }

    void insecureRemote()
    {
        QFETCH(QString, url);
        QFETCH(bool, insecure);
        QCOMPARE(ServerAddress::isInsecureRemote(QUrl(url)), insecure);
    }

    void displayText_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<std::optional<QString>>("shown");
        const auto row = [](const char *name, const char *url, std::optional<QString> shown) {
            QTest::newRow(name) << QString::fromUtf8(url) << shown;
        };
        // A path that is just the root slash is dropped, whereas a longer path keeps its trailing
        // slash, as in the jellyfin row below.
        row("a port and the root path", "http://192.168.1.20:8096/", u"192.168.1.20:8096"_s);
        row("no path", "https://media.example.com", u"media.example.com"_s);
        row("a base path", "https://media.example.com:8920/jf", u"media.example.com:8920/jf"_s);
        row("a base path ending in a slash", "http://10.0.0.5/jellyfin/", u"10.0.0.5/jellyfin/"_s);
        row("an IPv6 host in brackets", "http://[fd12::1]:8096/jf", u"[fd12::1]:8096/jf"_s);
        // Without a host there is nothing to show, which is reported as no value instead of an
        // empty string.
        row("no host", "file:///srv/media", std::nullopt);
    }

    void displayText()
    {
        QFETCH(QString, url);
        QFETCH(std::optional<QString>, shown);
        QCOMPARE(ServerAddress::displayText(QUrl(url)), shown);
    }
};

ZAVELO_TEST_GUILESS_MAIN(ServerAddressTest)

} // namespace tst_serveraddress

#include "tst_serveraddress.moc"
