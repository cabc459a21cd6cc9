// The offline downloads root's account sheet and page stack over the real downloads model: a sign-out chosen in
// the sheet is asked for once, only after the sheet has gone, and never after "Done", a system dismissal or
// without a sign-out action; the sheet is down once the root goes; the stack follows the model's path, keeping
// the pages both share, and Back takes the path's last route off.

#include "screens/downloads/model/DownloadsModel.h"
#include "screens/downloads/views/OfflineAccountState.h"
#include "screens/downloads/views/OfflineRoutes.h"
#include "tests/screens/downloads/support/FakeDownloadService.h"
#include "tests/screens/downloads/support/Records.h"
#include "tests/support/TestMain.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_offlineroot
{

using namespace zavelo;
using namespace zavelo::test;
using namespace Qt::StringLiterals;

namespace
{

QList<DownloadRecord> severance()
{
    const QString name = u"Severance"_s;
    return {
        recordOf(episodeItem(u"s1e1"_s, u"sev"_s, 1, 1, name), DownloadState::downloaded(), 900'000'000),
        recordOf(movieItem(u"dune"_s, u"Dune"_s), DownloadState::downloaded(), 3'300'000'000),
    };
}

} // namespace

class OfflineRootTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeDownloadService> m_service;
    std::unique_ptr<DownloadsModel> m_model;

private Q_SLOTS:
    void init()
    {
        m_service = std::make_unique<FakeDownloadService>();
        m_service->held = severance();
        m_model = std::make_unique<DownloadsModel>(*m_service, nullptr);
    }

    void cleanup()
    {
        m_model.reset();
        m_service.reset();
    }

    void signOutIsAskedForOnlyAfterTheSheetChoseItAndClosed_data()
    {
        QTest::addColumn<bool>("offersSignOut");
        QTest::addColumn<bool>("chooseSignOut");
        QTest::addColumn<bool>("pressDone");
        QTest::addColumn<int>("requests");
        QTest::newRow("sign out in the sheet") << true << true << false << 1;
        QTest::newRow("done") << true << false << true << 0;
        QTest::newRow("dismissed by the system") << true << false << false << 0;
        QTest::newRow("without a sign-out action") << false << true << false << 0;
    }

    void signOutIsAskedForOnlyAfterTheSheetChoseItAndClosed()
    {
        QFETCH(bool, offersSignOut);
        QFETCH(bool, chooseSignOut);
        QFETCH(bool, pressDone);
        QFETCH(int, requests);

        OfflineAccountState sheet;
        sheet.setDownloads(m_model.get());
        sheet.setOffersSignOut(offersSignOut);
        QSignalSpy asked(&sheet, &OfflineAccountState::signOutRequested);
        sheet.open();
        QVERIFY(sheet.shown());
        QVERIFY(m_model->offlineAccountShown());

        if (chooseSignOut)
            sheet.chooseSignOut();
        if (pressDone)
            sheet.done();
        // Until the sheet reports that it has gone, nothing is asked.
        QCOMPARE(asked.size(), 0);
        QCOMPARE(m_model->offlineAccountShown(), !chooseSignOut && !pressDone);
        sheet.closed();
        QVERIFY(!m_model->offlineAccountShown());
        QCOMPARE(asked.size(), requests);

        // The choice is spent: the next time the sheet closes it asks for nothing.
        sheet.open();
        sheet.closed();
        QCOMPARE(asked.size(), requests);
    }

    void theSheetIsDownOnceTheRootGoes()
    {
        auto sheet = std::make_unique<OfflineAccountState>();
        sheet->setDownloads(m_model.get());
        sheet->open();
        QVERIFY(m_model->offlineAccountShown());
        sheet.reset();
        QVERIFY(!m_model->offlineAccountShown());
    }

    void theStackFollowsThePathAndBackDropsItsLastRoute()
    {
        OfflineRoutes routes;
        routes.setDownloads(m_model.get());
        QSignalSpy followed(&routes, &OfflineRoutes::followed);
        m_model->setPath({Route::downloadedShow(u"sev"_s)});
        QCOMPARE(followed.size(), 0);

        // The stack takes the routes already there once it is complete.
        routes.start();
        QCOMPARE(followed.size(), 1);
        QCOMPARE(followed.at(0).at(0).toInt(), 0);
        QCOMPARE(followed.at(0).at(1).toList().size(), 1);

        routes.push(QVariant::fromValue(Route::downloadedSeason(u"sev"_s, 1)));
        QCOMPARE(m_model->path(), (RouteStack{Route::downloadedShow(u"sev"_s), Route::downloadedSeason(u"sev"_s, 1)}));
        QCOMPARE(followed.size(), 2);
        QCOMPARE(followed.at(1).at(0).toInt(), 1);
        QCOMPARE(followed.at(1).at(1).toList().value(0).value<Route>(), Route::downloadedSeason(u"sev"_s, 1));

        routes.pop();
        QCOMPARE(m_model->path(), (RouteStack{Route::downloadedShow(u"sev"_s)}));
        QCOMPARE(followed.at(2).at(0).toInt(), 1);
        QVERIFY(followed.at(2).at(1).toList().isEmpty());

        // A path that loses its show's records is cut, and the stack with it.
        m_service->setRecords({severance().at(1)});
        QTRY_VERIFY(m_model->path().isEmpty());
        QCOMPARE(followed.last().at(0).toInt(), 0);

        // Back with nothing pushed leaves the path alone.
        routes.pop();
        QVERIFY(m_model->path().isEmpty());
        routes.push(u"not a route"_s);
        QVERIFY(m_model->path().isEmpty());
    }
};

ZAVELO_TEST_GUILESS_MAIN(OfflineRootTest)

} // namespace tst_offlineroot

#include "tst_offlineroot.moc"
