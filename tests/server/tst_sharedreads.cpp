// Identical reads on their way at once go to the server once and share its answer (the user's libraries, which
// Home and every library page ask for together); other queries, other tokens and writes go alone, a read after a
// write goes afresh, and a read stops only when every reader gave up.

#include "server/SharedReads.h"
#include "tests/support/AwaitTask.h"
#include "tests/support/ScriptedCall.h"
#include "tests/support/TestClient.h"
#include "tests/support/TestMain.h"

#include <QTest>
#include <functional>

namespace tst_sharedreads
{

using namespace zavelo;
using namespace zavelo::test;

namespace
{

using Answer = Result<ServerResponse>;

/// Requests that reached the transport, each waiting for the answer the test gives it.
struct Transport {
    // Runs parallel to `calls`: entry n of one list belongs to entry n of the other, because
    // `hold` appends to both before it waits.
    QList<ServerRequest> sent;
    QList<Call<Answer>> calls;
};

// Records the request and then waits until the test answers it. The cases count `sent` right after
// asking, so the recording has to happen before the first real suspension.
Task<Answer> hold(std::shared_ptr<Transport> transport, ServerRequest request)
{
    // The URL is copied out before the request is moved away on the next line. It also serves as
    // the label that `answerAll` sends back as the body.
    const Call<Answer> call(QString::fromUtf8(request.url.toEncoded()));
    transport->sent.append(std::move(request));
    transport->calls.append(call);
    // The token belongs to the task running this coroutine, so cancelling that task reaches the
    // callback below. The registration is held in a local for the whole wait.
    const CancelToken token = co_await currentToken();
    // The real transport aborts the reply.
    const auto registration = token.onCancel([call] {
        // Marked first, so that whatever the answer resumes already sees the call as cancelled.
        // The copy in the list must share this mark, since the tests read it from there.
        call.markCancelled();
        call.give(ZaveloError::unreachable());
    });
    Answer answer = co_await call;
    co_return answer;
}

/// The same transport as the client's loader sees it.
Task<Result<ServerResponse, LoadFailure>> load(std::shared_ptr<Transport> transport, ServerRequest request)
{
    // Same recording and waiting as `hold`, with the error wrapped in the failure type that the
    // client's loader expects.
    auto answer = co_await hold(std::move(transport), std::move(request));
    if (!answer.ok())
        co_return LoadFailure(answer.error());
    co_return std::move(answer).value();
}

ServerRequest request(const QByteArray &method, const char *url, const QByteArray &token = "T1")
{
    ServerRequest request;
    request.method = method;
    request.url = QUrl(QString::fromLatin1(url));
    // The token travels in this header alone, so two requests that differ only in `token` have the
    // same method and URL and must still be told apart.
    request.setHeader("Authorization", "MediaBrowser Token=\"" + token + '"');
    if (method != "GET")
        request.body = QByteArray("{}");
    return request;
}

ServerResponse body(const QByteArray &text)
{
    ServerResponse response;
    response.status = 200;
    response.body = text;
    return response;
}

using Requests = QList<ServerRequest>;

const char *views = "https://media.example/Users/u1/Views";

} // namespace

class SharedReadsTest : public QObject
{
    Q_OBJECT

private:
    // Shared with the coroutines, which can still be waiting on the transport when `init` puts a
    // new one in its place.
    std::shared_ptr<Transport> m_transport;
    SharedReads m_reads;

    Task<Answer> send(ServerRequest request)
    {
        // The sender is what SharedReads calls when a request really has to go out. It captures
        // the transport pointer and not `this`, so it keeps using the transport it started with.
        return m_reads.send(std::move(request), [transport = m_transport](ServerRequest sent) {
            return hold(transport, std::move(sent));
        });
    }

    /// Answers every request still waiting with its own URL as the body.
    void answerAll()
    {
        // Walks the live list, so an answer given here must not set off another request, which
        // would append to the list during the loop. Where one answer leads to the next request, as
        // with the libraries, the test gives the answers singly. Calls answered earlier stay in
        // the list and are given an answer again.
        for (const auto &call : m_transport->calls)
            call.give(body(call.request().toUtf8()));
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and each table row, so counts start at zero and
    // no read is left over to be joined.
    void init()
    {
        m_transport = std::make_shared<Transport>();
        m_reads = SharedReads();
    }

    void asksAtOnceGoOutOnceOnlyWhenTheyAreTheSameRead_data()
    {
        QTest::addColumn<Requests>("asked");
        QTest::addColumn<int>("sent");

        QTest::newRow("the same read three times goes out once")
            << Requests{request("GET", views), request("GET", views), request("GET", views)} << 1;
        // Three asks and two requests: the third joins the first although a different query was
        // asked in between.
        QTest::newRow("reads of other queries go alone")
            << Requests{request("GET", "https://media.example/Items?ParentId=a"),
                        request("GET", "https://media.example/Items?ParentId=b"),
                        request("GET", "https://media.example/Items?ParentId=a")}
            << 2;
        QTest::newRow("the same read for another token goes alone")
            << Requests{request("GET", views, "T1"), request("GET", views, "T2")} << 2;
        QTest::newRow("writes never share") << Requests{request("POST", "https://media.example/Users/u1/PlayedItems/a"),
                                                        request("POST", "https://media.example/Users/u1/PlayedItems/a")}
                                            << 2;
        // The first read is still waiting when the third ask comes, but its answer may predate the
        // DELETE. Joining it could show the old state, so all three go out.
        QTest::newRow("a read after a write goes afresh")
            << Requests{request("GET", views),
                        request("DELETE", "https://media.example/Users/u1/PlayedItems/a"),
                        request("GET", views)}
            << 3;
    }

    void asksAtOnceGoOutOnceOnlyWhenTheyAreTheSameRead()
    {
        QFETCH(Requests, asked);
        QFETCH(int, sent);
        QList<Task<Answer>> answers;
        // Every ask is started before any is answered, so they overlap. Answering inside this loop
        // would leave nothing to share.
        for (const auto &each : asked)
            answers.append(send(each));
        QCOMPARE(m_transport->sent.size(), sent);
        answerAll();
        for (qsizetype index = 0; index < asked.size(); ++index) {
            QVERIFY(answers[index].isFinished());
            const auto answer = answers[index].result();
            QVERIFY(answer.ok());
            // Each ask gets the answer to its own request.
            QCOMPARE(answer.value().body, asked[index].url.toEncoded());
        }
    }

    void pagesAskingTheLibrariesTogetherSendOneRequest()
    {
        const auto client = makeTestClient(QUrl(QStringLiteral("https://media.example")),
                                           QStringLiteral("T1"),
                                           [transport = m_transport](ServerRequest request) {
                                               return load(transport, std::move(request));
                                           });
        const auto home = client->fetchLibraries();
        const auto movies = client->fetchLibraries();
        const auto shows = client->fetchLibraries();
        // Who the user is, asked once, then the libraries once.
        QCOMPARE(m_transport->sent.size(), 1);
        // Giving the user answer carries the waiting task straight on to its next request, so the
        // count can be checked at once. The `u1` in this body is what appears in the path below.
        m_transport->calls.first().give(body(R"({"Id":"u1","Name":"ann"})"));
        QCOMPARE(m_transport->sent.size(), 2);
        QCOMPARE(m_transport->sent.last().url.path(), QStringLiteral("/Users/u1/Views"));
        m_transport->calls.last().give(
            body(R"({"Items":[{"Id":"m","Name":"Movies","CollectionType":"movies"}],"TotalRecordCount":1})"));
        // Pointers let the loop visit the three tasks without copying them.
        for (const auto *answer : {&home, &movies, &shows}) {
            QVERIFY(answer->isFinished());
            QCOMPARE(answer->result().value().size(), 1);
            QCOMPARE(answer->result().value().first().id, QStringLiteral("m"));
        }
    }

    void aReadAfterTheAnswerCameGoesAfresh()
    {
        const auto first = send(request("GET", views));
        answerAll();
        QVERIFY(first.isFinished());
        // Sharing lasts only while a read is on its way. The finished answer is not kept, so the
        // same question costs a second request.
        const auto second = send(request("GET", views));
        QCOMPARE(m_transport->sent.size(), 2);
        answerAll();
        QVERIFY(second.isFinished());
    }

    void aReaderGivingUpLeavesTheReadToTheOthers()
    {
        auto leaving = send(request("GET", views));
        const auto staying = send(request("GET", views));
        // The one leaving is the reader whose ask started the request, the harder case: the read
        // must not be tied to the task that began it.
        leaving.cancel();
        QVERIFY(!m_transport->calls.first().cancelled());
        answerAll();
        QVERIFY(staying.isFinished());
        QCOMPARE(staying.result().value().body, QByteArray(views));
        QCOMPARE(m_transport->sent.size(), 1);
    }

    void theReadStopsWhenEveryReaderGaveUp()
    {
        auto first = send(request("GET", views));
        auto second = send(request("GET", views));
        first.cancel();
        second.cancel();
        // Set by the callback in `hold`, which shows that the second cancel reached the transport.
        // After the first cancel alone, the case above expects no mark.
        QVERIFY(m_transport->calls.first().cancelled());
        QVERIFY(first.isFinished() && second.isFinished());
        QVERIFY(!second.result().ok());
        // A stopping read is not joined: its answer is the stop.
        const auto later = send(request("GET", views));
        QCOMPARE(m_transport->sent.size(), 2);
        answerAll();
        QVERIFY(later.result().ok());
    }
};

ZAVELO_TEST_GUILESS_MAIN(SharedReadsTest)

} // namespace tst_sharedreads

#include "tst_sharedreads.moc"
