/*
 * Checks how the downloads model turns a request into a service call, a signal or an alert. A fake
 * service records the downloads asked of it and leaves them open until the test gives a result, so
 * the moment between asking and answering can be tested. Signals meant for the application are
 * collected in a small struct, which also supplies the session number that the model queries. Each
 * test builds its own service and model, and the struct must be created before the model because
 * the model's callbacks point into it.
 */
#include "screens/downloads/model/DownloadsModel.h"
#include "tests/screens/downloads/support/FakeDownloadService.h"
#include "tests/screens/downloads/support/Records.h"
#include "tests/support/TestMain.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_downloadoffers
{

using namespace zavelo;
using namespace zavelo::test;

namespace
{

/// What the model asked of the application.
struct Wiring {
    // Requests to play from the server and requests to play the stored copy are kept apart, so a
    // test can tell which way the model chose.
    QList<std::pair<QString, PlaybackStartMode>> online;
    QList<std::pair<QString, PlaybackStartMode>> copies;
    int unauthorized = 0;
    qint64 session = 1;

    // The callback reads the session at the time of the call, not a copy taken here, so a test can
    // change it while a download is open. It holds a pointer to this struct, which therefore must
    // neither move nor die before the model.
    DownloadsQueries queries()
    {
        return DownloadsQueries{.sessionGeneration = [this] {
            return session;
        }};
    }

    // Must run before the model is asked to do anything, as signals sent earlier are lost. The
    // connections have no receiver object and last until the model is destroyed.
    void connect(DownloadsModel &model)
    {
        QObject::connect(&model,
                         &DownloadsModel::playRequested,
                         [this](const DownloadRecord &record, PlaybackStartMode mode) {
                             copies.append({record.id(), mode});
                         });
        QObject::connect(&model,
                         &DownloadsModel::playOnlineRequested,
                         [this](const QString &itemID, PlaybackStartMode mode) {
                             online.append({itemID, mode});
                         });
        QObject::connect(&model, &DownloadsModel::unauthorized, [this] {
            ++unauthorized;
        });
    }
};

} // namespace

class DownloadOffersTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Two offers end without the service: one with nothing to offer does so silently, an
    // unsupported one raises an alert. Both futures are finished at once and carry no error,
    // because the refusal is shown by the alert.
    void offersThatCannotBeDownloadedNeverReachTheService()
    {
        FakeDownloadService service;
        DownloadsModel model(service, nullptr);
        QSignalSpy alert(&model, &DownloadsModel::unsupportedAlertChanged);
        const Item item = movieItem(QStringLiteral("remuxed"));

        const auto none = model.requestDownload(item, DownloadOffer::none());
        QVERIFY(none.isFinished() && !none.result());
        QVERIFY(!model.unsupportedAlert());

        // Asks twice for the same item with the same reason. The second alert equals the first, so
        // the change signal must come once and not twice.
        for (int ask = 0; ask < 2; ++ask) {
            const auto refused =
                model.requestDownload(item, DownloadOffer::unsupported(UnsupportedDownloadReason::streamOnly));
            QVERIFY(refused.isFinished() && !refused.result());
        }
        QCOMPARE(model.unsupportedAlert(), (UnsupportedDownload{item, UnsupportedDownload::Reason::streamOnly}));
        QCOMPARE(alert.count(), 1);
        // Reads the alert through the property system, the way QML or other generic code would, to
        // prove that the value survives the trip through a QVariant.
        QCOMPARE(model.property("unsupportedAlert").value<UnsupportedDownload>().itemName(), item.name);

        // Same item, other reason: the alert now differs, so it is replaced and the signal count
        // goes from 1 to 2 without a dismissal in between.
        std::ignore = model.requestDownload(item, DownloadOffer::unsupported(UnsupportedDownloadReason::cannotPlay));
        QCOMPARE(model.unsupportedAlert()->reason, UnsupportedDownload::Reason::cannotPlay);
        QCOMPARE(alert.count(), 2);
        QVERIFY(service.downloads.isEmpty());

        model.dismissUnsupportedAlert();
        QVERIFY(!model.unsupportedAlert());
    }

    void anAvailableOfferGivesTheServiceError()
    {
        FakeDownloadService service;
        DownloadsModel model(service, nullptr);
        const auto failing = model.requestDownload(movieItem(QStringLiteral("m")), DownloadOffer::available());
        // The service has been called by the time requestDownload returns, with no event loop in
        // between, while the future stays open until the service answers.
        QCOMPARE(service.downloads.size(), 1);
        QVERIFY(!failing.isFinished());
        service.downloads.first().give(Result<void>(ZaveloError::unreachable()));
        QCOMPARE(failing.result(), std::optional(ZaveloError::unreachable()));

        // The fake keeps the answered request in its list, so this second one is reached with
        // last(). A success gives an empty optional, the same sign for "no error" as above.
        const auto starting = model.requestDownload(movieItem(QStringLiteral("m")), DownloadOffer::available());
        service.downloads.last().give(Result<void>());
        QVERIFY(!starting.result());
    }

    void retry_data()
    {
        QTest::addColumn<bool>("rejected");
        QTest::addColumn<bool>("signedOutMeanwhile");
        QTest::addColumn<int>("unauthorized");

        // The model has to compare the session at the time of the retry with the one at the
        // answer: 1 and 1 reports the rejected token, 1 and 3 drops it, since it belongs to a
        // session that is over.
        QTest::newRow("a rejected token in the same session signs out") << true << false << 1;
        QTest::newRow("a rejected token after a sign-out and sign-in calls nothing") << true << true << 0;
        QTest::newRow("an unreachable server calls nothing") << false << false << 0;
    }

    void retry()
    {
        QFETCH(bool, rejected);
        QFETCH(bool, signedOutMeanwhile);
        QFETCH(int, unauthorized);
        FakeDownloadService service;
        Wiring wiring;
        DownloadsModel model(service, nullptr, wiring.queries());
        wiring.connect(model);

        const auto retrying = model.retry(movieItem(QStringLiteral("m")));
        // Changes the session while the retry is open, from 1 to 3. Done before the retry it would
        // be the starting value and prove nothing.
        if (signedOutMeanwhile)
            wiring.session += 2;
        service.downloads.first().give(
            Result<void>(rejected ? ZaveloError::unauthorized() : ZaveloError::unreachable()));
        // The future finishes in each case, also when the answer belongs to an old session; only
        // the signal is held back.
        QVERIFY(retrying.isFinished());
        QCOMPARE(wiring.unauthorized, unauthorized);
    }

    void playDownload_data()
    {
        QTest::addColumn<DownloadState>("state");
        QTest::addColumn<bool>("offline");
        QTest::addColumn<int>("online");
        QTest::addColumn<int>("copies");

        // A finished download is still played from the server while that can be reached; the copy
        // is the choice for offline use.
        QTest::newRow("reachable plays by id") << DownloadState::downloaded() << false << 1 << 0;
        QTest::newRow("offline plays the copy") << DownloadState::downloaded() << true << 0 << 1;
        // The four unfinished states mix online and offline, and in none of them may either signal
        // come.
        QTest::newRow("downloading") << DownloadState::downloading(0.5) << true << 0 << 0;
        QTest::newRow("queued") << DownloadState::queued() << false << 0 << 0;
        QTest::newRow("waiting") << DownloadState::waitingForWiFi() << true << 0 << 0;
        QTest::newRow("failed") << DownloadState::failed() << false << 0 << 0;
    }

    void playDownload()
    {
        QFETCH(DownloadState, state);
        QFETCH(bool, offline);
        QFETCH(int, online);
        QFETCH(int, copies);
        FakeDownloadService service;
        service.held = {recordOf(movieItem(QStringLiteral("m")), state)};
        Wiring wiring;
        DownloadsModel model(service, nullptr, wiring.queries());
        wiring.connect(model);
        model.setOffline(offline);

        model.playDownload(QStringLiteral("m"));
        // An id without a record must be ignored. Were it passed on, the counts below would be one
        // too high.
        model.playDownload(QStringLiteral("absent"));
        QCOMPARE(wiring.online.size(), online);
        QCOMPARE(wiring.copies.size(), copies);
        // At most one of the two lists has an entry, so joining them checks whichever was used;
        // for unfinished states the loop has nothing to do.
        for (const auto &[itemID, mode] : wiring.online + wiring.copies) {
            QCOMPARE(itemID, QStringLiteral("m"));
            QCOMPARE(mode, PlaybackStartMode::resume);
        }
    }

    void offlineLaunch_data()
    {
        QTest::addColumn<QList<DownloadRecord>>("records");
        QTest::addColumn<OfflineLaunch>("launch");

        QTest::newRow("nothing") << QList<DownloadRecord>{} << OfflineLaunch::message;
        // Having records is not enough: queued and failed ones hold nothing to play, so the launch
        // falls back to the message. One finished download among others is enough to open the
        // downloads.
        QTest::newRow("only unfinished")
            << QList<DownloadRecord>{recordOf(movieItem(QStringLiteral("a")), DownloadState::queued()),
                                     recordOf(movieItem(QStringLiteral("b")), DownloadState::failed())}
            << OfflineLaunch::message;
        QTest::newRow("one finished") << QList<DownloadRecord>{recordOf(movieItem(QStringLiteral("a")),
                                                                        DownloadState::queued()),
                                                               recordOf(movieItem(QStringLiteral("b")))}
                                      << OfflineLaunch::downloads;
    }

    void offlineLaunch()
    {
        QFETCH(QList<DownloadRecord>, records);
        QFETCH(OfflineLaunch, launch);
        // Decided from a list of records alone, so it can be asked before any model exists.
        QCOMPARE(DownloadsModel::offlineLaunch(records), launch);
    }
};

ZAVELO_TEST_GUILESS_MAIN(DownloadOffersTest)

} // namespace tst_downloadoffers

#include "tst_downloadoffers.moc"
