/*
 * Exercises the fake server over real HTTP, the way a client would use it. Each test starts a
 * server of its own, sends requests through one shared QNetworkAccessManager, and compares the
 * answers and the server's own records with what it expects. call() builds a request for a path
 * below the server's base address and hands it to send(), which waits for the reply and reduces it
 * to an Answer. Tests that need a special address, a timeout or a TLS configuration build the
 * request themselves.
 */
#include "tests/fakeserver/FakeJellyfinServer.h"
#include "tests/support/TestMain.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTest>
#include <QUrlQuery>

namespace tst_fakeserver
{

using namespace zavelo;

namespace
{

// What the tests look at in a reply, copied out so that the reply itself can be deleted.
struct Answer {
    int status = 0;
    QByteArray body;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QByteArray location;

    QJsonObject json() const
    {
        // A body that is no JSON object gives an empty object, so a lookup in it yields an
        // undefined value and the comparison fails instead of crashing.
        return QJsonDocument::fromJson(body).object();
    }
};

// The client identity without a token is what sign-in and public requests send; a token is
// appended as one more field of the same header.
QByteArray authorization(const QString &token = {})
{
    QByteArray header = "MediaBrowser Client=\"Zavelo\", Device=\"Test Mac\", DeviceId=\"device-1\", Version=\"0.1\"";
    if (!token.isEmpty())
        header += ", Token=\"" + token.toUtf8() + "\"";
    return header;
}

} // namespace

class FakeServerTest : public QObject
{
    Q_OBJECT

private:
    // Shared by the requests of a test, and so are its cached connections; the TLS test has to
    // clear them.
    QNetworkAccessManager m_network;

    Answer send(QNetworkRequest request, const QByteArray &method = "GET", const QByteArray &body = {})
    {
        // Redirects are not followed, so that a test can see the 302 and its Location.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        if (!body.isEmpty())
            request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        std::unique_ptr<QNetworkReply> reply(m_network.sendCustomRequest(request, method, body));
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        // A reply that takes longer than five seconds gives a default Answer with status 0, which
        // matches none of the expected statuses.
        if (!finished.wait(5000))
            return {};
        // The status attribute is missing when no HTTP answer arrived, as after a failed
        // handshake, and toInt() makes that 0. The body is read only from an open reply, since an
        // aborted one may be closed.
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                reply->isOpen() ? reply->readAll() : QByteArray(),
                reply->error(),
                reply->rawHeader("Location")};
    }

    Answer call(const FakeJellyfinServer &server,
                const QString &path,
                const QByteArray &method = "GET",
                const QByteArray &body = {},
                const QByteArray &auth = authorization(),
                const QString &query = {})
    {
        auto url = server.url();
        // Appending to the existing path keeps a base path: `/jf` and `/System/Info/Public` become
        // `/jf/System/Info/Public`.
        url.setPath(url.path() + path);
        if (!query.isEmpty())
            url.setQuery(query);
        QNetworkRequest request(url);
        request.setRawHeader("Authorization", auth);
        return send(request, method, body);
    }

    // Body of a password sign-in, with the field names the endpoint expects.
    static QByteArray credentials(const QString &name, const QString &password)
    {
        return QJsonDocument(QJsonObject{{QStringLiteral("Username"), name}, {QStringLiteral("Pw"), password}})
            .toJson(QJsonDocument::Compact);
    }

private Q_SLOTS:
    // A token counts in the Authorization header or as the `ApiKey` query item. The rows also pin
    // down what must be refused: no token, the older `api_key` spelling, and a token that was
    // revoked.
    void tokenSources_data()
    {
        QTest::addColumn<bool>("inHeader");
        QTest::addColumn<QString>("queryName");
        QTest::addColumn<bool>("revoked");
        QTest::addColumn<int>("status");
        QTest::newRow("no token refused") << false << QString() << false << 401;
        QTest::newRow("header token accepted") << true << QString() << false << 200;
        QTest::newRow("ApiKey query item accepted") << false << QStringLiteral("ApiKey") << false << 200;
        QTest::newRow("legacy api_key refused") << false << QStringLiteral("api_key") << false << 401;
        QTest::newRow("revoked token refused") << true << QString() << true << 401;
    }

    void tokenSources()
    {
        QFETCH(bool, inHeader);
        QFETCH(QString, queryName);
        QFETCH(bool, revoked);
        QFETCH(int, status);
        FakeJellyfinServer server;
        QVERIFY(server.listen());
        server.addUser({QStringLiteral("anna"), QStringLiteral("pw"), QStringLiteral("u1"), QStringLiteral("tag")});
        const auto token = server.issueToken(QStringLiteral("anna"));
        // The token is issued first and then withdrawn, so the row tests a formerly valid token
        // and not a made-up one.
        if (revoked)
            server.revokeToken(token);

        // The client identity is sent in every row; only the place of the token changes. For the
        // `ApiKey` row the header has no token and the query reads `ApiKey=<token>`.
        const auto answer = call(server,
                                 QStringLiteral("/Users/Me"),
                                 "GET",
                                 {},
                                 authorization(inHeader ? token : QString()),
                                 queryName.isEmpty() ? QString() : queryName + QLatin1Char('=') + token);
        QCOMPARE(answer.status, status);
        // A refusal has no user to check.
        if (status == 200) {
            QCOMPARE(answer.json()[QStringLiteral("Id")].toString(), QStringLiteral("u1"));
            QCOMPARE(answer.json()[QStringLiteral("PrimaryImageTag")].toString(), QStringLiteral("tag"));
        }
    }

    void passwordSignIn_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("auth");
        QTest::addColumn<int>("status");
        // The account is registered as `anna`, so the capital letter checks that names match
        // without case.
        QTest::newRow("right password") << credentials(QStringLiteral("Anna"), QStringLiteral("pw")) << authorization()
                                        << 200;
        QTest::newRow("wrong password") << credentials(QStringLiteral("anna"), QStringLiteral("nope"))
                                        << authorization() << 401;
        QTest::newRow("unknown user") << credentials(QStringLiteral("bob"), QStringLiteral("pw")) << authorization()
                                      << 401;
        // Setting a raw header to a null value leaves it out, so this request goes without
        // Authorization. The right password does not help: the answer is 400, not 401.
        QTest::newRow("without client identity")
            << credentials(QStringLiteral("anna"), QStringLiteral("pw")) << QByteArray() << 400;
        // A number where a string belongs makes the body malformed, which is told apart from a
        // wrong password by 400 instead of 401.
        QTest::newRow("password of the wrong type")
            << QByteArray("{\"Username\":\"anna\",\"Pw\":5}") << authorization() << 400;
    }

    // After a successful sign-in the test goes on to sign out, so the right-password row covers
    // the whole life of a token.
    void passwordSignIn()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, auth);
        QFETCH(int, status);
        FakeJellyfinServer server;
        QVERIFY(server.listen());
        server.addUser({QStringLiteral("anna"), QStringLiteral("pw"), QStringLiteral("u1"), std::nullopt});

        const auto answer = call(server, QStringLiteral("/Users/AuthenticateByName"), "POST", body, auth);
        QCOMPARE(answer.status, status);
        if (status != 200)
            return;
        const auto result = answer.json();
        const auto token = result[QStringLiteral("AccessToken")].toString();
        QVERIFY(server.hasToken(token));
        // The name comes back as registered, not as typed: `Anna` signs in and `anna` is returned.
        QCOMPARE(result[QStringLiteral("User")][QStringLiteral("Name")].toString(), QStringLiteral("anna"));
        // The account has no picture tag, and the key must then be absent, not present with an
        // empty value.
        QVERIFY(!result[QStringLiteral("User")].toObject().contains(QStringLiteral("PrimaryImageTag")));
        QCOMPARE(result[QStringLiteral("ServerId")].toString(), server.serverId());
        // The device id comes from the Authorization header, which shows that the session was
        // built from the client identity.
        QCOMPARE(result[QStringLiteral("SessionInfo")][QStringLiteral("DeviceId")].toString(),
                 QStringLiteral("device-1"));

        // Signing out has to invalidate the token on the server, not merely answer 204.
        QCOMPARE(call(server, QStringLiteral("/Sessions/Logout"), "POST", {}, authorization(token)).status, 204);
        QVERIFY(!server.hasToken(token));
    }

    // Walks through one sign-in from start to exchange, then checks the ways it ends: a used
    // secret, an expired one and the feature switched off.
    void quickConnectFlow()
    {
        FakeJellyfinServer server;
        QVERIFY(server.listen());
        server.addUser({QStringLiteral("anna"), QStringLiteral("pw"), QStringLiteral("u1"), std::nullopt});
        QCOMPARE(call(server, QStringLiteral("/QuickConnect/Enabled")).body, QByteArray("true"));

        const auto started = call(server, QStringLiteral("/QuickConnect/Initiate"), "POST").json();
        const auto code = started[QStringLiteral("Code")].toString();
        const auto secret = started[QStringLiteral("Secret")].toString();
        // The short code is what a person types; the long secret stays with the client and is what
        // it polls and exchanges with.
        QCOMPARE(code.size(), 6);
        QCOMPARE(secret.size(), 64);
        // Asks for the state of the same attempt each time, so the calls below show it changing
        // from false to true to 404.
        const auto poll = [&] {
            return call(server,
                        QStringLiteral("/QuickConnect/Connect"),
                        "GET",
                        {},
                        authorization(),
                        QStringLiteral("Secret=") + secret);
        };
        QCOMPARE(poll().json()[QStringLiteral("Authenticated")], QJsonValue(false));

        // Seven characters can never equal a six-character code, so this approval must fail
        // whatever code was drawn. It also must not approve the pending attempt.
        QVERIFY(!server.approveQuickConnect(QStringLiteral("000000x")));
        QVERIFY(server.approveQuickConnect(code));
        QCOMPARE(poll().json()[QStringLiteral("Authenticated")], QJsonValue(true));

        // The exchange works without a token: the approved secret alone proves the sign-in.
        const QByteArray exchange = "{\"Secret\":\"" + secret.toUtf8() + "\"}";
        const auto signedIn = call(server, QStringLiteral("/Users/AuthenticateWithQuickConnect"), "POST", exchange);
        QCOMPARE(signedIn.status, 200);
        const auto token = signedIn.json()[QStringLiteral("AccessToken")].toString();
        // Shows that the new token really opens an endpoint that requires one.
        QCOMPARE(call(server, QStringLiteral("/Users/Me"), "GET", {}, authorization(token)).status, 200);
        // The exchange uses the secret up, so both polling and a second exchange find nothing.
        QCOMPARE(poll().status, 404);
        QCOMPARE(call(server, QStringLiteral("/Users/AuthenticateWithQuickConnect"), "POST", exchange).status, 404);

        // A fresh attempt is needed here, because the first one was already consumed and would
        // answer 404 without any expiry.
        const auto expiring = call(server, QStringLiteral("/QuickConnect/Initiate"), "POST").json();
        server.expireQuickConnect();
        QCOMPARE(call(server,
                      QStringLiteral("/QuickConnect/Connect"),
                      "GET",
                      {},
                      authorization(),
                      QStringLiteral("Secret=") + expiring[QStringLiteral("Secret")].toString())
                     .status,
                 404);

        // Switching off still leaves the question answerable with `false`, while starting an
        // attempt is refused.
        server.setQuickConnectEnabled(false);
        QCOMPARE(call(server, QStringLiteral("/QuickConnect/Enabled")).body, QByteArray("false"));
        QCOMPARE(call(server, QStringLiteral("/QuickConnect/Initiate"), "POST").status, 401);
    }

    // Sends a query and body with awkward details and checks that the record keeps them, both raw
    // and decoded.
    void recordsRequestsAsSent()
    {
        FakeJellyfinServer server;
        QVERIFY(server.listen());
        server.addUser({QStringLiteral("anna"), QStringLiteral("pw"), QStringLiteral("u1"), std::nullopt});
        const auto token = server.issueToken(QStringLiteral("anna"));
        const QByteArray body = "{\"ItemId\":\"i1\",\"MediaSourceId\":\"s1\",\"PositionTicks\":10}";

        const auto answer = call(server,
                                 QStringLiteral("/Sessions/Playing/Progress"),
                                 "POST",
                                 body,
                                 authorization(token),
                                 QStringLiteral("b=x+y&a=%C3%A9%20z&b=2"));
        QCOMPARE(answer.status, 204);

        // issueToken() works directly on the server, so the one call above is the only request on
        // record.
        QCOMPARE(server.requests().size(), 1);
        const auto request = server.requests().constFirst();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path, QStringLiteral("/Sessions/Playing/Progress"));
        // `x+y` reads as `x y`, and `%C3%A9%20z` is the UTF-8 form of `é z`; both values of `b`
        // stay in their places.
        const QList<std::pair<QString, QString>> query{
            {QStringLiteral("b"), QStringLiteral("x y")},
            {QStringLiteral("a"), QStringLiteral("é z")},
            {QStringLiteral("b"), QStringLiteral("2")},
        };
        QCOMPARE(request.query, query);
        QCOMPARE(request.rawQuery, QByteArray("b=x+y&a=%C3%A9%20z&b=2"));
        // Asked for in lower case on purpose, since header() compares names without case.
        QCOMPARE(request.header("content-type"), QByteArray("application/json"));
        QCOMPARE(request.body, body);
        const MediaBrowserAuthorization expected{QStringLiteral("Zavelo"),
                                                 QStringLiteral("Test Mac"),
                                                 QStringLiteral("device-1"),
                                                 QStringLiteral("0.1"),
                                                 token};
        // Compares all five fields at once, including the token inside the same header.
        QCOMPARE(request.authorization, std::optional(expected));

        // The same request has to appear as a playback report too, with its body parsed.
        QCOMPARE(server.playbackReports().size(), 1);
        QCOMPARE(server.playbackReports().constFirst().endpoint, QStringLiteral("/Sessions/Playing/Progress"));
        QCOMPARE(server.playbackReports().constFirst().body[QStringLiteral("PositionTicks")].toInt(), 10);
    }

    // Applies one override after another to the same path and checks that the latest one decides
    // the answer.
    void overridesReplaceTheAnswer()
    {
        FakeJellyfinServer server;
        QVERIFY(server.listen());
        const auto path = QStringLiteral("/System/Info/Public");
        QCOMPARE(call(server, path).json()[QStringLiteral("ProductName")].toString(),
                 QStringLiteral("Jellyfin Server"));

        // The body is cut-off JSON, so the test also shows that forced bytes go out unchanged and
        // are not parsed or repaired.
        server.forceResponse(path, 500, "{\"ServerName\":");
        QCOMPARE(call(server, path).status, 500);
        QCOMPARE(call(server, path).body, QByteArray("{\"ServerName\":"));

        // Replaces the forced 500 without clearing it first. The `.invalid` name is reserved and
        // does not resolve, and send() does not follow the redirect anyway.
        server.redirect(path, 302, QUrl(QStringLiteral("https://example.invalid/elsewhere")));
        const auto redirected = call(server, path);
        QCOMPARE(redirected.status, 302);
        QCOMPARE(redirected.location, QByteArray("https://example.invalid/elsewhere"));

        // The override has to go first, so that the answer comes from the public info mode again.
        server.clearOverrides(path);
        server.setPublicInfoMode(PublicInfoMode::htmlPage);
        QVERIFY(call(server, path).body.startsWith("<!DOCTYPE html>"));
    }

    // The film has ten bytes, each equal to its own offset, so a wrong start or end shows directly
    // in the body.
    void aFilmStreamsFromAnyPoint_data()
    {
        QTest::addColumn<QByteArray>("range");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("contentRange");
        QTest::newRow("whole") << QByteArray() << 200 << QByteArray("0123456789") << QByteArray();
        // From offset 6 the last byte is 9, so four bytes are sent and the header names the full
        // size of 10.
        QTest::newRow("to the end") << QByteArray("bytes=6-") << 206 << QByteArray("6789") << QByteArray("bytes 6-9/10");
        // Both ends count: 2 to 4 is three bytes.
        QTest::newRow("a slice") << QByteArray("bytes=2-4") << 206 << QByteArray("234") << QByteArray("bytes 2-4/10");
        // An end beyond the file is pulled back to 9, leaving two bytes, and this is still a 206.
        QTest::newRow("past the end, cut")
            << QByteArray("bytes=8-99") << 206 << QByteArray("89") << QByteArray("bytes 8-9/10");
        QTest::newRow("beyond the file") << QByteArray("bytes=10-") << 416 << QByteArray() << QByteArray("bytes */10");
        // Unlike an end that is too large, an end before the start is refused and not adjusted.
        QTest::newRow("backwards") << QByteArray("bytes=5-3") << 416 << QByteArray() << QByteArray("bytes */10");
    }
    void aFilmStreamsFromAnyPoint()
    {
        QFETCH(QByteArray, range);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, contentRange);
        FakeJellyfinServer server;
        server.addUser({QStringLiteral("ana"), QStringLiteral("secret"), {}, std::nullopt});
        QVERIFY(server.listen());
        server.setFilm(QStringLiteral("film"), "0123456789", "video/x-matroska");
        auto url = server.url();
        url.setPath(url.path() + QStringLiteral("/Videos/film/stream"));
        // The token travels in the query and no Authorization header is set, as when a player is
        // given nothing but an address.
        url.setQuery(QStringLiteral("static=true&ApiKey=") + server.issueToken(QStringLiteral("ana")));
        QNetworkRequest request(url);
        // The empty range of the first row means that no Range header is sent at all.
        if (!range.isEmpty())
            request.setRawHeader("Range", range);
        std::unique_ptr<QNetworkReply> reply(m_network.get(request));
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        QVERIFY(finished.wait(5000));
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), status);
        QCOMPARE(reply->readAll(), body);
        QCOMPARE(reply->rawHeader("Content-Range"), contentRange);
        // Whole and partial answers both have to announce that ranges are supported; the refusal
        // is not checked for it.
        if (status != 416)
            QCOMPARE(reply->rawHeader("Accept-Ranges"), QByteArray("bytes"));
    }

    // The client gives up after 50 ms while the answer is held for 300 ms, so the server has to
    // cope with a connection that is already gone.
    void delayedAnswerOutlivedByClient()
    {
        FakeJellyfinServer server;
        QVERIFY(server.listen());
        server.setDelay(QStringLiteral("/System/Info/Public"), std::chrono::milliseconds(300));
        auto url = server.url();
        url.setPath(QStringLiteral("/System/Info/Public"));
        QNetworkRequest request(url);
        request.setTransferTimeout(50);
        // Set up before the request is sent, so that the release cannot be missed.
        QSignalSpy released(&server, &FakeJellyfinServer::heldAnswerReleased);
        QCOMPARE(send(request).error, QNetworkReply::OperationCanceledError);

        // The held answer must find the abandoned connection gone without touching it.
        QTRY_COMPARE(released.count(), 1);
        // Zero switches the timeout off, so this request can wait out the same delay and prove
        // that the server still works.
        request.setTransferTimeout(0);
        QCOMPARE(send(request).status, 200);
    }

    void basePathPrefix()
    {
        FakeJellyfinServer server({QStringLiteral("/jf/"), false});
        QVERIFY(server.listen());
        // The slash at the end of `/jf/` is dropped; otherwise joining it with a path would give a
        // double slash.
        QCOMPARE(server.url().path(), QStringLiteral("/jf"));
        QCOMPARE(call(server, QStringLiteral("/System/Info/Public")).status, 200);
        // The record keeps the path as sent, prefix included, not the path used to find the
        // endpoint.
        QCOMPARE(server.requests().constLast().path, QStringLiteral("/jf/System/Info/Public"));

        // Same endpoint without the prefix: it must not be reachable there.
        auto outside = server.url();
        outside.setPath(QStringLiteral("/System/Info/Public"));
        QCOMPARE(send(QNetworkRequest(outside)).status, 404);
    }

    // The default client must refuse the certificate, and accept it once it is named as trusted.
    void tlsWithSelfSignedCertificate()
    {
        FakeJellyfinServer server({{}, true});
        QVERIFY(server.listen());
        QCOMPARE(server.url().scheme(), QStringLiteral("https"));
        auto url = server.url();
        url.setPath(QStringLiteral("/System/Info/Public"));
        QNetworkRequest request(url);
        // The handshake fails before any HTTP is exchanged, so the error is checked here and not a
        // status.
        QCOMPARE(send(request).error, QNetworkReply::SslHandshakeFailedError);

        // Adds the server's own certificate to a copy of the default configuration, so the trust
        // is limited to this request.
        auto trusting = QSslConfiguration::defaultConfiguration();
        trusting.addCaCertificate(FakeJellyfinServer::certificate());
        request.setSslConfiguration(trusting);
        // Qt would reuse the connection of the refused handshake, whatever the new configuration says.
        m_network.clearConnectionCache();
        QCOMPARE(send(request).status, 200);
    }
};

ZAVELO_TEST_GUILESS_MAIN(FakeServerTest)

} // namespace tst_fakeserver

#include "tst_fakeserver.moc"
