/*
 * Runs the application model with its real browse model against the fake server and checks which
 * requests the user's actions cause. ready() restores ann and hands out the browse model. The
 * tests that count reads then note how many requests the server has recorded, act, wait until
 * refreshes and replies are over, and examine only the requests after that mark. Waiting on both
 * sides of the action matters, because a late reply would otherwise be counted in the wrong place.
 */
#include "downloads/Downloader.h"
#include "screens/browse/BrowseModel.h"
#include "screens/browse/ItemActionRunner.h"
#include "screens/browse/NoticeCentre.h"
#include "screens/detail/DetailModel.h"
#include "screens/home/HomeModel.h"
#include "screens/library/LibraryGridModel.h"
#include "tests/app/model/support/AppModelFixture.h"
#include "tests/app/model/support/ModelTest.h"
#include "tests/app/model/support/SignedInModel.h"
#include "tests/fakeserver/FakeCatalog.h"
#include "tests/support/PlayerTestMain.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

namespace tst_browsemodel
{

using namespace zavelo;
using namespace zavelo::test;
using namespace zavelo::catalogid;

// Only the browse builder is taken out of the factory, so the other screen models can stay fakes.
// The base class's browse() has no fake to return here; tests use the pointer from ready().
class BrowseModelTest : public ModelTest
{
    Q_OBJECT

private:
    /// Ann restored into the ready phase with the application's own browse model; null when she did not get there.
    BrowseModel *ready()
    {
        // The account and the token must be stored before the credentials are loaded, since the
        // model is built from that loaded copy.
        m_fixture->saveAccount();
        m_token = m_fixture->storeSignedInToken();
        const auto loaded = awaitTask(LoadedCredentials::load(m_fixture->credentials));
        if (!loaded)
            return nullptr;
        auto setup = m_fixture->setup();
        // With an empty builder the application model makes its own BrowseModel, which the cast at
        // the end relies on.
        setup.screens.browse = {};
        m_fixture->model = std::make_unique<AppModel>(*loaded, std::move(setup));
        // Lets the download engine finish reconciling before the restore starts. The outcome is
        // ignored, and a service of another type is not waited for.
        if (const auto *engine = dynamic_cast<Downloader *>(m_fixture->model->downloadService()))
            (void)finishes(engine->reconciled());
        // The result is nested: an empty outer value means the restore gave no result, an empty
        // inner one that no further work is left to wait for.
        const auto followUp = awaitTask(m_fixture->model->session().restore());
        if (!followUp || m_fixture->model->phase() != AppModel::Phase::ready)
            return nullptr;
        if (*followUp && !finishes(**followUp))
            return nullptr;
        // Set only once everything above succeeded, because cleanup() closes players and waits for
        // requests only when this is set.
        m_model = m_fixture->model.get();
        return qobject_cast<BrowseModel *>(m_model->library());
    }

    // Compared only with an earlier value, so growth counts and the starting number does not.
    qint64 homeReloads(BrowseModel &browse) const
    {
        return browse.homeModel()->generation();
    }

    /// What the user can reach without navigating, loaded as the window shows it: Home, a title page on Home's
    /// stack and the films' grid.
    bool showPages(BrowseModel &browse)
    {
        // The window's first refresh, as its root starts it.
        if (!finishes(browse.refreshNow()))
            return false;
        browse.openThroughShowReference(heat, ItemKind::movie, std::nullopt, std::nullopt);
        const auto libraries = browse.libraries();
        const auto films = std::find_if(libraries.cbegin(), libraries.cend(), [](const Library &library) {
            return library.id == moviesLibrary;
        });
        // If the films' library is not listed, the grid is null and the method returns false
        // instead of reading past the end.
        auto *grid = films == libraries.cend() ? nullptr : qobject_cast<LibraryGridModel *>(browse.gridModel(*films));
        // The steps run from left to right and stop at the first failure. The last one waits for
        // replies that no task covers, so a count taken afterwards starts from a quiet server.
        return grid && finishes(browse.detailModel(heat)->load()) && finishes(grid->start()) && answered(*m_fixture);
    }

    /// Every read (GET) of the server after its first `from` requests, named by path and query.
    QStringList readsSince(qsizetype from) const
    {
        QStringList reads;
        const auto requests = m_fixture->server->requests();
        for (qsizetype i = from; i < requests.size(); ++i) {
            // The question mark is added even when the query is empty; libraryReads depends on it.
            if (requests.at(i).method == "GET")
                reads.append(requests.at(i).path + u'?' + QString::fromLatin1(requests.at(i).rawQuery));
        }
        return reads;
    }

    /// The reads that were made more than once.
    static QStringList repeated(const QStringList &reads)
    {
        // Each repeated read is named once: A, B, A, A gives A. Reads of one path with different
        // queries count as different.
        QStringList twice;
        for (const QString &read : reads) {
            if (reads.count(read) > 1 && !twice.contains(read))
                twice.append(read);
        }
        return twice;
    }

    static qsizetype libraryReads(const QStringList &reads)
    {
        // The question mark ends the path, so this counts paths that end in "Views", in upper or
        // lower case.
        return std::count_if(reads.cbegin(), reads.cend(), [](const QString &read) {
            return read.contains(QStringLiteral("Views?"), Qt::CaseInsensitive);
        });
    }

    // The token ready() signed in with, kept so that a test can revoke it.
    QString m_token;

private Q_SLOTS:
    void reloadHomeReadsTheServersLibraries()
    {
        auto *browse = ready();
        QVERIFY(browse);
        QVERIFY(finishes(m_model->chrome().reloadHome()));
        QVERIFY(browse->homeModel()->loaded());
        QVERIFY(!browse->homeModel()->unreachable());
        QVERIFY(browse->libraryDestinations().contains(Destination::libraryWith(moviesLibrary)));
        QCOMPARE(browse->refreshesRunning(), 0);
    }

    void watchedToggleRefreshesHome()
    {
        auto *browse = ready();
        QVERIFY(browse);
        // Home is loaded first, so that the growth checked below comes after a finished load.
        QVERIFY(finishes(m_model->chrome().reloadHome()));
        const auto before = homeReloads(*browse);
        Item title;
        title.id = arrival;
        title.kind = ItemKind::movie;

        QVERIFY(finishes(browse->actions().setWatched(title, true)));
        QVERIFY(!browse->notices().notice());
        QVERIFY(homeReloads(*browse) > before);
        const auto requests = m_fixture->server->requests();
        // Checks that the change reached the server, not just the screen. Only the end of the path
        // is compared.
        QVERIFY(std::any_of(requests.begin(), requests.end(), [](const RecordedRequest &request) {
            return request.method == "POST" && request.path.endsWith(QStringLiteral("/PlayedItems/") + arrival);
        }));
    }

    void closingThePlayerReadsEachPageOnce()
    {
        auto *browse = ready();
        QVERIFY(browse);
        QVERIFY(showPages(*browse));
        QCOMPARE(played(*m_model, arrival), std::optional(PlayOutcome::started));
        // The requests of the starting player must be over before the mark is taken, or they would
        // count as reads of the close.
        QVERIFY(answered(*m_fixture));
        const auto before = m_fixture->server->requests().size();

        QVERIFY(finishes(m_model->player().closePlayer(m_model->player().tickets().last(), false)));
        QVERIFY(closeEverything(*m_fixture));
        // A running refresh can still send requests, so the refreshes must end before the wait for
        // replies means anything.
        QTRY_COMPARE(browse->refreshesRunning(), 0);
        QVERIFY(answered(*m_fixture));

        const QStringList reads = readsSince(before);
        QVERIFY2(repeated(reads).isEmpty(), qPrintable(repeated(reads).join(u'\n')));
        // The close still refreshes what it may have changed.
        QCOMPARE(libraryReads(reads), 1);
        // The title page opened by showPages shows `heat`, while the player had `arrival`, so this
        // read belongs to the open page.
        QVERIFY2(reads.filter(heat).size() >= 1, qPrintable(reads.join(u'\n')));
    }

    void reconnectingReadsHomeOnce()
    {
        auto *browse = ready();
        QVERIFY(browse);
        QVERIFY(finishes(browse->refreshNow()));
        // A title watched while the server was away: its position waits to be sent.
        QVERIFY(
            finishes(m_model->pending().save({arrival, arrival + QStringLiteral("-source"), Duration::seconds(64)})));
        const auto before = m_fixture->server->requests().size();

        const auto followUp = awaitTask(m_model->session().restore());
        QVERIFY(followUp && m_model->phase() == AppModel::Phase::ready);
        // Fetched again because a restore may put another browse model in place; the earlier
        // pointer must not be used after it.
        browse = qobject_cast<BrowseModel *>(m_model->library());
        QVERIFY(browse);
        // The window's root refreshes as it comes up again, while the stored position goes out.
        browse->startRefresh(true, true);
        // Awaited only after startRefresh, so that the refresh and the follow-up work can overlap,
        // which is the case under test.
        if (*followUp)
            QVERIFY(finishes(**followUp));
        QTRY_COMPARE(browse->refreshesRunning(), 0);
        QVERIFY(answered(*m_fixture));

        const QStringList reads = readsSince(before);
        // The libraries are read twice: by the restore, which asks whether the server is back, and by Home.
        QCOMPARE(libraryReads(reads), 2);
        // The pattern keeps only reads without "Views?", since the two library reads allowed above
        // may be identical.
        const QStringList twice = repeated(reads).filter(QRegularExpression(QStringLiteral("^(?!.*Views\\?)")));
        QVERIFY2(twice.isEmpty(), qPrintable(twice.join(u'\n')));
        // Home reads after the position went out, so it shows it.
        const auto requests = m_fixture->server->requests().mid(before);
        const auto sent = std::find_if(requests.cbegin(), requests.cend(), [](const RecordedRequest &request) {
            return request.path.endsWith(QStringLiteral("/Sessions/Playing/Stopped"));
        });
        // Searched from the end, to find Home's read and not the earlier one by the restore.
        const auto homeRead = std::find_if(requests.crbegin(), requests.crend(), [](const RecordedRequest &request) {
            return request.path.endsWith(QStringLiteral("Views"), Qt::CaseInsensitive);
        });
        QVERIFY(sent != requests.cend() && homeRead != requests.crend());
        // base() points one past the found request. With the position sent at index 3 and the last
        // library read at 5, base() is 6 and 3 < 6 holds; sent at 6, it would fail.
        QVERIFY(sent < homeRead.base());
    }

    void rejectedTokenSignsOutOnce()
    {
        auto *browse = ready();
        QVERIFY(browse);
        // Made after ready(), so the phase changes of the restore are not counted.
        QSignalSpy phases(m_model, &AppModel::phaseChanged);
        m_fixture->server->revokeToken(m_token);
        Item title;
        title.id = arrival;
        title.kind = ItemKind::movie;

        // Several requests meet the rejection: Home's reload and a watched save.
        const auto reload = browse->refreshNow();
        // Created before either task is awaited, so that one rejection need not be fully handled
        // before the other request is made.
        const auto save = browse->actions().setWatched(title, true);
        QVERIFY(finishes(reload));
        QVERIFY(finishes(save));
        QTRY_COMPARE(m_model->phase(), AppModel::Phase::signedOut);
        QVERIFY(answered(*m_fixture));
        // Checked after all replies are in, so a second sign-out set off by a late rejection would
        // show in the count.
        QCOMPARE(phases.count(), 1);
        QVERIFY(!m_model->library());
    }
};

ZAVELO_PLAYER_TEST_GUILESS_MAIN(BrowseModelTest)

} // namespace tst_browsemodel

#include "tst_browsemodel.moc"
