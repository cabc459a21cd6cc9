#include "downloads/Downloader.h"
#include "screens/browse/BrowseModel.h"
#include "screens/browse/ItemActionRunner.h"
#include "screens/browse/NoticeCentre.h"
#include "screens/home/HomeModel.h"
#include "tests/app/model/support/AppModelFixture.h"
#include "tests/app/model/support/ModelTest.h"
#include "tests/fakeserver/FakeCatalog.h"
#include "tests/support/PlayerTestMain.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_browsemodel
{

using namespace zavelo;
using namespace zavelo::test;
using namespace zavelo::catalogid;

class BrowseModelTest : public ModelTest
{
    Q_OBJECT

private:
    /// Ann restored into the ready phase with the application's own browse model; null when she did not get there.
    BrowseModel *ready()
    {
        m_fixture->saveAccount();
        m_token = m_fixture->storeSignedInToken();
        const auto loaded = awaitTask(LoadedCredentials::load(m_fixture->credentials));
        if (!loaded)
            return nullptr;
        auto setup = m_fixture->setup();
        setup.screens.browse = {};
        m_fixture->model = std::make_unique<AppModel>(*loaded, std::move(setup));
        if (const auto *engine = dynamic_cast<Downloader *>(m_fixture->model->downloadService()))
            (void)finishes(engine->reconciled());
        const auto followUp = awaitTask(m_fixture->model->session().restore());
        if (!followUp || m_fixture->model->phase() != AppModel::Phase::ready)
            return nullptr;
        if (*followUp && !finishes(**followUp))
            return nullptr;
        m_model = m_fixture->model.get();
        return qobject_cast<BrowseModel *>(m_model->library());
    }

    qint64 homeReloads(BrowseModel &browse) const
    {
        return browse.homeModel()->generation();
    }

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
        QVERIFY(finishes(m_model->chrome().reloadHome()));
        const auto before = homeReloads(*browse);
        Item title;
        title.id = arrival;
        title.kind = ItemKind::movie;

        QVERIFY(finishes(browse->actions().setWatched(title, true)));
        QVERIFY(!browse->notices().notice());
        QVERIFY(homeReloads(*browse) > before);
        const auto requests = m_fixture->server->requests();
        QVERIFY(std::any_of(requests.begin(), requests.end(), [](const RecordedRequest &request) {
            return request.method == "POST" && request.path.endsWith(QStringLiteral("/PlayedItems/") + arrival);
        }));
    }

    void rejectedTokenSignsOutOnce()
    {
        auto *browse = ready();
        QVERIFY(browse);
        QSignalSpy phases(m_model, &AppModel::phaseChanged);
        m_fixture->server->revokeToken(m_token);
        Item title;
        title.id = arrival;
        title.kind = ItemKind::movie;

        // Several requests meet the rejection: Home's reload and a watched save.
        const auto reload = browse->refreshNow();
        const auto save = browse->actions().setWatched(title, true);
        QVERIFY(finishes(reload));
        QVERIFY(finishes(save));
        QTRY_COMPARE(m_model->phase(), AppModel::Phase::signedOut);
        QVERIFY(answered(*m_fixture));
        QCOMPARE(phases.count(), 1);
        QVERIFY(!m_model->library());
    }
};

ZAVELO_PLAYER_TEST_GUILESS_MAIN(BrowseModelTest)

} // namespace tst_browsemodel

#include "tst_browsemodel.moc"
