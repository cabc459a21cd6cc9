// What the title page writes: the seasons shelf's title and cards, the cast's role lines, the watched toggle and
// the episode rows' progress, badge and downloaded mark.

#include "screens/detail/views/DetailPageContent.h"
#include "screens/detail/views/DetailPageTexts.h"
#include "screens/detail/views/DownloadDialogTexts.h"
#include "screens/detail/views/SeasonDownload.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_detailpagecontent
{

using namespace zavelo;
using namespace Qt::StringLiterals;

namespace
{

// Builds a season with just the fields the shelf needs. Without a name it takes its id, and since
// numbered seasons are titled by their number, an id turning up among the card titles would point
// to a wrong choice of title.
Item season(const QString &id, std::optional<qint64> number, const QString &name = {})
{
    Item item;
    item.id = id;
    item.kind = ItemKind::season;
    item.name = name.isEmpty() ? id : name;
    item.seasonNumber = number;
    return item;
}

// Only the jobs and the character vary; the id and name are fixed, as no expected role line
// contains them.
Person person(QList<PersonKind> jobs, std::optional<QString> character)
{
    return Person{u"p"_s, u"Denis"_s, std::move(jobs), std::move(character), std::nullopt};
}

} // namespace

// The functions under test are called with plain values and return plain values, so no test needs
// a view, a model or a server.
class DetailPageContentTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Counts are wrapped in qsizetype because QTest checks each value's type against its column,
    // and a bare literal would be an int.
    void shelfTitle_data()
    {
        QTest::addColumn<qsizetype>("count");
        QTest::addColumn<QString>("title");
        QTest::newRow("one season") << qsizetype(1) << u"1 season"_s;
        // Zero takes the plural; only exactly one season is written in the singular.
        QTest::newRow("no season still counts") << qsizetype(0) << u"0 seasons"_s;
        QTest::newRow("several") << qsizetype(12) << u"12 seasons"_s;
    }

    void shelfTitle()
    {
        QFETCH(qsizetype, count);
        QFETCH(QString, title);
        QCOMPARE(seasonShelfTitle(count), title);
    }

    // The input mixes a season numbered 0, two numbered ones and one without a number, so order,
    // titles, captions and marks are all checked on one list. The indexes used further down are
    // positions after sorting, not in the input.
    void seasonCardsInDisplayOrder()
    {
        Item specials = season(u"s0"_s, 0);
        specials.childCount = 1;
        Item first = season(u"s1"_s, 1);
        first.childCount = 10;
        first.userData.played = true;
        const Item extras = season(u"x"_s, std::nullopt, u"Behind the Scenes"_s);
        const Item second = season(u"s2"_s, 2);

        // Season 0 starts first and must end last, while the unnumbered season keeps its place
        // between the first and the second.
        const auto cards = seasonCards({specials, first, extras, second}, u"s2"_s);

        QStringList titles;
        for (const auto &card : cards)
            titles.append(card.title);
        // Specials move behind the others; a season without a number goes by its name.
        QCOMPARE(titles, (QStringList{u"Season 1"_s, u"Behind the Scenes"_s, u"Season 2"_s, u"Specials"_s}));
        // The caption comes from the child count, with the singular for one: the first season has
        // 10 and the specials, now last, have 1.
        QCOMPARE(cards.at(0).caption, u"10 episodes"_s);
        QCOMPARE(cards.at(3).caption, u"1 episode"_s);
        // This season has no child count, so it gets no caption at all instead of "0 episodes".
        QCOMPARE(cards.at(1).caption, std::nullopt);
        QVERIFY(cards.at(0).watched);
        QVERIFY(!cards.at(1).watched);
        // The selection is matched by id: "s2" is the second season, which sits at index 2 after
        // sorting.
        QCOMPARE(cards.at(2).selected, true);
        QCOMPARE(std::count_if(cards.begin(),
                               cards.end(),
                               [](const auto &card) {
                                   return card.selected;
                               }),
                 1);
        // Nothing is selected before the model has picked a season.
        const auto unpicked = seasonCards({first, second}, QString());
        // An empty id matches no season, so no card falls back to being selected.
        QVERIFY(std::none_of(unpicked.begin(), unpicked.end(), [](const auto &card) {
            return card.selected;
        }));
    }

    // The character and the line are optional, so a missing line can be told apart from an empty
    // one.
    void roleLine_data()
    {
        QTest::addColumn<QList<PersonKind>>("jobs");
        QTest::addColumn<std::optional<QString>>("character");
        QTest::addColumn<std::optional<QString>>("line");
        // Acting is not named as a job; the character says it.
        QTest::newRow("actor shows the character alone")
            << QList{PersonKind::actor} << std::optional(u"Louise"_s) << std::optional(u"Louise"_s);
        QTest::newRow("director and writer in their order")
            << QList{PersonKind::director, PersonKind::writer} << std::optional<QString>()
            << std::optional(u"Director, Writer"_s);
        QTest::newRow("writer and director in theirs")
            << QList{PersonKind::writer, PersonKind::director} << std::optional<QString>()
            << std::optional(u"Writer, Director"_s);
        // Acting is left out of the job list here as well: only "Director" is written, and the
        // character follows after a middle dot.
        QTest::newRow("director who plays a part")
            << QList{PersonKind::director, PersonKind::actor} << std::optional(u"Louise"_s)
            << std::optional(u"Director · Louise"_s);
        // With acting unnamed and no character there is nothing to write, so the result is
        // nullopt.
        QTest::newRow("actor without a character has no line")
            << QList{PersonKind::actor} << std::optional<QString>() << std::optional<QString>();
    }

    void roleLine()
    {
        QFETCH(QList<PersonKind>, jobs);
        QFETCH(std::optional<QString>, character);
        QFETCH(std::optional<QString>, line);
        QCOMPARE(castRoleLine(person(jobs, character)), line);
    }

    // The title names what pressing the toggle will do, so it is the opposite of the state passed
    // in.
    void watchedToggle()
    {
        QCOMPARE(watchedToggleTitle(false), u"Mark as Watched"_s);
        QCOMPARE(watchedToggleTitle(true), u"Mark as Unwatched"_s);
    }

    // Covers how the parts of a row depend on the episode. The bar needs both a position above
    // zero and a runtime, resuming needs only the position, the badge follows the played flag, and
    // the mark needs a finished download.
    void episodeRow_data()
    {
        using Kind = DownloadState::Kind;
        QTest::addColumn<bool>("played");
        QTest::addColumn<std::optional<qint64>>("positionSeconds");
        QTest::addColumn<std::optional<qint64>>("runtimeSeconds");
        QTest::addColumn<std::optional<Kind>>("download");
        QTest::addColumn<std::optional<double>>("progress");
        QTest::addColumn<bool>("resuming");
        QTest::addColumn<bool>("badge");
        QTest::addColumn<bool>("downloaded");
        const std::optional<qint64> none;
        const std::optional<qint64> runtime(2400);
        QTest::newRow("unwatched") << false << none << runtime << std::optional<Kind>() << std::optional<double>()
                                   << false << false << false;
        // 1200 of 2400 seconds gives a progress of 0.5.
        QTest::newRow("half watched shows the bar and resumes")
            << false << std::optional<qint64>(1200) << runtime << std::optional<Kind>() << std::optional(0.5) << true
            << false << false;
        // Being watched does not hide the bar: the same 0.5 is shown next to the badge, and the
        // row still counts as resuming.
        QTest::newRow("watched shows the badge beside the bar")
            << true << std::optional<qint64>(1200) << runtime << std::optional<Kind>() << std::optional(0.5) << true
            << true << false;
        // A position equal to the runtime gives 2400 / 2400 = 1.0 and still counts as resuming.
        QTest::newRow("watched to the end shows a full bar")
            << true << std::optional<qint64>(2400) << runtime << std::optional<Kind>() << std::optional(1.0) << true
            << true << false;
        QTest::newRow("watched without a position shows only the badge")
            << true << none << runtime << std::optional<Kind>() << std::optional<double>() << false << true << false;
        // Without a runtime there is nothing to divide by, so progress is nullopt, yet the
        // position alone is enough to resume.
        QTest::newRow("a position without a runtime resumes without a bar")
            << false << std::optional<qint64>(1200) << none << std::optional<Kind>() << std::optional<double>() << true
            << false << false;
        // A stored zero is treated like no position: progress is nullopt, not 0.0.
        QTest::newRow("a position of zero does not resume")
            << false << std::optional<qint64>(0) << runtime << std::optional<Kind>() << std::optional<double>() << false
            << false << false;
        QTest::newRow("downloaded is marked") << false << none << runtime << std::optional(Kind::downloaded)
                                              << std::optional<double>() << false << false << true;
        QTest::newRow("a download under way is not marked")
            << false << none << runtime << std::optional(Kind::downloading) << std::optional<double>() << false << false
            << false;
        QTest::newRow("a queued download is not marked") << false << none << runtime << std::optional(Kind::queued)
                                                         << std::optional<double>() << false << false << false;
        QTest::newRow("a failed download is not marked") << false << none << runtime << std::optional(Kind::failed)
                                                         << std::optional<double>() << false << false << false;
    }

    void episodeRow()
    {
        QFETCH(bool, played);
        QFETCH(std::optional<qint64>, positionSeconds);
        QFETCH(std::optional<qint64>, runtimeSeconds);
        QFETCH(std::optional<DownloadState::Kind>, download);
        QFETCH(std::optional<double>, progress);
        QFETCH(bool, resuming);
        QFETCH(bool, badge);
        QFETCH(bool, downloaded);
        Item episode;
        episode.id = u"e1"_s;
        episode.kind = ItemKind::episode;
        episode.name = u"Pilot"_s;
        episode.episodeNumber = 1;
        // The runtime and the position are set only when the row has them; otherwise the item
        // keeps its own defaults.
        if (runtimeSeconds)
            episode.runtime = Duration::seconds(*runtimeSeconds);
        // The spaces and the line break around the text are there to be trimmed; the summary is
        // expected without them.
        episode.overview = u"  The start.\n"_s;
        episode.userData.played = played;
        if (positionSeconds)
            episode.userData.position = Duration::seconds(*positionSeconds);

        // The namespace is spelled out because inside this class the plain name finds the test
        // slot itself. The C locale and UTC keep the result independent of the machine's settings.
        const auto row = zavelo::episodeRow(episode, QLocale::c(), QTimeZone::utc(), download);

        QCOMPARE(row.title, u"Pilot"_s);
        QCOMPARE(row.summary, u"The start."_s);
        // Only the start is compared, which is the episode number; whatever follows it is left
        // open.
        QVERIFY(row.metadata.startsWith(u"E1"_s));
        QCOMPARE(row.progress, progress);
        QCOMPARE(row.resuming, resuming);
        // The badge comes as a QVariant, and an invalid one means there is none.
        QCOMPARE(row.badgeValue().isValid(), badge);
        QCOMPARE(row.downloaded, downloaded);
    }

    // Every state except downloaded shares one wording, so the dialog asks about cancelling even
    // when the download has failed or has no record.
    void downloadDialogWording_data()
    {
        using Kind = DownloadState::Kind;
        QTest::addColumn<std::optional<Kind>>("state");
        QTest::addColumn<ConfirmationWording>("wording");
        const ConfirmationWording cancel{u"Cancel Download?"_s, u"Cancel Download"_s, u"Keep Downloading"_s};
        QTest::newRow("no record, or no downloads model") << std::optional<Kind>() << cancel;
        QTest::newRow("queued") << std::optional(Kind::queued) << cancel;
        QTest::newRow("downloading") << std::optional(Kind::downloading) << cancel;
        QTest::newRow("waiting for wi-fi") << std::optional(Kind::waitingForWiFi) << cancel;
        QTest::newRow("failed") << std::optional(Kind::failed) << cancel;
        // Once the file is there, the question is about removing it, and "Cancel" then leaves the
        // dialog without touching the download.
        QTest::newRow("downloaded is removed")
            << std::optional(Kind::downloaded)
            << ConfirmationWording{u"Remove Download?"_s, u"Remove Download"_s, u"Cancel"_s};
    }

    void downloadDialogWording()
    {
        QFETCH(std::optional<DownloadState::Kind>, state);
        QFETCH(ConfirmationWording, wording);
        QCOMPARE(titleDownloadWording(state), wording);
    }

    // The flag picks between the two season wordings: false asks about cancelling, true about
    // removing, in the same pattern as for a single title.
    void seasonDialogAndAlertWording()
    {
        QCOMPARE(
            seasonDownloadWording(false),
            (ConfirmationWording{u"Cancel Season Download?"_s, u"Cancel Season Download"_s, u"Keep Downloading"_s}));
        QCOMPARE(seasonDownloadWording(true),
                 (ConfirmationWording{u"Remove Season Download?"_s, u"Remove Season Download"_s, u"Cancel"_s}));
        QCOMPARE(unsupportedDownloadTitle(), u"This Title Can't Be Downloaded"_s);
        QCOMPARE(unsupportedDownloadMessage(UnsupportedDownload::Reason::cannotPlay),
                 u"This copy can't play on this device, so a download wouldn't play either."_s);
        // Only the opening is compared here; the whole message is checked in the window texts
        // test.
        QVERIFY(unsupportedDownloadMessage(UnsupportedDownload::Reason::streamOnly)
                    .startsWith(u"Downloads save the original file, and this one only plays as a stream"_s));
    }

    // The status column holds an int, so each row casts its enum value on the way in and the test
    // casts it back. The expected states are built with the same rules the button uses.
    void seasonButtonStates_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<ui::DownloadButtonState>("state");
        QTest::newRow("nothing downloaded")
            << int(SeasonDownloadStatus::notDownloaded) << ui::DownloadRules::settled(ui::DownloadKind::Idle);
        QTest::newRow("downloading shows the season's progress")
            << int(SeasonDownloadStatus::downloading) << ui::DownloadRules::progress(0.25);
        QTest::newRow("waiting") << int(SeasonDownloadStatus::waiting)
                                 << ui::DownloadRules::settled(ui::DownloadKind::WaitingForWiFi);
        QTest::newRow("failed") << int(SeasonDownloadStatus::failed)
                                << ui::DownloadRules::settled(ui::DownloadKind::Failed);
        QTest::newRow("downloaded") << int(SeasonDownloadStatus::downloaded)
                                    << ui::DownloadRules::settled(ui::DownloadKind::Downloaded);
    }

    void seasonButtonStates()
    {
        QFETCH(int, status);
        QFETCH(ui::DownloadButtonState, state);
        // Every row passes a progress of 0.25, but only the downloading one may show it; the
        // others must come out as settled states that ignore it.
        QCOMPARE(seasonButtonState(SeasonDownloadStatus(status), 0.25), state);
    }
};

ZAVELO_TEST_GUILESS_MAIN(DetailPageContentTest)

} // namespace tst_detailpagecontent

#include "tst_detailpagecontent.moc"
