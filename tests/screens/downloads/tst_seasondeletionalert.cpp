// The season and show removal alert's state over the real downloads model: the title it keeps while closing,
// "Cancel" keeping every download, "Remove" removing what was asked when it was pressed, and the announcement,
// said through the window's announcer, only once the removal is over.

#include "core/async/ManualClock.h"
#include "screens/downloads/model/DownloadsModel.h"
#include "screens/downloads/views/SeasonDeletionAlertState.h"
#include "tests/screens/downloads/support/FakeDownloadService.h"
#include "tests/screens/downloads/support/Records.h"
#include "tests/support/TestMain.h"
#include "ui/environment/Motion.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_seasondeletionalert
{

using namespace zavelo;
using namespace zavelo::test;
using namespace Qt::StringLiterals;

namespace
{

// Shared by the records and the requests below; the model finds a show's episodes by this ID.
const QString show = u"show"_s;

/// Season 1: two finished episodes and a queued one; season 2: one finished episode.
QList<DownloadRecord> andor()
{
    // The sizes are chosen for the messages: 700 MB and 300 MB make season 1 exactly 1 GB, and
    // season 2's size of 0 leaves nothing to show. The queued episode is the one reported as not
    // yet downloaded.
    const QString name = u"Andor"_s;
    return {
        recordOf(episodeItem(u"s1e1"_s, show, 1, 1, name), DownloadState::downloaded(), 700'000'000),
        recordOf(episodeItem(u"s1e2"_s, show, 1, 2, name), DownloadState::downloaded(), 300'000'000),
        recordOf(episodeItem(u"s1e3"_s, show, 1, 3, name), DownloadState::queued()),
        recordOf(episodeItem(u"s2e1"_s, show, 2, 1, name), DownloadState::downloaded(), 0),
    };
}

} // namespace

class SeasonDeletionAlertTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeDownloadService> m_service;
    std::unique_ptr<DownloadsModel> m_model;
    std::unique_ptr<SeasonDeletionAlertState> m_alert;

private Q_SLOTS:
    // Qt Test runs this before each test and each data row, so removals and pending questions do
    // not carry over. The records must be in `held` before the model is built on them.
    void init()
    {
        m_service = std::make_unique<FakeDownloadService>();
        m_service->held = andor();
        m_model = std::make_unique<DownloadsModel>(*m_service, nullptr);
        m_alert = std::make_unique<SeasonDeletionAlertState>();
        m_alert->setModel(m_model.get());
    }

    // Taken down in reverse order of use: the alert holds a pointer to the model, and the model a
    // reference to the service.
    void cleanup()
    {
        m_alert.reset();
        m_model.reset();
        m_service.reset();
    }

    void showsThePendingRemoval_data()
    {
        QTest::addColumn<bool>("wholeShow");
        QTest::addColumn<std::optional<qint64>>("season");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        // Counts all three episodes of season 1, the queued one included, and adds up 700 MB + 300
        // MB to 1 GB.
        QTest::newRow("a season with a size and one not downloaded")
            << false << std::optional<qint64>(1) << u"Remove downloads of 3 episodes?"_s
            << u"Andor, Season 1 (1 GB) will be removed from this device, including 1 not yet downloaded. Your "
               "Jellyfin library won't change."_s;
        // A total size of 0 drops the parentheses altogether, and a single episode switches the
        // title to the singular.
        QTest::newRow("one episode without a size")
            << false << std::optional<qint64>(2) << u"Remove the download of 1 episode?"_s
            << u"Andor, Season 2 will be removed from this device. Your Jellyfin library won't change."_s;
        // Season 2 adds an episode but no bytes, so the count rises to 4 while the size stays at 1
        // GB. The season is empty because `askToRemoveShow` takes none.
        QTest::newRow("the whole show")
            << true << std::optional<qint64>() << u"Remove downloads of 4 episodes?"_s
            << u"Andor (1 GB) will be removed from this device, including 1 not yet downloaded. Your Jellyfin "
               "library won't change."_s;
    }
    void showsThePendingRemoval()
    {
        QFETCH(bool, wholeShow);
        QFETCH(std::optional<qint64>, season);
        QFETCH(QString, title);
        QFETCH(QString, message);
        QVERIFY(!m_alert->presented());
        if (wholeShow)
            m_model->askToRemoveShow(show);
        else
            m_model->askToRemoveSeason(show, season);
        QVERIFY(m_alert->presented());
        QCOMPARE(m_alert->title(), title);
        QCOMPARE(m_alert->message(), message);
    }

    // Dismissing clears the question in the model, and the message with it, but the title stays so
    // that the alert does not go blank while it closes. One change signal covers the whole step.
    void cancelKeepsEveryDownloadAndTheTitleWhileClosing()
    {
        m_model->askToRemoveSeason(show, 1);
        QSignalSpy changed(m_alert.get(), &SeasonDeletionAlertState::deletionChanged);
        m_alert->dismissed();
        QCOMPARE(changed.size(), 1);
        QVERIFY(!m_alert->presented());
        QVERIFY(!m_model->seasonDeletion());
        QCOMPARE(m_alert->title(), u"Remove downloads of 3 episodes?"_s);
        QVERIFY(m_alert->message().isEmpty());
        QVERIFY(m_service->removedIDs.isEmpty());
    }

    void removeRemovesWhatWasAskedThenAnnounces_data()
    {
        QTest::addColumn<bool>("wholeShow");
        QTest::addColumn<QList<QString>>("removed");
        QTest::addColumn<QString>("announcement");
        // The queued episode is in the list as well: removing a season also drops what has not
        // been downloaded yet.
        QTest::newRow("season") << false << QList<QString>{u"s1e1"_s, u"s1e2"_s, u"s1e3"_s}
                                << u"Season downloads removed"_s;
        QTest::newRow("show") << true << QList<QString>{u"s1e1"_s, u"s1e2"_s, u"s1e3"_s, u"s2e1"_s}
                              << u"Show downloads removed"_s;
    }
    // The fake holds the removal open until the test answers it, which makes the time between
    // "Remove" and the end of the work visible. Nothing may be announced in that time.
    void removeRemovesWhatWasAskedThenAnnounces()
    {
        QFETCH(bool, wholeShow);
        QFETCH(QList<QString>, removed);
        QFETCH(QString, announcement);
        ui::Announcer announcer(std::make_shared<ManualClock>(), *ui::Motion::instance());
        m_alert->setAnnouncer(&announcer);
        if (wholeShow)
            m_model->askToRemoveShow(show);
        else
            m_model->askToRemoveSeason(show, 1);
        QSignalSpy announced(m_alert.get(), &SeasonDeletionAlertState::announced);
        // Starts the removal from what is pending at this moment. The dismissal that follows
        // clears the question, so the removal cannot depend on it any longer.
        m_alert->confirm();
        // The alert closes after "Remove": that dismissal must not undo or change the removal under way.
        m_alert->dismissed();
        // One request carries all the episodes, in the order of the records, and the dismissal has
        // added no second one.
        QCOMPARE(m_service->removedIDs.size(), 1);
        QCOMPARE(m_service->removedIDs.first(), removed);
        QVERIFY(announced.isEmpty());
        QVERIFY(announcer.text().isEmpty());
        // Ends the removal successfully. The announcement may need a turn of the event loop to
        // arrive, hence the `QTRY_COMPARE` that follows.
        m_service->removals.first().give(true);
        QTRY_COMPARE(announced.size(), 1);
        QCOMPARE(m_alert->announcement(), announcement);
        QCOMPARE(announcer.text(), announcement);
        QCOMPARE(m_service->removedIDs.size(), 1);
    }

    // Without a question in the model, confirming must neither reach the service nor announce a
    // removal that did not happen.
    void removeWithNothingPendingDoesNothing()
    {
        QSignalSpy announced(m_alert.get(), &SeasonDeletionAlertState::announced);
        m_alert->confirm();
        QVERIFY(m_service->removedIDs.isEmpty());
        QVERIFY(announced.isEmpty());
    }

    // The question is asked before this alert knows the model, so no change signal will reach it.
    // `setModel` itself has to pick up the pending removal and its title.
    void aRemovalPendingBeforeTheAlertIsShownTitlesIt()
    {
        SeasonDeletionAlertState late;
        m_model->askToRemoveSeason(show, 2);
        late.setModel(m_model.get());
        QVERIFY(late.presented());
        QCOMPARE(late.title(), u"Remove the download of 1 episode?"_s);
    }
};

ZAVELO_TEST_GUILESS_MAIN(SeasonDeletionAlertTest)

} // namespace tst_seasondeletionalert

#include "tst_seasondeletionalert.moc"
