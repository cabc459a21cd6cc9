// The client's request pipeline and account rules over a scripted loader: exact requests, status and failure
// mapping, and the server check's classification with its probes.

#include "server/JellyfinClient.h"
#include "tests/support/AwaitTask.h"
#include "tests/support/TestMain.h"

#include <QTest>
#include <memory>

namespace tst_jellyfinclient_pipeline
{

using namespace zavelo;

namespace
{

using Answer = Result<ServerResponse, LoadFailure>;

// What the client sees and does, shared by the test and the client's callbacks. The test fills in
// answers, denied and offline beforehand; the callbacks take answers from the front and note each
// request and probe in order. A test can thus check what was sent as well as what was not.
struct Script {
    QList<ServerRequest> requests;
    QList<Answer> answers;
    QList<QUrl> deniedAsked;
    // The time allowed to each probe, in seconds. The length of this list is also the number of
    // probes made, and the same holds for offlineSeconds.
    QList<double> deniedSeconds;
    QList<double> offlineSeconds;
    bool denied = false;
    bool offline = false;
};

ServerResponse response(int status, QByteArray body = {})
{
    ServerResponse answer;
    answer.status = status;
    answer.body = std::move(body);
    return answer;
}

// Takes its parameters by value because a coroutine copies them into its own frame. References
// could dangle if the caller's objects were gone before the body ran.
Task<Answer> answerNext(std::shared_ptr<Script> script, ServerRequest request)
{
    script->requests.append(std::move(request));
    // A request nobody planned for gets a 500 and does not hang. It usually shows up in a test as
    // an unreachable error or as a surplus entry in requests.
    if (script->answers.isEmpty())
        co_return response(500);
    co_return script->answers.takeFirst();
}

// Stands in for the probe that tells whether access to the local network is denied. The answer is
// fixed by the script; the arguments are only recorded.
Task<bool> answerDenied(std::shared_ptr<Script> script, QUrl url, double seconds)
{
    script->deniedAsked.append(url);
    script->deniedSeconds.append(seconds);
    co_return script->denied;
}

Task<bool> answerOffline(std::shared_ptr<Script> script, double seconds)
{
    script->offlineSeconds.append(seconds);
    co_return script->offline;
}

// The parameters put deviceName before deviceID, the constructor takes them the other way round.
// The default address ends in a slash, which must not be doubled when a path is appended.
std::unique_ptr<JellyfinClient> makeClient(const std::shared_ptr<Script> &script,
                                           const QString &server = QStringLiteral("https://media.example/jf/"),
                                           std::optional<QString> token = std::nullopt,
                                           const QString &deviceName = QStringLiteral("desk"),
                                           const QString &deviceID = QStringLiteral("D1"))
{
    return std::make_unique<JellyfinClient>(
        QUrl(server),
        std::move(token),
        deviceID,
        deviceName,
        QStringLiteral("1.0"),
        [] {
            // The same instant at each call.
            return Instant{};
        },
        [script](QUrl url, double seconds) {
            // The lambdas hold their own shared pointer, so the script lives as long as the client
            // does, even if the test lets go of it.
            return answerDenied(script, std::move(url), seconds);
        },
        [script](double seconds) {
            return answerOffline(script, seconds);
        },
        [script](ServerRequest request) {
            return answerNext(script, std::move(request));
        });
}

// A complete sign-in answer. It has a server ID but no server name, so the name in the session has
// to come from elsewhere.
const QByteArray authResult = R"({"User":{"Name":"Ann","Id":"u1","PrimaryImageTag":"tag1"},"AccessToken":"tok",)"
                              R"("ServerId":"s"})";

} // namespace

class JellyfinClientPipelineTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void headerFieldsFallBackToTheProductName_data()
    {
        QTest::addColumn<QString>("deviceName");
        QTest::addColumn<QString>("sent");
        QTest::newRow("spaces only") << QStringLiteral("   ") << QStringLiteral("Zavelo");
        // Two quotes around a control character. All three are removed, nothing remains, and the
        // product name steps in.
        QTest::newRow("quotes and controls only") << QStringLiteral("\"\u0001\"") << QStringLiteral("Zavelo");
        // A quote would end the quoted field in the Authorization header, so quotes are taken out
        // while the words and the blank between them stay.
        QTest::newRow("quoted word") << QStringLiteral("my \"box\"") << QStringLiteral("my box");
        // Trimming covers the tab and the no-break space as well as ordinary blanks.
        QTest::newRow("trimmed") << QStringLiteral("\t desk \u00a0") << QStringLiteral("desk");
    }

    void headerFieldsFallBackToTheProductName()
    {
        QFETCH(QString, deviceName);
        QFETCH(QString, sent);
        auto script = std::make_shared<Script>();
        const auto client = makeClient(script, QStringLiteral("https://h"), std::nullopt, deviceName);
        QCOMPARE(client->deviceName(), sent);
        // The callbacks can be left empty because this client sends nothing; only its version is
        // read.
        const auto emptyVersion = JellyfinClient(QUrl(QStringLiteral("https://h")),
                                                 std::nullopt,
                                                 QStringLiteral("D"),
                                                 QStringLiteral("d"),
                                                 QString(),
                                                 {},
                                                 {},
                                                 {},
                                                 {});
        QCOMPARE(emptyVersion.appVersion(), QStringLiteral("Zavelo"));
    }

    // Of the failing statuses only 401 means unauthorized. The others, 403 among them, become
    // unreachable.
    void statusMapping_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("success");
        QTest::addColumn<bool>("unauthorized");
        QTest::newRow("204 with empty body") << 204 << true << false;
        QTest::newRow("401") << 401 << false << true;
        QTest::newRow("403") << 403 << false << false;
        QTest::newRow("404") << 404 << false << false;
        QTest::newRow("500") << 500 << false << false;
        // A redirect that was not followed arrives as an ordinary 302, which is neither a success
        // nor a reason to sign in again.
        QTest::newRow("refused redirect") << 302 << false << false;
    }

    void statusMapping()
    {
        QFETCH(int, status);
        QFETCH(bool, success);
        QFETCH(bool, unauthorized);
        auto script = std::make_shared<Script>();
        script->answers = {response(status)};
        const auto client = makeClient(script);
        const auto request = client->makeRequest("GET", QStringLiteral("/Users/Me"));
        const auto body = awaitTask(client->sendExpectingSuccess(request.value()));
        // The awaited result has to exist before it is dereferenced below.
        QVERIFY(body);
        QCOMPARE(body->ok(), success);
        if (success)
            QVERIFY(body->value().isEmpty());
        else
            QCOMPARE(body->error(), unauthorized ? ZaveloError::unauthorized() : ZaveloError::unreachable());
    }

    void loaderFailures()
    {
        auto script = std::make_shared<Script>();
        // The loader can fail in two ways. A transport failure is turned into unreachable, while
        // an error that is already a ZaveloError passes through unchanged.
        script->answers = {LoadFailure(TransportFailure::timedOut), LoadFailure(ZaveloError::unauthorized())};
        const auto client = makeClient(script);
        const auto request = client->makeRequest("GET", QStringLiteral("/x")).value();
        QCOMPARE(awaitTask(client->send(request))->error(), ZaveloError::unreachable());
        QCOMPARE(awaitTask(client->send(request))->error(), ZaveloError::unauthorized());
    }

    // Compares whole headers and bodies byte by byte, so the order of the fields in the
    // Authorization header and in the JSON is part of what is checked.
    void requestShape()
    {
        auto script = std::make_shared<Script>();
        // The sign-in takes the first answer and the report the second, so the requests below
        // stand at 0 and 1.
        script->answers = {response(200, authResult), response(204)};
        const auto client = makeClient(script);
        const auto session = awaitTask(client->signIn(QStringLiteral("Ann"), QStringLiteral("pw")));
        QVERIFY(session && session->ok());
        QVERIFY(awaitTask(client->reportStart(QStringLiteral("i"), QStringLiteral("s"), Duration::seconds(1), {})));

        // The reference into the list stays valid because no further request is made after this
        // point.
        const auto &signIn = script->requests.at(0);
        QCOMPARE(signIn.method, QByteArray("POST"));
        QCOMPARE(signIn.url.toString(), QStringLiteral("https://media.example/jf/Users/AuthenticateByName"));
        QCOMPARE(signIn.header("Accept"), QByteArray("application/json"));
        QCOMPARE(signIn.header("Content-Type"), QByteArray("application/json"));
        // Before the sign-in there is no token, so the header ends with the version. The report
        // sent afterwards has the same header with the Token field at the end.
        QCOMPARE(signIn.header("Authorization"),
                 QByteArray(R"(MediaBrowser Client="Zavelo", Device="desk", DeviceId="D1", Version="1.0")"));
        QCOMPARE(signIn.body.value(), QByteArray(R"({"Username":"Ann","Pw":"pw"})"));
        // The sign-in sets no time of its own here, so this is the client's default of 20 seconds.
        QCOMPARE(signIn.timeout, std::chrono::milliseconds(20'000));

        const auto &report = script->requests.at(1);
        QVERIFY(report.header("Authorization").endsWith(R"(, Token="tok")"));
        // One second is 10,000,000 ticks. The play session was left empty, so PlaySessionId and
        // PlayMethod are missing from the body altogether.
        QCOMPARE(report.body.value(), QByteArray(R"({"ItemId":"i","MediaSourceId":"s","PositionTicks":10000000})"));
    }

    void sessionFromTheAnswer()
    {
        auto script = std::make_shared<Script>();
        // Only the user ID and the token are there. A missing name becomes an empty string and a
        // missing image tag means no avatar; neither makes the sign-in fail.
        script->answers = {response(200, R"({"User":{"Id":"u2"},"AccessToken":"t2"})")};
        // The port 8920 must not appear in the server name, which falls back to the bare host.
        const auto client = makeClient(script, QStringLiteral("https://media.example:8920/jf"));
        const auto session = awaitTask(client->signIn(QStringLiteral("x"), QStringLiteral("y")))->value();
        QCOMPARE(session.userName, QString());
        QCOMPARE(session.serverName, QStringLiteral("media.example"));
        QCOMPARE(session.avatar, std::nullopt);
        QCOMPARE(session.userID, QStringLiteral("u2"));
        QCOMPARE(client->userID(), QStringLiteral("u2"));
    }

    void signInFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<ZaveloError>("error");
        QTest::newRow("wrong password") << 401 << QByteArray() << ZaveloError::invalidCredentials();
        // During sign-in 401 stands for a wrong password. A 403 says nothing about the password
        // and is reported as unreachable.
        QTest::newRow("forbidden is not a wrong password") << 403 << QByteArray() << ZaveloError::unreachable();
        QTest::newRow("server error") << 500 << QByteArray() << ZaveloError::unreachable();
        // A 200 does not suffice: without an access token there is no session to build.
        QTest::newRow("no token") << 200 << QByteArray(R"({"User":{"Id":"u"}})") << ZaveloError::unreachable();
        // Decoded, the token reads a", Token="b. Put into the header, its first quote would close
        // the Token field and open a second one, so the answer is treated as unusable.
        QTest::newRow("token that breaks the header")
            << 200 << QByteArray("{\"User\":{\"Id\":\"u\"},\"AccessToken\":\"a\\\", Token=\\\"b\"}")
            << ZaveloError::unreachable();
    }

    void signInFailures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(ZaveloError, error);
        auto script = std::make_shared<Script>();
        script->answers = {response(status, body)};
        const auto client = makeClient(script);
        QCOMPARE(awaitTask(client->signIn(QStringLiteral("a"), QStringLiteral("b")))->error(), error);
        // A failed sign-in leaves no token behind, not even when the answer contained one, as in
        // the last row.
        QCOMPARE(client->accessToken(), std::nullopt);
    }

    void unsafeStoredValuesNeverGoOnTheWire()
    {
        auto script = std::make_shared<Script>();
        // The stored token contains a quote. It cannot be sent, so the client answers unauthorized
        // as if the server had refused it.
        const auto badToken = makeClient(script, QStringLiteral("https://h"), QStringLiteral("t\"x"));
        QCOMPARE(awaitTask(badToken->fetchCurrentUserAvatar())->error(), ZaveloError::unauthorized());
        // The device ID contains a backslash. Unlike the device name, which is cleaned up, the ID
        // is not altered; the request fails instead.
        const auto badDevice =
            makeClient(script, QStringLiteral("https://h"), {}, QStringLiteral("d"), QStringLiteral("D\\1"));
        QCOMPARE(awaitTask(badDevice->startQuickConnect())->error(), ZaveloError::unreachable());
        QVERIFY(script->requests.isEmpty());
    }

    void currentUserIsAskedOnce()
    {
        auto script = std::make_shared<Script>();
        // The first answer has no Id, the second has one. There is no third, so asking again after
        // a success would run into the 500 of the empty script and fail the test.
        script->answers = {response(200, R"({"Name":"Ann"})"), response(200, R"({"Name":"Ann","Id":"u1"})")};
        const auto client = makeClient(script, QStringLiteral("https://h"), QStringLiteral("tok"));
        QCOMPARE(awaitTask(client->currentUserID(std::chrono::seconds(10)))->error(), ZaveloError::unreachable());
        // The failed try must not be remembered, or the next call would not ask the server again.
        QCOMPARE(client->userID(), std::nullopt);
        QCOMPARE(awaitTask(client->currentUserID(std::chrono::seconds(10)))->value(), QStringLiteral("u1"));
        // Answered from memory: the count below stays at two requests for three calls.
        QCOMPARE(awaitTask(client->currentUserID(std::chrono::seconds(10)))->value(), QStringLiteral("u1"));
        QCOMPARE(script->requests.size(), 2);
        QCOMPARE(script->requests.at(1).timeout, std::chrono::milliseconds(10'000));
    }

    void quickConnect()
    {
        auto script = std::make_shared<Script>();
        const auto client = makeClient(script);
        // Without a started attempt there is no secret to ask about, so the poll reports expired
        // and sends nothing.
        QCOMPARE(awaitTask(client->pollQuickConnect())->error(), ZaveloError::quickConnectExpired());
        QVERIFY(script->requests.isEmpty());

        // A code without its secret is of no use, since neither polling nor the exchange could
        // follow. The start therefore fails although the status is 200.
        script->answers = {response(200, R"({"Code":"123456"})")};
        QCOMPARE(awaitTask(client->startQuickConnect())->error(), ZaveloError::unreachable());

        // The failed start above was request 0. These four answers serve requests 1 to 4: the
        // start, a poll that is still waiting, a poll that is approved, and the exchange of the
        // secret for a session.
        script->answers = {response(200, R"({"Code":"123456","Secret":"s1"})"),
                           response(200, R"({"Authenticated":false,"Secret":"s1"})"),
                           response(200, R"({"Authenticated":true})"),
                           response(200, authResult)};
        QCOMPARE(awaitTask(client->startQuickConnect())->value(), QStringLiteral("123456"));
        QCOMPARE(awaitTask(client->pollQuickConnect())->value(), std::nullopt);
        // This one call uses up two answers: once the poll reports approval, the client exchanges
        // the secret in the same step.
        const auto session = awaitTask(client->pollQuickConnect())->value();
        QVERIFY(session);
        QCOMPARE(session->accessToken, QStringLiteral("tok"));
        // Request 2 is the first poll; the secret goes in the query.
        QCOMPARE(script->requests.at(2).url.query(), QStringLiteral("Secret=s1"));
        // Request 4 is the exchange. The approved answer did not repeat the secret, so the client
        // must have used the one it kept from the start.
        QCOMPARE(script->requests.at(4).body.value(), QByteArray(R"({"Secret":"s1"})"));
        // The secret was exchanged: the next poll has nothing to ask about.
        QCOMPARE(awaitTask(client->pollQuickConnect())->error(), ZaveloError::quickConnectExpired());
    }

    void quickConnectStatuses_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<ZaveloError>("error");
        // Tells whether the attempt survives the failed poll. Only a 404 ends it; after the other
        // statuses the client may poll again with the same secret.
        QTest::addColumn<bool>("secretKept");
        QTest::newRow("disabled 401") << 401 << ZaveloError::quickConnectDisabled() << true;
        QTest::newRow("disabled 403") << 403 << ZaveloError::quickConnectDisabled() << true;
        QTest::newRow("expired") << 404 << ZaveloError::quickConnectExpired() << false;
        QTest::newRow("server error") << 500 << ZaveloError::unreachable() << true;
    }

    void quickConnectStatuses()
    {
        QFETCH(int, status);
        QFETCH(ZaveloError, error);
        QFETCH(bool, secretKept);
        auto script = std::make_shared<Script>();
        // The third answer is used only if the secret was kept. Otherwise the second poll fails
        // before it sends anything.
        script->answers = {response(200, R"({"Code":"1","Secret":"s"})"),
                           response(status),
                           response(200, R"({"Authenticated":false})")};
        const auto client = makeClient(script);
        QVERIFY(awaitTask(client->startQuickConnect())->ok());
        QCOMPARE(awaitTask(client->pollQuickConnect())->error(), error);
        const auto next = awaitTask(client->pollQuickConnect());
        // A poll that is still waiting counts as ok, so this tells apart a kept secret from a
        // dropped one.
        QCOMPARE(next->ok(), secretKept);
    }

    void signOutForgetsTheTokenWhateverTheServerSays()
    {
        auto script = std::make_shared<Script>();
        script->answers = {response(401)};
        const auto client = makeClient(script, QStringLiteral("https://h"), QStringLiteral("tok"));
        // The server refuses the sign-out and the caller learns of it, but the token is gone from
        // the client all the same.
        QCOMPARE(awaitTask(client->signOut(3.5))->error(), ZaveloError::unauthorized());
        QCOMPARE(client->accessToken(), std::nullopt);
        QCOMPARE(script->requests.at(0).timeout, std::chrono::milliseconds(3500));
        // The token is forgotten only after it has been used: the request still has to carry it,
        // or the server would not know which one to end.
        QVERIFY(script->requests.at(0).header("Authorization").contains("Token=\"tok\""));

        // Plain HTTP to a remote host. This sign-out fails as well, and again the token does not
        // stay.
        const auto refused = makeClient(script, QStringLiteral("http://media.example.com"), QStringLiteral("tok"));
        QCOMPARE(awaitTask(refused->signOut())->error(), ZaveloError::unreachable());
        QCOMPARE(refused->accessToken(), std::nullopt);
    }

    // Each row gives one loader answer and what the two probes would say, then the expected
    // failure and how often each probe is asked. The counts show the order of the decisions: the
    // local network comes first, being offline second.
    void serverCheck_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("denied");
        QTest::addColumn<bool>("offline");
        QTest::addColumn<ServerCheckFailure>("failure");
        QTest::addColumn<int>("deniedProbes");
        QTest::addColumn<int>("offlineProbes");
        const auto remote = QStringLiteral("https://media.example");
        // A private address, which makes it a local server. Only local servers lead to probes in
        // these rows.
        const auto local = QStringLiteral("http://192.168.1.20:8096/");
        const auto failure = [](TransportFailure f) {
            return Answer(LoadFailure(f));
        };
        // The status is fine but the body is not the expected JSON, so something else is answering
        // at this address. A 404 leads to the same verdict, while a 500 counts as no answer.
        QTest::newRow("html page") << remote << Answer(response(200, "<html></html>")) << false << false
                                   << ServerCheckFailure::notJellyfin << 0 << 0;
        QTest::newRow("404") << remote << Answer(response(404)) << false << false << ServerCheckFailure::notJellyfin
                             << 0 << 0;
        QTest::newRow("500") << remote << Answer(response(500)) << false << false << ServerCheckFailure::noAnswer << 0
                             << 0;
        // A certificate failure proves that the host was reached, so no probe is needed even
        // though the server is local.
        QTest::newRow("certificate") << local << failure(TransportFailure::serverCertificateHasUnknownRoot) << false
                                     << false << ServerCheckFailure::untrustedCertificate << 0 << 0;
        // For a remote host the loader's word is enough and neither probe is asked.
        QTest::newRow("remote offline is not confirmed") << remote << failure(TransportFailure::notConnectedToInternet)
                                                         << false << false << ServerCheckFailure::offline << 0 << 0;
        // The denied probe says yes and settles the matter, so the offline probe is not asked.
        QTest::newRow("local network denied") << local << failure(TransportFailure::cannotConnectToHost) << true
                                              << false << ServerCheckFailure::localNetworkDenied << 1 << 0;
        // The same failure with the probe saying no: the host simply refuses the connection. The
        // offline probe is left out here because the loader did not report a missing connection.
        QTest::newRow("local host refusing") << local << failure(TransportFailure::cannotConnectToHost) << false
                                             << false << ServerCheckFailure::noAnswer << 1 << 0;
        // Both probes are asked. Access is not denied, and the second probe confirms that the
        // device is offline.
        QTest::newRow("local offline confirmed") << local << failure(TransportFailure::notConnectedToInternet) << false
                                                 << true << ServerCheckFailure::offline << 1 << 1;
        // The loader reports no internet, yet the offline probe disagrees, so the verdict is a
        // server that does not answer.
        QTest::newRow("local offline not confirmed") << local << failure(TransportFailure::notConnectedToInternet)
                                                     << false << false << ServerCheckFailure::noAnswer << 1 << 1;
        // A time-out goes straight to no answer; neither probe is asked.
        QTest::newRow("local time out") << local << failure(TransportFailure::timedOut) << false << false
                                        << ServerCheckFailure::noAnswer << 0 << 0;
    }

    void serverCheck()
    {
        QFETCH(QString, server);
        QFETCH(Answer, answer);
        QFETCH(bool, denied);
        QFETCH(bool, offline);
        QFETCH(ServerCheckFailure, failure);
        QFETCH(int, deniedProbes);
        QFETCH(int, offlineProbes);
        auto script = std::make_shared<Script>();
        script->answers = {answer};
        script->denied = denied;
        script->offline = offline;
        // The client keeps its own address; the one to check is passed to checkServer().
        const auto client = makeClient(script);
        const auto result = awaitTask(client->checkServer(QUrl(server), 1.5));
        QVERIFY(result && !result->ok());
        // The message prints the failure by name, which a bare comparison would not show.
        QVERIFY2(result->error() == failure, qPrintable(toString(result->error())));
        QCOMPARE(script->deniedSeconds.size(), deniedProbes);
        QCOMPARE(script->offlineSeconds.size(), offlineProbes);
        // Each probe gets what is left of the budget, never more than two seconds.
        for (const double seconds : script->deniedSeconds + script->offlineSeconds)
            QVERIFY(seconds <= 1.5 && seconds > 1.4);
    }

    void serverCheckFindsTheServer()
    {
        auto script = std::make_shared<Script>();
        // The first answer serves the check, the second the sign-in that follows it.
        script->answers = {response(200, R"({"ServerName":"Home","Version":"10.11.0","Id":"x"})"),
                           response(200, authResult)};
        const auto client = makeClient(script);
        QCOMPARE(awaitTask(client->checkServer(QUrl(QStringLiteral("https://other.example/base/")), 10))->value(),
                 QStringLiteral("Home"));
        // The checked address is used and not the client's own, its base path is kept, and its
        // trailing slash is not doubled.
        QCOMPARE(script->requests.at(0).url.toString(),
                 QStringLiteral("https://other.example/base/System/Info/Public"));
        // The whole budget of 10 seconds becomes the timeout of the request.
        QCOMPARE(script->requests.at(0).timeout, std::chrono::milliseconds(10'000));
        // The client remembers the name found by the check and puts it into the next session.
        // Without the check it would have been the host, media.example.
        QCOMPARE(awaitTask(client->signIn(QStringLiteral("a"), QStringLiteral("b")))->value().serverName,
                 QStringLiteral("Home"));
    }

    // The address is refused before the loader is called, so the empty script is never touched.
    // The caller sees the same failure as for a silent server.
    void serverCheckRefusesPlainHttpToRemoteHostsWithoutTraffic()
    {
        auto script = std::make_shared<Script>();
        const auto client = makeClient(script);
        const auto result = awaitTask(client->checkServer(QUrl(QStringLiteral("http://media.example.com")), 5));
        QVERIFY(result->error() == ServerCheckFailure::noAnswer);
        QVERIFY(script->requests.isEmpty());
    }

    void spentBudgetAsksNoProbe()
    {
        auto script = std::make_shared<Script>();
        script->answers = {LoadFailure(TransportFailure::notConnectedToInternet)};
        const auto client = makeClient(script);
        // The host nas counts as local: a remote one would be reported as offline straight away.
        // With a budget of 0 no time is left to confirm it, so the result is no answer.
        const auto result = awaitTask(client->checkServer(QUrl(QStringLiteral("http://nas")), 0));
        QVERIFY(result->error() == ServerCheckFailure::noAnswer);
        QVERIFY(script->deniedSeconds.isEmpty() && script->offlineSeconds.isEmpty());
    }

    void reports_data()
    {
        // Selects the call in reports(): 1 is progress, 2 is pause, and 3 is stopped.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        // Left open without the closing brace; each row adds its own fields and closes it.
        const QByteArray common = R"({"ItemId":"i","MediaSourceId":"s","PositionTicks":37234567891)";
        QTest::newRow("progress") << 1 << QStringLiteral("/jf/Sessions/Playing/Progress")
                                  << common + R"(,"IsPaused":false,"PlaySessionId":"p","PlayMethod":"Transcode"})";
        // A pause goes to the same path as progress and differs only in IsPaused. The stopped
        // report has a path of its own and no IsPaused field.
        QTest::newRow("pause") << 2 << QStringLiteral("/jf/Sessions/Playing/Progress")
                               << common + R"(,"IsPaused":true,"PlaySessionId":"p","PlayMethod":"Transcode"})";
        QTest::newRow("stopped") << 3 << QStringLiteral("/jf/Sessions/Playing/Stopped")
                                 << common + R"(,"PlaySessionId":"p","PlayMethod":"Transcode"})";
    }

    void reports()
    {
        QFETCH(int, kind);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        auto script = std::make_shared<Script>();
        script->answers = {response(204)};
        const auto client = makeClient(script, QStringLiteral("https://media.example/jf"), QStringLiteral("tok"));
        // 3723 seconds are 37,230,000,000 ticks and 0.4567891 seconds are 4,567,891 ticks,
        // together 37,234,567,891. The fraction has seven decimals, so the last digit shows
        // whether a single tick is lost.
        const auto position = Duration::seconds(3723) + Duration::fromSeconds(0.4567891);
        const auto item = QStringLiteral("i");
        const auto source = QStringLiteral("s");
        const auto session = QStringLiteral("p");
        auto task = kind == 1 ? client->reportProgress(item, source, position, session)
            : kind == 2       ? client->reportPause(item, source, position, session)
                              : client->reportStopped(item, source, position, session);
        QVERIFY(awaitTask(task)->ok());
        QCOMPARE(script->requests.at(0).url.path(), path);
        QCOMPARE(script->requests.at(0).body.value(), body);
    }

    void streamURL()
    {
        auto script = std::make_shared<Script>();
        const auto signedOut = makeClient(script, QStringLiteral("http://media.example.com"));
        // Without a token there is no key to put in the URL, so the call reports unauthorized and
        // returns no URL.
        QCOMPARE(signedOut->streamURL(QStringLiteral("abc")).error(), ZaveloError::unauthorized());
        const auto client = makeClient(script, QStringLiteral("https://media.example/jf"), QStringLiteral("tok"));
        const auto url = client->streamURL(QStringLiteral("abc")).value();
        QCOMPARE(url.path(), QStringLiteral("/jf/Videos/abc/stream"));
        // The item ID doubles as the media source ID, and the token goes into the query as ApiKey.
        QCOMPARE(url.query(), QStringLiteral("static=true&MediaSourceId=abc&ApiKey=tok"));
    }

    void printedFormIsRedacted()
    {
        auto script = std::make_shared<Script>();
        const auto client = makeClient(script, QStringLiteral("https://media.example"), QStringLiteral("secret"));
        QString printed;
        QDebug(&printed) << *client;
        // Trimmed because QDebug may add a blank after what it prints. The comparison is exact, so
        // neither the address nor the token can appear beside the placeholder.
        QCOMPARE(printed.trimmed(), QStringLiteral("JellyfinClient(<redacted>)"));
        QCOMPARE(client->toString(), QStringLiteral("JellyfinClient(<redacted>)"));
    }
};

ZAVELO_TEST_GUILESS_MAIN(JellyfinClientPipelineTest)

} // namespace tst_jellyfinclient_pipeline

#include "tst_jellyfinclient_pipeline.moc"
