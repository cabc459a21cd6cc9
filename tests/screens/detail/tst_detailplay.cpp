/*
 * Checks what a detail page lets the user do (play, resume, start over, download, mark watched)
 * and how that follows the server's answers. A DetailHarness holds the model and a library whose
 * calls wait until the test answers them, so a test can look at the model before an answer, give
 * one and look again. Calls are picked by name, such as "played m true", and in the toggle tests
 * the order of the answers is the point. Qt Test runs a slot once for each row of its _data slot,
 * whose values must be streamed in the order of the columns.
 */
#include "tests/screens/detail/support/DetailHarness.h"
#include "tests/support/TestMain.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_detailplay
{

using namespace zavelo;
using namespace zavelo::test;
using namespace Qt::StringLiterals;

using PrimaryKind = DetailPrimary::Kind;
using OfferKind = DownloadOffer::Kind;

namespace
{

// Seasons are built from an identifier and a number, episodes from an identifier, a season number
// and an episode number, so e12 is season 1, episode 2, and its button reads "S1 E2".
const Item s0 = season(QStringLiteral("s0"), 0);
const Item s1 = season(QStringLiteral("s1"), 1);
const Item s2 = season(QStringLiteral("s2"), 2);
const Item e01 = episode(QStringLiteral("e01"), 0, 1);
const Item e11 = episode(QStringLiteral("e11"), 1, 1);
const Item e12 = episode(QStringLiteral("e12"), 1, 2);

// Takes the item by value and returns the changed copy, so the constants above keep their state
// from one test to the next.
Item withPosition(Item item, qint64 seconds)
{
    item.userData.position = Duration::seconds(seconds);
    return item;
}

Item withPlayed(Item item, bool played)
{
    item.userData.played = played;
    return item;
}

} // namespace

// A new page is built inside each test function, so no model or waiting call carries over from one
// data row to the next.
class DetailPlayTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void titleActions_data()
    {
        QTest::addColumn<QList<MediaSource>>("sources");
        QTest::addColumn<qint64>("position");
        QTest::addColumn<std::optional<DetailPrimary>>("primary");
        QTest::addColumn<bool>("fromBeginning");
        QTest::addColumn<DownloadOffer>("offer");

        // Builds the same item that titleActions() loads. The expected action carries its item, so
        // the position has to be given twice in a row: once as the column that is loaded, once
        // here.
        const auto movie = [](qint64 position) {
            return withPosition(title(QStringLiteral("m"), ItemKind::movie), position);
        };
        const auto play = [](const QString &text, const Item &item) {
            return std::optional(DetailPrimary::play(text, item, PlaybackStartMode::resume));
        };
        // 754 seconds are 12 minutes (720) and 34 seconds, hence "Resume 12:34".
        QTest::newRow("a started movie resumes and can start over")
            << QList<MediaSource>{directSource()} << qint64(754) << play(QStringLiteral("Resume 12:34"), movie(754))
            << true << DownloadOffer::available();
        // Position 0 changes the label to "Play" and drops the start-over action, but the mode is
        // still resume.
        QTest::newRow("an unstarted movie plays")
            << QList<MediaSource>{directSource()} << qint64(0) << play(QStringLiteral("Play"), movie(0)) << false
            << DownloadOffer::available();
        // Playing and downloading are judged apart: this copy has the same play action as the
        // direct one, while its download is refused with a reason.
        QTest::newRow("a remuxed copy plays but only streams")
            << QList<MediaSource>{remuxSource()} << qint64(0) << play(QStringLiteral("Play"), movie(0)) << false
            << DownloadOffer::unsupported(UnsupportedDownloadReason::streamOnly);
        // The position of 754 is kept on purpose: a copy that cannot play outweighs saved
        // progress, so neither a resume label nor a start-over action may appear.
        QTest::newRow("a copy that cannot play says its picture is the cause")
            << QList<MediaSource>{unplayableSource()} << qint64(754)
            << std::optional(
                   DetailPrimary::unplayable(QStringLiteral("Its picture is in a form this player can't show.")))
            << false << DownloadOffer::unsupported(UnsupportedDownloadReason::cannotPlay);
        // Without a source there is nothing to explain, so the action is absent rather than
        // "unplayable" and the offer is none rather than "unsupported".
        QTest::newRow("a title without copies offers nothing")
            << QList<MediaSource>{} << qint64(754) << std::optional<DetailPrimary>() << false << DownloadOffer::none();
    }

    void titleActions()
    {
        QFETCH(QList<MediaSource>, sources);
        QFETCH(qint64, position);
        QFETCH(std::optional<DetailPrimary>, primary);
        QFETCH(bool, fromBeginning);
        QFETCH(DownloadOffer, offer);

        DetailHarness page(QStringLiteral("m"));
        // Before the title arrives the model must offer nothing, or a page could show a button
        // with no item behind it.
        QVERIFY(!page.model->primary());
        QCOMPARE(page.model->downloadOffer(), DownloadOffer::none());
        page.loadTitle(detailOf(withPosition(title(QStringLiteral("m"), ItemKind::movie), position), sources));
        QCOMPARE(page.model->primary(), primary);
        QCOMPARE(page.model->downloadOffer(), offer);
        QVERIFY(page.model->isWatchable());
        // The start-over action is optional. Its label and mode are looked at only when it exists,
        // and the has_value() check before that makes a missing one fail in the rows that expect
        // it.
        const auto start = page.model->fromBeginning();
        QCOMPARE(start.has_value(), fromBeginning);
        if (start) {
            QCOMPARE(start->title(), QStringLiteral("Play from Beginning"));
            QCOMPARE(start->mode(), PlaybackStartMode::beginning);
        }
    }

    void downloadIsOfferedOnlyForACopyThatPlaysHere_data()
    {
        QTest::addColumn<QList<MediaSource>>("sources");
        QTest::addColumn<bool>("offered");

        // Named as the server names them.
        const auto copy = [](const QString &container, const QString &video, const QString &audio) {
            // Starts from the source that plays directly and replaces only the container and the
            // codecs, so a refusal comes from one of these three.
            MediaSource source = directSource();
            source.container = Container::fromName(container);
            source.videoCodec = VideoCodec::fromName(video);
            source.audioCodecs = {AudioCodec::fromName(audio)};
            return QList<MediaSource>{source};
        };
        QTest::newRow("Matroska with HEVC and DTS") << copy(u"mkv"_s, u"hevc"_s, u"dts"_s) << true;
        QTest::newRow("WebM with VP9 and Opus") << copy(u"webm"_s, u"vp9"_s, u"opus"_s) << true;
        QTest::newRow("MP4 with H.264 and AAC") << copy(u"mp4"_s, u"h264"_s, u"aac"_s) << true;
        // Each refused copy shares its other parts with an accepted one. H.264 passes in the MP4
        // row and Matroska in the first row, which leaves the wtv container or its ac3 sound here,
        // wmapro in the next row and vc1 in the one after.
        QTest::newRow("a Windows TV recording") << copy(u"wtv"_s, u"h264"_s, u"ac3"_s) << false;
        QTest::newRow("Matroska with WMA Pro sound") << copy(u"mkv"_s, u"h264"_s, u"wmapro"_s) << false;
        QTest::newRow("Matroska with VC-1 picture") << copy(u"mkv"_s, u"vc1"_s, u"aac"_s) << false;
        QTest::newRow("no copy known") << QList<MediaSource>{} << false;
    }

    // Downloading keeps the file as it is: a copy that plays only through the server's conversion, or not at all,
    // would be refused after the click, so it is not offered.
    void downloadIsOfferedOnlyForACopyThatPlaysHere()
    {
        QFETCH(QList<MediaSource>, sources);
        QFETCH(bool, offered);

        DetailHarness page(QStringLiteral("m"));
        // Read through the property system, by name, as a page does. An unknown name would also
        // read as false here; the rows that expect true show that the property exists.
        QVERIFY(!page.model->property("offersDownload").toBool());
        // The spy has to exist before the title is loaded, since it records only signals sent
        // after it was made.
        QSignalSpy actions(page.model.get(), &DetailModel::actionsChanged);
        page.loadTitle(detailOf(title(QStringLiteral("m"), ItemKind::movie), sources));
        QVERIFY(!actions.isEmpty());
        QCOMPARE(page.model->property("offersDownload").toBool(), offered);
    }

    void pagesReadTheActionsAsProperties()
    {
        DetailHarness page(QStringLiteral("m"));
        // A null value stands for "no action", so a page can test for it before it reads a label.
        QVERIFY(page.model->property("primary").isNull());
        QSignalSpy actions(page.model.get(), &DetailModel::actionsChanged);
        // A remuxed copy with progress covers all three actions in one load: it resumes at 12:34,
        // can start over, and its download is refused because the copy only streams.
        page.loadTitle(detailOf(withPosition(title(QStringLiteral("m"), ItemKind::movie), 754), {remuxSource()}));
        QVERIFY(!actions.isEmpty());
        QCOMPARE(page.model->property("primary").value<DetailPrimary>().title(), QStringLiteral("Resume 12:34"));
        QCOMPARE(page.model->property("fromBeginning").value<DetailPrimary>().mode(), PlaybackStartMode::beginning);
        QVERIFY(page.model->property("downloadOffer").value<DownloadOffer>().streamOnly());
        QCOMPARE(page.model->property("state").value<DetailModel::State>(), DetailModel::State::loaded);
        QVERIFY(page.model->property("isWatchable").toBool());
    }

    void showPlaysItsNextUpRowOnceTheSourceArrives()
    {
        DetailHarness page(QStringLiteral("show"));
        // The next-up row below carries e12 without a position, while the season's listing carries
        // it with 60 seconds. The target must be the listing's copy, or the button would lose the
        // progress.
        const Item listed = withPosition(e12, 60);
        page.loadShow({s1, s2}, {e12});
        page.giveEpisodes(1, {e11, listed});
        QCOMPARE(page.model->playTarget(), listed);
        // The target is known but its source is not. Until that is read the action stays empty and
        // unsettled, so the page does not promise an episode that may turn out unplayable.
        QVERIFY(page.model->playCheckRunning());
        QVERIFY(!page.model->primary());
        QVERIFY(!page.model->playSettled());

        QSignalSpy actions(page.model.get(), &DetailModel::actionsChanged);
        // Answers the read of the target's source, the last thing the button waits for.
        page.givePlayTarget(listed);
        QVERIFY(!actions.isEmpty());
        QCOMPARE(page.model->primary(),
                 DetailPrimary::play(QStringLiteral("Resume S1 E2"), listed, PlaybackStartMode::resume));
        // Even with 60 seconds of progress in its target, a show has no start-over action, and it
        // offers neither a watched toggle nor a download of its own.
        QVERIFY(!page.model->fromBeginning());
        QVERIFY(!page.model->isWatchable());
        QCOMPARE(page.model->downloadOffer(), DownloadOffer::none());
        QVERIFY(page.model->playSettled());
        QVERIFY(!page.model->playCheckRunning());
    }

    void showWithoutNextUpPlaysTheFirstNumberedSeason()
    {
        DetailHarness page(QStringLiteral("show"));
        // Asks for the specials before the load, so the page opens on season 0. That separates the
        // two choices: the selected season is 0, yet the play target must come from season 1.
        page.model->setPending({s0.id, std::nullopt, std::nullopt});
        page.loadShow({s0, s1});
        page.giveEpisodes(0, {e01});
        // Season 1 is being read ahead but is not cached yet: the play target reads it on its own.
        QCOMPARE(page.library->waiting().count(QStringLiteral("episodes show 1")), 2);
        // One of the two equal reads is answered, the second one, and the target is found without
        // waiting for the other.
        page.giveEpisodes(1, {e11}, 1);
        QCOMPARE(page.model->playTarget(), e11);
        page.givePlayTarget(e11);
        QCOMPARE(page.model->primary()->item(), e11);
    }

    void failedTargetReadLeavesNoAction()
    {
        DetailHarness page(QStringLiteral("show"));
        page.loadShow({s1}, {e11});
        page.giveEpisodes(1, {e11});
        // The episode's own read fails after its season was listed. The check must end without an
        // action and report through reloadFailed(), otherwise the button would look busy for good.
        page.library->detail(e11.id).give(ZaveloError::unreachable());
        QVERIFY(!page.model->primary());
        QVERIFY(page.model->reloadFailed());
        QVERIFY(!page.model->playCheckRunning());
    }

    void watchedToggleRestoresEverywhereOnFailure()
    {
        DetailHarness page(QStringLiteral("show"));
        page.loadShow({s1, s2}, {e11});
        page.giveEpisodes(1, {e11, e12});
        page.givePlayTarget(e11);
        // Watched, with both optional values empty: the toggles below are expected to produce
        // exactly this, so marking an episode watched also drops its saved position.
        const UserData watched{true, std::nullopt, std::nullopt};
        // One change has to reach the shown rows, the cached rows of the season and the play
        // target, which each hold the episode. The season items stay as they were.
        page.model->applyUserData(watched, e11.id);
        QCOMPARE(page.model->episodes().first().userData, watched);
        QCOMPARE(page.model->rowCache().value(s1.id).first().userData, watched);
        QCOMPARE(page.model->playTarget()->userData, watched);
        QCOMPARE(page.model->seasons(), (QList<Item>{s1, s2}));

        // A second page for the episode itself, with its own library. It starts with 30 seconds of
        // progress so that the undo has more to restore than the played flag.
        DetailHarness episodePage(e11.id);
        const Item started = withPosition(e11, 30);
        episodePage.loadTitle(detailOf(started, {directSource()}));
        // The toggle shows at once, before the server answers. The returned future is dropped
        // because the test drives the outcome through the library.
        std::ignore = episodePage.model->toggleWatched();
        QCOMPARE(episodePage.model->item()->userData, watched);
        episodePage.library->played(QStringLiteral("played e11 true")).give(ZaveloError::unreachable());
        // The failure brings back the whole earlier state, including the 30 seconds, and that
        // state is also the last one written. Nothing counts as saved, since the server took
        // nothing.
        QCOMPARE(episodePage.model->item()->userData, started.userData);
        QCOMPARE(episodePage.written.last(), std::pair(e11.id, started.userData));
        QCOMPARE(episodePage.model->message(), QStringLiteral("Can’t reach your Jellyfin server."));
        QVERIFY(episodePage.saved.isEmpty());

        // The undo left the episode unwatched, so the toggle asks for "true" again. Starting it
        // clears the old message, and the identifier lands in saved only after the server agrees.
        std::ignore = episodePage.model->toggleWatched();
        QVERIFY(!episodePage.model->message());
        episodePage.library->played(QStringLiteral("played e11 true")).give(Result<void>());
        QCOMPARE(episodePage.saved, QList<QString>{e11.id});
        QCOMPARE(episodePage.model->item()->userData, watched);
    }

    void quickTogglesEndOnTheServerState_data()
    {
        QTest::addColumn<QList<bool>>("firstAnswers");
        QTest::addColumn<bool>("firstFails");
        QTest::addColumn<bool>("secondFails");
        QTest::addColumn<bool>("played");

        // The title starts unwatched; the first toggle asks for watched, the second for unwatched.
        QTest::newRow("both fail, in order") << QList<bool>{true, false} << true << true << false;
        QTest::newRow("both fail, the later first") << QList<bool>{false, true} << true << true << false;
        // Here the server took "watched" and refused "unwatched", so undoing the second toggle
        // must end on true, although the title was loaded as unwatched.
        QTest::newRow("the first succeeds, the second fails") << QList<bool>{true, false} << false << true << true;
        QTest::newRow("the first fails, the second succeeds") << QList<bool>{true, false} << true << false << false;
    }

    void quickTogglesEndOnTheServerState()
    {
        QFETCH(QList<bool>, firstAnswers);
        QFETCH(bool, firstFails);
        QFETCH(bool, secondFails);
        QFETCH(bool, played);

        DetailHarness page(QStringLiteral("m"));
        page.loadTitle(detailOf(title(QStringLiteral("m"), ItemKind::movie), {directSource()}));
        std::ignore = page.model->toggleWatched();
        std::ignore = page.model->toggleWatched();
        // Two toggles cancel out on the page, yet both requests are still waiting. Their names
        // differ in the last word, which lets the loop below answer them in either order.
        QVERIFY(!page.model->item()->userData.played);

        for (const bool first : firstAnswers) {
            const bool fails = first ? firstFails : secondFails;
            const auto call =
                page.library->played(first ? QStringLiteral("played m true") : QStringLiteral("played m false"));
            call.give(fails ? Result<void>(ZaveloError::unreachable()) : Result<void>());
        }
        QCOMPARE(page.model->item()->userData.played, played);
        QCOMPARE(page.written.last().second.played, played);
        // Each row has at least one failure, so a message is due even when the other request
        // succeeds.
        QVERIFY(page.model->message());
    }

    void failureLeavesALaterToggleItsValue()
    {
        DetailHarness page(QStringLiteral("m"));
        page.loadTitle(detailOf(title(QStringLiteral("m"), ItemKind::movie), {directSource()}));
        // Unwatched turns to watched, unwatched, watched. The first and third toggles send the
        // same call, so "played m true" has to be answered twice below.
        for (int toggle = 0; toggle < 3; ++toggle)
            std::ignore = page.model->toggleWatched();
        QVERIFY(page.model->item()->userData.played);

        page.library->played(QStringLiteral("played m true")).give(ZaveloError::unreachable());
        // Undoing the failed request here would overwrite the value a later toggle set; the
        // failure may only add its message.
        QVERIFY(page.model->item()->userData.played);
        QVERIFY(page.model->message());
        page.library->played(QStringLiteral("played m false")).give(Result<void>());
        page.library->played(QStringLiteral("played m true")).give(Result<void>());
        QVERIFY(page.model->item()->userData.played);
        // Three requests with one failure leave two saves.
        QCOMPARE(page.saved.size(), 2);
    }

    void refusedToggleReportsOnce()
    {
        DetailHarness page(QStringLiteral("m"));
        // Starts watched, so the first toggle asks for false and the second for true, and undoing
        // both must end on watched.
        page.loadTitle(detailOf(withPlayed(title(QStringLiteral("m"), ItemKind::movie), true), {directSource()}));
        std::ignore = page.model->toggleWatched();
        std::ignore = page.model->toggleWatched();
        page.library->played(QStringLiteral("played m false")).give(ZaveloError::unauthorized());
        page.library->played(QStringLiteral("played m true")).give(ZaveloError::unauthorized());
        // Both requests are refused for the same reason, but the sign-in problem may be passed on
        // once only, or the user would be asked twice.
        QCOMPARE(page.unauthorized, 1);
        QVERIFY(page.model->item()->userData.played);
        QCOMPARE(page.model->message(), QStringLiteral("Jellyfin rejected the sign-in. Sign in again."));
    }

    void showsAreNotWatchable()
    {
        DetailHarness page(QStringLiteral("show"));
        // A show without seasons has nothing to play: the check settles at once with no target,
        // rather than waiting for episodes that will not come.
        page.loadShow({});
        QVERIFY(!page.model->isWatchable());
        const auto toggle = page.model->toggleWatched();
        // The refused toggle still returns a finished future, so a caller waiting on it is not
        // left hanging, and no request goes out.
        QVERIFY(toggle.isFinished());
        QVERIFY(page.library->waiting().isEmpty());
        QVERIFY(page.model->playSettled());
        QVERIFY(!page.model->playTarget());
    }
};

ZAVELO_TEST_GUILESS_MAIN(DetailPlayTest)

} // namespace tst_detailplay

#include "tst_detailplay.moc"
