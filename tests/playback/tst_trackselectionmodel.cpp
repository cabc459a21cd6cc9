#include "playback/TrackSelectionModel.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_trackselectionmodel
{

using namespace zavelo;

namespace
{

std::optional<LanguageCode> language(const char *tag)
{
    return tag ? LanguageCode::fromTag(QString::fromUtf8(tag)) : std::nullopt;
}

MediaTrack track(MediaTrack::Kind kind, const char *name, const char *tag, const char *codec)
{
    return MediaTrack(kind,
                      std::nullopt,
                      language(tag),
                      false,
                      false,
                      std::nullopt,
                      false,
                      QString::fromUtf8(codec),
                      QString::fromUtf8(name),
                      std::nullopt);
}

MediaTrack audio(const char *name, const char *tag, qint64 index, const char *codec = "aac")
{
    MediaTrack result = track(MediaTrack::Kind::audio, name, tag, codec);
    result.index = index;
    return result;
}

MediaTrack subtitle(const char *name, const char *tag, const char *codec = "subrip")
{
    return track(MediaTrack::Kind::subtitle, name, tag, codec);
}

MediaTrack forced(MediaTrack track)
{
    track.isForced = true;
    return track;
}

MediaTrack external(MediaTrack track)
{
    track.isExternal = true;
    return track;
}

OptionInfo option(const char *tag, bool forced = false, bool isSourceTrack = true, bool isPlayable = true)
{
    return OptionInfo{.language = language(tag),
                      .forced = forced,
                      .isPlayable = isPlayable,
                      .isAuxiliary = false,
                      .isSourceTrack = isSourceTrack,
                      .audioFormats = {}};
}

TrackTarget target(const char *tag, qint64 ordinal, bool forced = false, std::optional<qint64> trackIndex = {})
{
    return TrackTarget{.language = language(tag), .forced = forced, .ordinal = ordinal, .trackIndex = trackIndex};
}

using Tracks = QList<MediaTrack>;
using Options = QList<OptionInfo>;
using Kinds = QSet<TrackKind>;
using Index = std::optional<qint64>;
using Map = std::optional<AudioOptionMap>;
using Plan = std::optional<TrackPlan>;
using Choice = std::optional<TrackChoice>;

} // namespace

class TrackSelectionModelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void controlNeedFromCounts_data()
    {
        QTest::addColumn<TrackCounts>("audio");
        QTest::addColumn<TrackCounts>("subtitles");
        QTest::addColumn<Kinds>("expected");

        QTest::newRow("every playable option visible") << TrackCounts{2, 2} << TrackCounts{3, 3} << Kinds{};
        QTest::newRow("auxiliary audio hidden") << TrackCounts{1, 2} << TrackCounts{3, 3} << Kinds{TrackKind::audio};
        QTest::newRow("auxiliary subtitles hidden")
            << TrackCounts{2, 2} << TrackCounts{0, 1} << Kinds{TrackKind::subtitles};
        QTest::newRow("both hidden") << TrackCounts{0, 1} << TrackCounts{1, 2}
                                     << Kinds{TrackKind::audio, TrackKind::subtitles};
    }
    void controlNeedFromCounts()
    {
        QFETCH(TrackCounts, audio);
        QFETCH(TrackCounts, subtitles);
        QFETCH(Kinds, expected);
        QCOMPARE(TrackControlNeed::fromCounts(audio, subtitles), expected);
    }

    void controlNeedFromTotals_data()
    {
        QTest::addColumn<QList<qint64>>("totals");
        QTest::addColumn<Kinds>("expected");

        QTest::newRow("stream carries every track") << QList<qint64>{2, 3, 2, 3} << Kinds{};
        QTest::newRow("one audio rendition of two tracks") << QList<qint64>{1, 0, 2, 0} << Kinds{TrackKind::audio};
        QTest::newRow("image subtitles dropped by the remux")
            << QList<qint64>{1, 1, 1, 3} << Kinds{TrackKind::subtitles};
        QTest::newRow("stream with more than the source") << QList<qint64>{3, 2, 2, 1} << Kinds{};
    }
    void controlNeedFromTotals()
    {
        QFETCH(QList<qint64>, totals);
        QFETCH(Kinds, expected);
        QCOMPARE(TrackControlNeed::fromTotals(totals[0], totals[1], totals[2], totals[3]), expected);
    }

    void targetOfTrack_data()
    {
        QTest::addColumn<Tracks>("tracks");
        QTest::addColumn<qsizetype>("position");
        QTest::addColumn<TrackTarget>("expected");

        const auto en1 = audio("en 1", "en", 1);
        const auto enWma = audio("en wma", "en", 2, "wmapro");
        const auto fr = audio("fr", "fr", 3);
        const auto en2 = audio("en 2", "en", 4);
        QTest::newRow("peers skip other languages and codecs the player cannot select")
            << Tracks{en1, enWma, fr, en2} << qsizetype(3) << target("en", 1, false, 4);
        QTest::newRow("external tracks are no peers")
            << Tracks{external(audio("en ext", "en", 1)), en2} << qsizetype(1) << target("en", 0, false, 4);
        QTest::newRow("track not among its peers counts as first")
            << Tracks{en1, enWma} << qsizetype(1) << target("en", 0, false, 2);
        QTest::newRow("Norwegian variants are peers")
            << Tracks{audio("nb", "nb", 1), audio("no", "no", 2)} << qsizetype(1) << target("no", 1, false, 2);
        QTest::newRow("tracks without language are peers of one another")
            << Tracks{audio("a", nullptr, 1), en1, audio("b", nullptr, 2)} << qsizetype(2)
            << target(nullptr, 1, false, 2);

        const auto enSub = subtitle("en", "en");
        const auto enPicture = subtitle("en picture", "en", "hdmv_pgs_subtitle");
        const auto enForced = forced(subtitle("en forced", "en"));
        QTest::newRow("subtitle peers: text only, same forced flag, no track index")
            << Tracks{enPicture, enForced, enSub, subtitle("en 2", "en")} << qsizetype(3) << target("en", 1);
        QTest::newRow("forced subtitle among forced ones")
            << Tracks{enSub, enForced} << qsizetype(1) << target("en", 0, true);
    }
    void targetOfTrack()
    {
        QFETCH(Tracks, tracks);
        QFETCH(qsizetype, position);
        QFETCH(TrackTarget, expected);
        QCOMPARE(TrackTarget::of(tracks.at(position), tracks), expected);
    }

    void resolve_data()
    {
        QTest::addColumn<TrackTarget>("target");
        QTest::addColumn<Options>("options");
        QTest::addColumn<Map>("map");
        QTest::addColumn<Index>("expected");

        const Options enFrEnEn{option("en"), option("fr"), option("en"), option("en")};
        QTest::newRow("ordinal counts candidates of the language") << target("en", 2) << enFrEnEn << Map() << Index(3);
        QTest::newRow("ordinal past the candidates gives the first")
            << target("en", 3) << enFrEnEn << Map() << Index(0);
        QTest::newRow("negative ordinal gives the first") << target("en", -1) << enFrEnEn << Map() << Index(0);
        QTest::newRow("options standing for no source track are skipped")
            << target("en", 0) << Options{option("en", false, false), option("en")} << Map() << Index(1);
        QTest::newRow("unplayable options are skipped")
            << target("en", 0) << Options{option("en", false, true, false), option("en")} << Map() << Index(1);
        QTest::newRow("absent language matches only absent")
            << target(nullptr, 0) << Options{option("en"), option(nullptr)} << Map() << Index(1);

        const AudioOptionMap map{{{.option = 1, .members = {7, 8}, .representative = 8}}};
        QTest::newRow("mapped server track wins over language")
            << target("en", 0, false, 8) << Options{option("en"), option("fr")} << Map(map) << Index(1);
        QTest::newRow("mapped option that cannot play falls back to language")
            << target("en", 0, false, 7) << Options{option("en"), option("fr", false, true, false)} << Map(map)
            << Index(0);
        QTest::newRow("mapped option outside the group falls back to language")
            << target("en", 0, false, 7) << Options{option("en")} << Map(map) << Index(0);
        QTest::newRow("unmapped server track falls back to language")
            << target("fr", 0, false, 9) << Options{option("en"), option("fr")} << Map(map) << Index(1);

        const Options forcedOutsideSource{option("en"), option("de", true, false), option("en", true, false)};
        QTest::newRow("forced target takes a forced option that stands for no source track")
            << target("en", 0, true) << forcedOutsideSource << Map() << Index(2);
        QTest::newRow("full target is not guessed at") << target("de", 0) << forcedOutsideSource << Map() << Index();
        QTest::newRow("empty group") << target("en", 0, true) << Options{} << Map() << Index();
    }
    void resolve()
    {
        QFETCH(TrackTarget, target);
        QFETCH(Options, options);
        QFETCH(Map, map);
        QFETCH(Index, expected);
        QCOMPARE(target.resolve(options, map), expected);
    }

    void planFromChoice_data()
    {
        QTest::addColumn<TrackChoice>("choice");
        QTest::addColumn<Plan>("expected");

        const auto en = audio("en", "en", 1);
        const auto de = audio("de", "de", 2);
        const auto deSub = subtitle("de", "de");
        const auto deSub2 = subtitle("de 2", "de");
        const auto leave = SubtitlePick::leave();

        QTest::newRow("audio left to the player and subtitles left alone: no plan")
            << TrackChoice{en, false, leave} << Plan();
        QTest::newRow("chosen audio") << TrackChoice{de, true, leave}
                                      << Plan(TrackPlan{target("de", 0, false, 2), std::nullopt, std::nullopt});
        QTest::newRow("audio not chosen, subtitles off")
            << TrackChoice{en, false, SubtitlePick::off()}
            << Plan(TrackPlan{std::nullopt, SubtitleTarget::off(), std::nullopt});
        QTest::newRow("subtitle track among its peers")
            << TrackChoice{std::nullopt, false, SubtitlePick::track(deSub2)}
            << Plan(TrackPlan{std::nullopt, SubtitleTarget::track(target("de", 1)), std::nullopt});
        QTest::newRow("external subtitle and no audio: no plan")
            << TrackChoice{en, false, SubtitlePick::track(external(deSub))} << Plan();
        QTest::newRow("picture subtitle is not selectable: audio only")
            << TrackChoice{de, true, SubtitlePick::track(subtitle("pgs", "de", "hdmv_pgs_subtitle"))}
            << Plan(TrackPlan{target("de", 0, false, 2), std::nullopt, std::nullopt});
    }
    void planFromChoice()
    {
        QFETCH(TrackChoice, choice);
        QFETCH(Plan, expected);
        const Tracks audioTracks{audio("en", "en", 1), audio("de", "de", 2)};
        const Tracks subtitleTracks{subtitle("de", "de"), subtitle("de 2", "de")};
        QCOMPARE(TrackPlan::from(choice, audioTracks, subtitleTracks), expected);
    }

    void fallbackAloneIsNoTarget()
    {
        const TrackPlan plan{std::nullopt, std::nullopt, target("en", 0)};
        QVERIFY(!plan.hasTargets());
        QVERIFY((TrackPlan{std::nullopt, SubtitleTarget::off(), std::nullopt}.hasTargets()));
    }

    void optionOrdinal_data()
    {
        QTest::addColumn<Options>("options");
        QTest::addColumn<qint64>("option");
        QTest::addColumn<qint64>("expected");

        QTest::newRow("forced option outside the source")
            << Options{option("en", true, false)} << qint64(0) << qint64(0);
        QTest::newRow("other option outside the source")
            << Options{option("en", false, false)} << qint64(0) << qint64(-1);
        QTest::newRow("counts earlier alike source options") << Options{option("en"),
                                                                        option("en", true),
                                                                        option("fr"),
                                                                        option("en", false, false),
                                                                        option("en", false, true, false),
                                                                        option("en")}
                                                             << qint64(5) << qint64(1);
        QTest::newRow("position outside the group is unknown") << Options{option("en")} << qint64(1) << qint64(-1);
        QTest::newRow("negative position is unknown") << Options{option("en")} << qint64(-1) << qint64(-1);
    }
    void optionOrdinal()
    {
        QFETCH(Options, options);
        QFETCH(qint64, option);
        QFETCH(qint64, expected);
        QCOMPARE(zavelo::optionOrdinal(option, options), expected);
    }

    void forcedCompanions()
    {
        // Option 0 (full) points at 1 (forced only); 2 (forced only) points at 0 (full) the wrong way round;
        // 3 points outside the group; 4 has no partner.
        const QList<std::optional<qint64>> associated{1, std::nullopt, 0, 9, std::nullopt};
        const QList<bool> forcedOnly{false, true, true, false, false};
        QCOMPARE(zavelo::forcedCompanions(associated, forcedOnly), QSet<qint64>{1});
        // A forced-only option paired with another forced-only one is no companion.
        QCOMPARE(zavelo::forcedCompanions({1, std::nullopt}, {true, true}), QSet<qint64>{});
    }

    void baselineReportedOnce()
    {
        const SelectionSummary first{language("en"), 0, 3, SubtitleSelection::off(), 0};
        const SelectionSummary changed{language("de"), 0, 4, SubtitleSelection::unnamed(false), 0};
        SelectionObserver observer;
        QCOMPARE(observer.baseline(first), std::nullopt);
        observer.applied = true;
        QCOMPARE(observer.baseline(first), std::nullopt);
        observer.played = true;
        QCOMPARE(observer.baseline(std::nullopt), std::nullopt);
        QCOMPARE(observer.baseline(first), first);
        QCOMPARE(observer.last, first);
        QCOMPARE(observer.baseline(changed), std::nullopt);
        QCOMPARE(observer.last, first);
    }

    void expectedSummary_data()
    {
        QTest::addColumn<Choice>("choice");
        QTest::addColumn<SelectionSummary>("expected");

        const auto en2 = audio("en 2", "en", 2);
        const auto unnamedForced = forced(subtitle("forced", nullptr));
        const auto de2 = subtitle("de 2", "de");
        QTest::newRow("no choice: first audio, no subtitle")
            << Choice() << SelectionSummary{std::nullopt, 0, std::nullopt, SubtitleSelection::off(), 0};
        QTest::newRow("audio counts even when left to the player")
            << Choice(TrackChoice{en2, false, SubtitlePick::leave()})
            << SelectionSummary{language("en"), 1, std::nullopt, SubtitleSelection::off(), 0};
        QTest::newRow("subtitle with language")
            << Choice(TrackChoice{std::nullopt, false, SubtitlePick::track(de2)})
            << SelectionSummary{std::nullopt, 0, std::nullopt, SubtitleSelection::language(*language("de"), false), 1};
        QTest::newRow("forced subtitle without language")
            << Choice(TrackChoice{std::nullopt, false, SubtitlePick::track(unnamedForced)})
            << SelectionSummary{std::nullopt, 0, std::nullopt, SubtitleSelection::unnamed(true), 0};
    }
    void expectedSummary()
    {
        QFETCH(Choice, choice);
        QFETCH(SelectionSummary, expected);
        MediaSource source;
        source.audioTracks = {audio("en 1", "en", 1), audio("en 2", "en", 2)};
        source.subtitleTracks = {subtitle("de 1", "de"), subtitle("de 2", "de"), forced(subtitle("forced", nullptr))};
        QCOMPARE(zavelo::expectedSummary(choice, source), expected);
    }
};

ZAVELO_TEST_GUILESS_MAIN(TrackSelectionModelTest)

} // namespace tst_trackselectionmodel

#include "tst_trackselectionmodel.moc"
