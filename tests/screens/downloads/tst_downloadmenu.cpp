// The context menu of one download: what each state offers, with and without a browse model and a server that
// answers, and which entries are drawn as destructive.

#include "screens/downloads/views/DownloadMenu.h"
#include "tests/screens/downloads/support/Records.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_downloadmenu
{

using namespace zavelo;
using namespace zavelo::test;
using namespace Qt::StringLiterals;

namespace
{

using Action = ItemMenuAction;

// An episode with a series and the played flag set, so it qualifies both for the unwatched entry
// and for the way to its show.
DownloadRecord playedEpisode(DownloadState state = DownloadState::downloaded())
{
    Item item = episodeItem(u"e1"_s, u"show"_s, 1, 1);
    item.userData.played = true;
    return recordOf(item, state);
}

// A film without played flag, position or series, which leaves just the watched entry among those
// that need the server.
DownloadRecord freshFilm(DownloadState state = DownloadState::downloaded())
{
    return recordOf(movieItem(u"m"_s), state);
}

// Not played, but stopped 600 seconds in. This state between the two others is what brings up both
// watched entries.
DownloadRecord startedFilm()
{
    Item item = movieItem(u"m"_s);
    item.userData.position = Duration::seconds(600);
    return recordOf(item);
}

} // namespace

// Two tables drive the checks: one for which actions a record gets, one for how each action is
// shown. Both functions under test are static, so no menu object or model is needed.
class DownloadMenuTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void actions_data()
    {
        QTest::addColumn<DownloadRecord>("record");
        QTest::addColumn<bool>("hasBrowse");
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<QList<Action>>("expected");

        // The lists are compared with their order, so a row also fixes where an entry stands in
        // the menu; the removal comes last.
        QTest::newRow("played episode, server answers")
            << playedEpisode() << true << true
            << QList<Action>{Action::markUnwatched, Action::goToShow, Action::removeDownload};
        QTest::newRow("fresh film, server answers")
            << freshFilm() << true << true << QList<Action>{Action::markWatched, Action::removeDownload};
        // Marking as watched and marking as unwatched both change something here: the film is not
        // finished, yet it has a position that could be given up.
        QTest::newRow("started film offers both watched entries")
            << startedFilm() << true << true
            << QList<Action>{Action::markWatched, Action::markUnwatched, Action::removeDownload};
        // Marking and going to the show need the server as well as a browse model. This row and
        // the next take away one of the two at a time, and either loss leaves just the removal,
        // which works on the device alone.
        QTest::newRow("played episode, server away")
            << playedEpisode() << true << false << QList<Action>{Action::removeDownload};
        QTest::newRow("played episode without a browse model")
            << playedEpisode() << false << true << QList<Action>{Action::removeDownload};
        QTest::newRow("failed") << freshFilm(DownloadState::failed()) << true << true
                                << QList<Action>{Action::retryDownload, Action::removeDownload};
        // Retry stays although both flags are false, so a failed download's menu does not depend
        // on them.
        QTest::newRow("failed without a browse model") << freshFilm(DownloadState::failed()) << false << false
                                                       << QList<Action>{Action::retryDownload, Action::removeDownload};
        // Uses the played episode on purpose: its flag and its show would add entries to a
        // finished download, but while the download is running cancelling is all that is offered.
        QTest::newRow("downloading") << playedEpisode(DownloadState::downloading(0.3)) << true << true
                                     << QList<Action>{Action::cancelDownload};
        QTest::newRow("queued") << freshFilm(DownloadState::queued()) << true << true
                                << QList<Action>{Action::cancelDownload};
        QTest::newRow("waiting") << freshFilm(DownloadState::waitingForWiFi()) << false << false
                                 << QList<Action>{Action::cancelDownload};
    }

    void actions()
    {
        QFETCH(DownloadRecord, record);
        QFETCH(bool, hasBrowse);
        QFETCH(bool, reachable);
        QFETCH(QList<Action>, expected);

        // Actions are decided from the record and two flags passed in, with nothing remembered
        // between calls.
        QCOMPARE(DownloadMenu::actions(record, hasBrowse, reachable), expected);
    }

    void entries_data()
    {
        // Each of the six actions used in the first table has a row here, so a new action needs a
        // row in both.
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("title");
        QTest::addColumn<ui::ZaveloSymbol>("symbol");
        QTest::addColumn<bool>("destructive");

        QTest::newRow("mark watched") << Action::markWatched << u"Mark as Watched"_s << ui::ZaveloSymbol::Watched
                                      << false;
        QTest::newRow("mark unwatched") << Action::markUnwatched << u"Mark as Unwatched"_s
                                        << ui::ZaveloSymbol::Unwatched << false;
        QTest::newRow("go to show") << Action::goToShow << u"Go to Show"_s << ui::ZaveloSymbol::TvShows << false;
        // Removing and cancelling are the two entries marked destructive, as both give up a
        // download; retrying and the watched entries are not.
        QTest::newRow("remove") << Action::removeDownload << u"Remove Download"_s << ui::ZaveloSymbol::RemoveDownload
                                << true;
        QTest::newRow("cancel") << Action::cancelDownload << u"Cancel Download"_s << ui::ZaveloSymbol::CancelDownload
                                << true;
        QTest::newRow("retry") << Action::retryDownload << u"Retry"_s << ui::ZaveloSymbol::Retry << false;
    }

    void entries()
    {
        QFETCH(Action, action);
        QFETCH(QString, title);
        QFETCH(ui::ZaveloSymbol, symbol);
        QFETCH(bool, destructive);

        const DownloadMenuEntry entry = DownloadMenu::entry(action);
        QCOMPARE(entry.title, title);
        QCOMPARE(entry.symbol, symbol);
        QCOMPARE(entry.destructive, destructive);
    }
};

ZAVELO_TEST_GUILESS_MAIN(DownloadMenuTest)

} // namespace tst_downloadmenu

#include "tst_downloadmenu.moc"
