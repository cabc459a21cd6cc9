// The media address the download planner hands to the engine, and the token it puts back into an address that a
// transfer session kept on disk without it.

#include "platform/downloads/JellyfinDownloadPlanner.h"
#include "downloads/HttpTransferSession.h"
#include "tests/platform/support/PlannerServer.h"
#include "tests/fakeserver/FakeCatalog.h"
#include "tests/support/AwaitTask.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_downloadplanner_mediaurl
{

using namespace zavelo;

namespace
{

const QString savedToken = QStringLiteral("5a7ed0000000000000000000000000aa");

/// Who the application has at hand when the planner asks.
enum class Login { signedIn, signedInWithoutToken, savedOnly, none };

} // namespace

// Each test function drives one planner whose three callbacks read this object's members, so a row
// sets the login and sign-out state through those members and then calls the planner. mediaURL()
// covers the address made from scratch, authorize() the one read back from disk.
class DownloadPlannerMediaURLTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<PlannerServer> m_fake;
    // The signed-in client, owned here and lent to the planner as a raw pointer. Null stands for
    // nobody signed in.
    std::unique_ptr<JellyfinClient> m_client;
    bool m_hasSavedLogin = false;
    bool m_signingOut = false;
    /// A sign-out that begins while the saved-login client is made.
    bool m_signOutWhileMaking = false;
    // Counts calls of the saved-login callback, those that give back no client included.
    int m_savedLoginsMade = 0;
    std::unique_ptr<JellyfinDownloadPlanner> m_planner;

    // Clears both logins before setting one, so a row never inherits the client that init() made.
    // The planner already exists by then and sees the change because its callbacks read the
    // members when they are called.
    void setLogin(Login login)
    {
        m_client.reset();
        m_hasSavedLogin = false;
        switch (login) {
        case Login::signedIn:
            m_client = m_fake->makeClient(m_fake->token());
            break;
        case Login::signedInWithoutToken:
            m_client = m_fake->makeClient(std::nullopt);
            break;
        case Login::savedOnly:
            // No client is made here. The second callback makes it when the planner asks, which is
            // what m_savedLoginsMade counts.
            m_hasSavedLogin = true;
            break;
        case Login::none:
            break;
        }
    }

    /// The source's static stream on the fake server, with the token where the client's stream address has it.
    QUrl stream(const QString &source, const QString &token) const
    {
        // The tests compare whole addresses, so the order of the query matters too: source X with
        // token T gives static=true&MediaSourceId=X&ApiKey=T.
        return m_fake->address(QStringLiteral("/Videos/") + source + QStringLiteral("/stream"),
                               QStringLiteral("static=true&MediaSourceId=") + source + QStringLiteral("&ApiKey=")
                                   + token);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_fake = std::make_unique<PlannerServer>();
        QVERIFY(m_fake->ready());
    }

    // Runs before each data row, so every row starts with a new planner, both sign-out flags down
    // and the count at zero.
    void init()
    {
        m_signingOut = false;
        m_signOutWhileMaking = false;
        m_savedLoginsMade = 0;
        setLogin(Login::signedIn);
        // The callbacks answer, in this order: the signed-in client, a client made from the saved
        // login, and whether a sign-out is under way.
        m_planner = std::make_unique<JellyfinDownloadPlanner>(
            [this] {
                return m_client.get();
            },
            [this] {
                ++m_savedLoginsMade;
                // The flag goes up inside the callback, after any check the planner made before
                // calling it. The row that uses this gets its unauthorized error only if the
                // planner asks about the sign-out again once it has the client.
                if (m_signOutWhileMaking)
                    m_signingOut = true;
                return m_hasSavedLogin ? m_fake->makeClient(savedToken) : std::unique_ptr<JellyfinClient>();
            },
            [this] {
                return m_signingOut;
            });
    }

    // The planner goes before the client, since its first callback hands out a raw pointer to that
    // client.
    void cleanup()
    {
        m_planner.reset();
        m_client.reset();
    }

    void cleanupTestCase()
    {
        m_fake.reset();
    }

    void mediaURL_data()
    {
        QTest::addColumn<Login>("login");
        QTest::addColumn<bool>("signingOut");
        QTest::addColumn<bool>("signOutWhileMaking");
        QTest::addColumn<QString>("token");
        QTest::addColumn<ZaveloError>("error");
        // Fills the error column of rows that expect an address. mediaURL() compares the error
        // only when the token is empty.
        const auto none = ZaveloError::unreachable();
        // The word "current" is a marker that mediaURL() swaps for the fake server's token. Any
        // other text that is not empty is taken as the token itself.
        QTest::newRow("signed in: the static stream with the token as ApiKey")
            << Login::signedIn << false << false << QStringLiteral("current") << none;
        QTest::newRow("signed out with a saved login: made with the saved token")
            << Login::savedOnly << false << false << savedToken << none;
        // A client with a token is at hand here, so the refusal can come only from the sign-out
        // flag.
        QTest::newRow("signing out refuses even with a client")
            << Login::signedIn << true << false << QString() << ZaveloError::unauthorized();
        QTest::newRow("sign-out that begins while the saved login is made is refused")
            << Login::savedOnly << false << true << QString() << ZaveloError::unauthorized();
        QTest::newRow("no client and no saved login is unreachable")
            << Login::none << false << false << QString() << ZaveloError::unreachable();
        QTest::newRow("client without a token is unauthorized")
            << Login::signedInWithoutToken << false << false << QString() << ZaveloError::unauthorized();
    }

    void mediaURL()
    {
        QFETCH(Login, login);
        QFETCH(bool, signingOut);
        QFETCH(bool, signOutWhileMaking);
        QFETCH(QString, token);
        QFETCH(ZaveloError, error);
        setLogin(login);
        m_signingOut = signingOut;
        m_signOutWhileMaking = signOutWhileMaking;
        const auto source = catalogid::arrival;

        const auto url = awaitTask(m_planner->mediaURL(source, source));
        // Checks that the task delivered a result at all. Whether that result is an address or an
        // error is checked below.
        QVERIFY(url);
        // An empty token marks a row that expects a refusal. Such a row ends here, so the count of
        // saved logins is not compared for it.
        if (token.isEmpty()) {
            QVERIFY(!url->ok());
            QCOMPARE(url->error(), error);
            return;
        }
        QVERIFY(url->ok());
        QCOMPARE(url->value(), stream(source, token == u"current" ? m_fake->token() : token));
        // The legacy name is refused by current servers unless an administrator turns it back on.
        QVERIFY(!url->value().query().contains(QStringLiteral("api_key")));
        // The saved login is made only when nobody is signed in.
        QCOMPARE(m_savedLoginsMade, login == Login::savedOnly ? 1 : 0);
    }

    void authorize_data()
    {
        QTest::addColumn<Login>("login");
        QTest::addColumn<bool>("signingOut");
        QTest::addColumn<QUrl>("stored");
        QTest::addColumn<QUrl>("expected");
        const auto source = catalogid::arrival;
        const auto current = m_fake->token();
        // Made from the same address the rows expect back, so the two differ only in what
        // withoutCredentials() takes out.
        const auto stripped = HttpTransferSession::withoutCredentials(stream(source, current));
        QTest::newRow("stored stream address gets the current token back")
            << Login::signedIn << false << stripped << stream(source, current);
        QTest::newRow("saved login's token when nobody is signed in")
            << Login::savedOnly << false << stripped << stream(source, savedToken);
        // The old token sits between the other two parameters and under the other name, while the
        // expected address has only ApiKey at the end. Adding the new token without removing the
        // old one would fail the comparison.
        QTest::newRow("token of an earlier sign-in is replaced")
            << Login::signedIn << false
            << m_fake->address(QStringLiteral("/Videos/") + source + QStringLiteral("/stream"),
                               QStringLiteral("static=true&api_key=0ld&MediaSourceId=") + source)
            << stream(source, current);
        QTest::newRow("signing out adds nothing") << Login::signedIn << true << stripped << stripped;
        QTest::newRow("without any login nothing is added") << Login::none << false << stripped << stripped;

        QUrl otherHost = stripped;
        // Only the host differs, so path and query still look like one of the server's own streams
        // and the host alone must keep the token back.
        otherHost.setHost(QStringLiteral("media.example.net"));
        QTest::newRow("address on another host keeps the token away")
            << Login::signedIn << false << otherHost << otherHost;
        QUrl otherPort = stripped;
        // Picks a port that is sure to differ: 40000 becomes 1, and 1 becomes 2.
        otherPort.setPort(otherPort.port() == 1 ? 2 : 1);
        QTest::newRow("address on another port keeps the token away")
            << Login::signedIn << false << otherPort << otherPort;
        QUrl otherBase = stripped;
        // Host and port stay as they were, so a check that stops at those two would let the token
        // through.
        otherBase.setPath(QStringLiteral("/jfx/Videos/") + source + QStringLiteral("/stream"));
        QTest::newRow("address outside the server's base path keeps the token away")
            << Login::signedIn << false << otherBase << otherBase;
    }

    void authorize()
    {
        QFETCH(Login, login);
        QFETCH(bool, signingOut);
        QFETCH(QUrl, stored);
        QFETCH(QUrl, expected);
        setLogin(login);
        m_signingOut = signingOut;
        // authorize() returns the address directly and has no error to report. Where no token may
        // be added, the stored address is expected back unchanged.
        QCOMPARE(m_planner->authorize(stored), expected);
    }
};

ZAVELO_TEST_GUILESS_MAIN(DownloadPlannerMediaURLTest)

} // namespace tst_downloadplanner_mediaurl

#include "tst_downloadplanner_mediaurl.moc"
