/*
 * Checks which audio and subtitle tracks TrackSelection picks, and how a remembered
 * SeriesTrackChoice is written to and read from JSON. Small helpers build tracks, settings and
 * expected answers, so that a table row shows little beyond what matters to it. Qt Test runs a
 * method ending in _data first and then calls its partner once per row, where QFETCH takes the
 * values by column name. Neighbouring rows often differ in one input only, so the pair shows which
 * rule made the difference.
 */
#include "core/Json.h"
#include "core/TrackSelection.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_trackselection
{

using namespace zavelo;

namespace
{

// The tag must be one that fromTag accepts, since the result is unwrapped without a check.
LanguageCode code(const char *tag)
{
    return LanguageCode::fromTag(QString::fromUtf8(tag)).value();
}

// Each track carries its name as title so that a wrong pick shows which one.
MediaTrack track(MediaTrack::Kind kind, const char *name, const char *language, const char *codec)
{
    // Starts with every flag false and every optional that is not given here empty, so a plain
    // track has no index. The helpers below switch on single properties by field name, which
    // spares the rows this positional list.
    return MediaTrack(kind,
                      std::nullopt,
                      language ? LanguageCode::fromTag(QString::fromUtf8(language)) : std::nullopt,
                      false,
                      false,
                      std::nullopt,
                      false,
                      QString::fromUtf8(codec),
                      QString::fromUtf8(name),
                      std::nullopt);
}

MediaTrack audio(const char *name, const char *language, const char *codec = "aac")
{
    return track(MediaTrack::Kind::audio, name, language, codec);
}

MediaTrack subtitle(const char *name, const char *language, const char *codec = "subrip")
{
    return track(MediaTrack::Kind::subtitle, name, language, codec);
}

// Like the other modifiers below, this takes the track by value and returns the changed copy. They
// can therefore be nested, as in byDefault(forced(...)), and a track shared between rows stays as
// it was.
MediaTrack forced(MediaTrack track)
{
    track.isForced = true;
    return track;
}

MediaTrack byDefault(MediaTrack track)
{
    track.isDefault = true;
    return track;
}

MediaTrack external(MediaTrack track)
{
    track.isExternal = true;
    return track;
}

MediaTrack indexed(MediaTrack track, qint64 index)
{
    track.index = index;
    return track;
}

// Both languages follow the device unless a row names one, so the device column decides in most
// rows.
PlaybackSettings settings(SubtitleMode mode,
                          LanguageChoice audioLanguage = LanguageChoice::device(),
                          LanguageChoice subtitleLanguage = LanguageChoice::device())
{
    return PlaybackSettings{.audioLanguage = std::move(audioLanguage),
                            .subtitles = mode,
                            .subtitleLanguage = std::move(subtitleLanguage),
                            .autoplayNextEpisode = false,
                            .rememberPerSeries = true,
                            .segmentSkip = SegmentSkipMode::off};
}

LanguageChoice fixed(const char *tag)
{
    return LanguageChoice::language(code(tag));
}

TrackChoice choice(std::optional<MediaTrack> audio, bool chosen, SubtitlePick subtitle)
{
    return TrackChoice{std::move(audio), chosen, std::move(subtitle)};
}

using Series = std::optional<SeriesTrackChoice>;
using Languages = QList<LanguageCode>;
using Tracks = QList<MediaTrack>;

} // namespace

class TrackSelectionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Rows stream their values in the order of the columns, and Qt Test checks each value's type
    // against its column. That is why empty values are spelled out as Series(), Tracks{} or
    // Languages{} instead of a bare nullopt or braces.
    void choose_data()
    {
        QTest::addColumn<Tracks>("audioTracks");
        QTest::addColumn<Tracks>("subtitleTracks");
        QTest::addColumn<PlaybackSettings>("settings");
        QTest::addColumn<Languages>("device");
        QTest::addColumn<Series>("series");
        QTest::addColumn<bool>("remuxed");
        QTest::addColumn<TrackChoice>("expected");

        // off and leave are different answers: off shows no subtitle, while leave makes no
        // decision about subtitles. Many rows below exist to keep the two apart.
        const auto off = SubtitlePick::off();
        const auto leave = SubtitlePick::leave();
        // A pointer to the static function, so that take(enSub) reads as the expected pick.
        const auto take = &SubtitlePick::track;
        const Languages english{code("en")};
        const auto en = audio("en", "en");
        const auto de = audio("de", "de");
        const auto enSub = subtitle("en sub", "en");
        const auto enForced = forced(subtitle("en forced", "en"));
        const auto deForced = forced(subtitle("de forced", "de"));
        const SeriesTrackChoice rememberedAll{code("de"), SubtitleSelection::language(code("en"), false)};

        // The settings, the remembered choice and the device language would all find the English
        // subtitle, yet the answer is leave: having no audio tracks at all outranks them.
        QTest::newRow("no audio tracks: nothing chosen, subtitles left alone")
            << Tracks{} << Tracks{enSub} << settings(SubtitleMode::always, fixed("de"), fixed("en")) << english
            << Series(rememberedAll) << false << choice(std::nullopt, false, leave);

        // Each track is ruled out for another reason: it is external, it is titled as a
        // commentary, or its codec does not play directly. All three match the device language, so
        // the language cannot be what excludes them.
        const Tracks unplayable{external(audio("ext", "en")),
                                audio("Commentary", "en"),
                                audio("wmapro", "en", "wmapro")};
        // The forced English track is not taken although the device language is English; without a
        // chosen audio track the device language alone does not bring it in.
        QTest::newRow("no usable audio, mode off") << unplayable << Tracks{enForced} << settings(SubtitleMode::off)
                                                   << english << Series() << false << choice(std::nullopt, false, off);
        // Without a chosen track the audio counts neither as understood nor as foreign, so the
        // English subtitle is not picked.
        QTest::newRow("no usable audio, foreign audio mode")
            << unplayable << Tracks{enSub} << settings(SubtitleMode::foreignAudio) << english << Series() << false
            << choice(std::nullopt, false, off);
        // Same tracks as the row before, but automatic mode answers leave where the other modes
        // answer off.
        QTest::newRow("no usable audio, automatic mode")
            << unplayable << Tracks{enSub} << settings(SubtitleMode::automatic) << english << Series() << false
            << choice(std::nullopt, false, leave);

        const auto wmaPro = audio("wmapro", "en", "wmapro");
        const auto picture = subtitle("picture", "en", "hdmv_pgs_subtitle");
        // Remuxing turns both codec rules round: wmapro, unusable in the rows above, is now
        // picked, and the picture subtitle, which the next row takes, is refused despite its
        // matching language.
        QTest::newRow("remuxed: any audio codec, only text subtitles")
            << Tracks{wmaPro} << Tracks{picture} << settings(SubtitleMode::always) << english << Series() << true
            << choice(wmaPro, false, off);
        QTest::newRow("direct: picture subtitles allowed")
            << Tracks{en} << Tracks{picture} << settings(SubtitleMode::always) << english << Series() << false
            << choice(en, false, take(picture));
        // Mode and language both fit, so being external is the one thing that keeps this track
        // from being picked.
        QTest::newRow("external subtitles never chosen")
            << Tracks{en} << Tracks{external(enSub)} << settings(SubtitleMode::always) << english << Series() << false
            << choice(en, false, off);

        const auto norwegian = audio("no", "nor");
        // "nb" matches the track tagged "nor", and it wins over a track that is both the default
        // and in the device language. The answer is marked as chosen because the remembered
        // language was found.
        QTest::newRow("remembered Bokmål picks general Norwegian")
            << Tracks{byDefault(en), norwegian} << Tracks{} << settings(SubtitleMode::automatic) << english
            << Series(SeriesTrackChoice{code("nb"), std::nullopt}) << false << choice(norwegian, true, leave);
        // No French track exists, so the device language picks English and the answer is not
        // marked as chosen: a remembered language that finds nothing does not count.
        QTest::newRow("remembered audio missing: settings decide")
            << Tracks{en, de} << Tracks{} << settings(SubtitleMode::automatic) << english
            << Series(SeriesTrackChoice{code("fr"), std::nullopt}) << false << choice(en, false, leave);

        const auto jaDefault = byDefault(audio("ja", "ja"));
        // A missing explicit language falls back to the default track, not to the device language,
        // or English would win here. It still counts as chosen, unlike a missing remembered
        // language.
        QTest::newRow("explicit language missing: default track, chosen")
            << Tracks{en, jaDefault} << Tracks{} << settings(SubtitleMode::automatic, fixed("fr")) << english
            << Series() << false << choice(jaDefault, true, leave);
        QTest::newRow("device languages missing: default track, not chosen")
            << Tracks{en, jaDefault} << Tracks{} << settings(SubtitleMode::automatic) << Languages{code("fr")}
            << Series() << false << choice(jaDefault, false, leave);
        // The commentary is the sole French track and comes first, but it is no candidate. With no
        // default either, the first remaining track is taken.
        QTest::newRow("no default: first candidate")
            << Tracks{audio("Commentary", "fr"), en, de} << Tracks{} << settings(SubtitleMode::automatic, fixed("fr"))
            << english << Series() << false << choice(en, true, leave);
        // The order of the device languages decides, not that of the tracks: French finds nothing,
        // then German matches before English is tried.
        QTest::newRow("device languages tried in order")
            << Tracks{en, de} << Tracks{} << settings(SubtitleMode::automatic)
            << Languages{code("fr"), code("de"), code("en")} << Series() << false << choice(de, false, leave);
        // "ger" and "de" are the same language here, so the explicit setting finds the German
        // track.
        QTest::newRow("explicit language over device languages")
            << Tracks{en, de} << Tracks{} << settings(SubtitleMode::automatic, fixed("ger")) << english << Series()
            << false << choice(de, true, leave);

        const auto enLate = indexed(audio("en index 5", "en"), 5);
        const auto enUnindexed = audio("en no index", "en");
        // The track without an index stands at list position 1 and ranks as 1, ahead of the track
        // whose index is 5 although that one is listed first.
        QTest::newRow("missing index ranks by list position")
            << Tracks{enLate, enUnindexed} << Tracks{} << settings(SubtitleMode::automatic) << english << Series()
            << false << choice(enUnindexed, false, leave);
        const auto enTwoA = indexed(audio("en A", "en"), 2);
        const auto enTwoB = indexed(audio("en B", "en"), 2);
        // Both have index 2, so sorting by index must keep the list order of equals; an unstable
        // sort could return B.
        QTest::newRow("equal indexes keep list order")
            << Tracks{enTwoA, enTwoB} << Tracks{} << settings(SubtitleMode::automatic) << english << Series() << false
            << choice(enTwoA, false, leave);
        const auto enDefaultLate = byDefault(indexed(audio("en default 3", "en"), 3));
        const auto enDefaultEarly = byDefault(indexed(audio("en default 1", "en"), 1));
        // The plain track ranks first by position 0, but being a default counts before rank.
        // Between the two defaults index 1 beats index 3, against their list order.
        QTest::newRow("defaults in stream order win") << Tracks{audio("en plain", "en"), enDefaultLate, enDefaultEarly}
                                                      << Tracks{} << settings(SubtitleMode::automatic) << english
                                                      << Series() << false << choice(enDefaultEarly, false, leave);
        // The forced track is listed first and is the default, yet an ordinary track in the same
        // language still beats it.
        QTest::newRow("forced audio only when nothing else")
            << Tracks{byDefault(forced(audio("en forced", "en"))), en} << Tracks{} << settings(SubtitleMode::automatic)
            << english << Series() << false << choice(en, false, leave);

        const SeriesTrackChoice englishSubtitles{std::nullopt, SubtitleSelection::language(code("en"), false)};
        // The remembered choice overrides mode off, and the forced track is passed over although
        // it comes first and has the right language.
        QTest::newRow("remembered non-forced subtitle")
            << Tracks{de} << Tracks{enForced, enSub} << settings(SubtitleMode::off) << english
            << Series(englishSubtitles) << false << choice(de, false, take(enSub));
        // A forced track does not stand in for the remembered ordinary one. The settings take
        // over, and automatic mode without remuxing answers leave.
        QTest::newRow("remembered non-forced never picks forced")
            << Tracks{en} << Tracks{enForced} << settings(SubtitleMode::automatic) << english
            << Series(englishSubtitles) << false << choice(en, false, leave);
        // The same tracks in the opposite order with the flag turned round: now the ordinary
        // English track is passed over.
        QTest::newRow("remembered forced subtitle")
            << Tracks{de} << Tracks{enSub, enForced} << settings(SubtitleMode::automatic) << english
            << Series(SeriesTrackChoice{std::nullopt, SubtitleSelection::language(code("en"), true)}) << false
            << choice(de, false, take(enForced));
        // Remembered off replaces mode always, so the English subtitle is not shown. A forced
        // track in the language of the audio is still allowed, here German with German audio.
        QTest::newRow("remembered off keeps forced subtitles")
            << Tracks{de} << Tracks{enSub, deForced} << settings(SubtitleMode::always) << english
            << Series(SeriesTrackChoice{std::nullopt, SubtitleSelection::off()}) << false
            << choice(de, false, take(deForced));
        // Same tracks and mode as the row above, but an unnamed subtitle gives nothing to search
        // for, so mode always decides and the device language picks English.
        QTest::newRow("remembered subtitle without a language leaves it to the settings")
            << Tracks{de} << Tracks{enSub, deForced} << settings(SubtitleMode::always) << english
            << Series(SeriesTrackChoice{std::nullopt, SubtitleSelection::unnamed(false)}) << false
            << choice(de, false, take(enSub));

        // Even a forced track in the language of the audio is not picked here, which the next row
        // does once the stream is remuxed.
        QTest::newRow("automatic, direct: left alone")
            << Tracks{de} << Tracks{deForced} << settings(SubtitleMode::automatic) << english << Series() << false
            << choice(de, false, leave);
        // The forced English track comes first and matches the device, but the language of the
        // audio is what counts, so German is taken.
        QTest::newRow("automatic, remuxed: forced in the audio language")
            << Tracks{de} << Tracks{enForced, deForced} << settings(SubtitleMode::automatic) << english << Series()
            << true << choice(de, false, take(deForced));
        // When remuxed, automatic mode has to decide for itself: finding no forced track it
        // answers off, not leave.
        QTest::newRow("automatic, remuxed: no forced track")
            << Tracks{de} << Tracks{enSub} << settings(SubtitleMode::automatic) << english << Series() << true
            << choice(de, false, off);
        // Mode off still allows forced subtitles in the language of the audio, but not the
        // ordinary German track listed before them.
        QTest::newRow("off with German audio picks forced German")
            << Tracks{de} << Tracks{subtitle("de sub", "de"), deForced} << settings(SubtitleMode::off, fixed("de"))
            << english << Series() << false << choice(de, true, take(deForced));

        // English audio is among the device languages and so is understood; only the forced
        // English track is wanted, not the full one listed first.
        QTest::newRow("foreign audio: understood audio gets forced subtitles")
            << Tracks{en} << Tracks{enSub, enForced} << settings(SubtitleMode::foreignAudio) << english << Series()
            << false << choice(en, false, take(enForced));
        QTest::newRow("foreign audio: understood audio without forced track")
            << Tracks{en} << Tracks{enSub} << settings(SubtitleMode::foreignAudio) << english << Series() << false
            << choice(en, false, off);
        const auto jaOnly = audio("ja", "ja");
        // Japanese is not a device language, so full subtitles are wanted. Their language falls
        // back to the device's, and the ordinary track wins over the forced one listed before it.
        QTest::newRow("foreign audio: subtitles in the subtitle language, non-forced first")
            << Tracks{jaOnly} << Tracks{enForced, enSub} << settings(SubtitleMode::foreignAudio) << english << Series()
            << false << choice(jaOnly, false, take(enSub));
        QTest::newRow("foreign audio: forced subtitle when nothing else")
            << Tracks{jaOnly} << Tracks{enForced} << settings(SubtitleMode::foreignAudio) << english << Series()
            << false << choice(jaOnly, false, take(enForced));
        // The device speaks only English, but asking for Japanese audio makes it understood. That
        // leaves forced Japanese subtitles as the one thing to show, and there are none.
        QTest::newRow("foreign audio: explicit audio language counts as understood")
            << Tracks{jaOnly} << Tracks{enSub} << settings(SubtitleMode::foreignAudio, fixed("ja")) << english
            << Series() << false << choice(jaOnly, true, off);
        // Audio of unknown language is not treated as foreign, so the English subtitle stays off.
        QTest::newRow("foreign audio: audio without language")
            << Tracks{audio("unknown", nullptr)} << Tracks{enSub} << settings(SubtitleMode::foreignAudio) << english
            << Series() << false << choice(audio("unknown", nullptr), false, off);

        // The subtitle setting follows the device and the device names no language, so there is
        // nothing to search for; mode always does not fall back to the first track.
        QTest::newRow("always without any subtitle language")
            << Tracks{en} << Tracks{enSub} << settings(SubtitleMode::always) << Languages{} << Series() << false
            << choice(en, false, off);
        QTest::newRow("always: settings language over the device")
            << Tracks{en} << Tracks{enSub, subtitle("de sub", "de")}
            << settings(SubtitleMode::always, LanguageChoice::device(), fixed("de")) << english << Series() << false
            << choice(en, false, take(subtitle("de sub", "de")));
    }

    // The parts are compared before the whole because QCOMPARE leaves the method at the first
    // mismatch, so the failure names the part that is wrong. The last comparison covers the fields
    // that the earlier ones skip.
    void choose()
    {
        QFETCH(Tracks, audioTracks);
        QFETCH(Tracks, subtitleTracks);
        QFETCH(PlaybackSettings, settings);
        QFETCH(Languages, device);
        QFETCH(Series, series);
        QFETCH(bool, remuxed);
        QFETCH(TrackChoice, expected);
        const auto result = TrackSelection::choose(audioTracks, subtitleTracks, settings, device, series, remuxed);
        QCOMPARE(result.audio ? result.audio->title : std::nullopt,
                 expected.audio ? expected.audio->title : std::nullopt);
        QCOMPARE(result.audioChosen, expected.audioChosen);
        // Cast to int so that a mismatch prints two plain numbers.
        QCOMPARE(int(result.subtitle.kind()), int(expected.subtitle.kind()));
        QCOMPARE(result.subtitle.shownTrack() ? result.subtitle.shownTrack()->title : std::nullopt,
                 expected.subtitle.shownTrack() ? expected.subtitle.shownTrack()->title : std::nullopt);
        QCOMPARE(result, expected);
    }

    // This function gets one list of tracks and neither settings nor languages, so the default
    // flag, the language of the default track and the order are all it can go by.
    void preferredAudioTrack_data()
    {
        QTest::addColumn<Tracks>("tracks");
        QTest::addColumn<std::optional<QString>>("title");

        // Returns an optional because the value must have exactly the type of the column.
        const auto title = [](const char *text) {
            return std::optional(QString::fromUtf8(text));
        };
        // Differs from choose(), which rules commentaries out: here a commentary may win as long
        // as it is the default.
        QTest::newRow("playable default even when a commentary")
            << Tracks{audio("en", "en"), byDefault(audio("Commentary", "en"))} << title("Commentary");
        QTest::newRow("first playable default in stream order")
            << Tracks{byDefault(indexed(audio("late", "en"), 4)), byDefault(indexed(audio("early", "en"), 2))}
            << title("early");
        // The Spanish default cannot play, but its language still guides the pick to the playable
        // Spanish track, past the English one listed first.
        QTest::newRow("unplayable default: playable track in its language")
            << Tracks{audio("en", "en"), byDefault(audio("es wmapro", "es", "wmapro")), audio("es", "es")}
            << title("es");
        // Nothing playable is in Spanish, so the first playable track is taken; the commentary is
        // skipped because it is not the default.
        QTest::newRow("unplayable default: no track in its language")
            << Tracks{byDefault(audio("es wmapro", "es", "wmapro")), audio("Commentary", "en"), audio("en", "en")}
            << title("en");
        QTest::newRow("external default skipped")
            << Tracks{external(byDefault(audio("ext", "en"))), audio("de", "de")} << title("de");
        // An unplayable default without a language gives no hint, so list order decides and French
        // wins over English.
        QTest::newRow("default without language: first playable")
            << Tracks{byDefault(audio("x", nullptr, "wmapro")), audio("fr", "fr"), audio("en", "en")} << title("fr");
        // The subtitle is a default with a codec that would play as audio, so only the check of
        // its kind can exclude it.
        QTest::newRow("subtitles are not audio")
            << Tracks{byDefault(subtitle("sub", "en", "aac")), audio("de", "de")} << title("de");
        QTest::newRow("nothing playable")
            << Tracks{audio("wmapro", "en", "wmapro"), audio("Commentary", "en")} << std::optional<QString>();
    }

    void preferredAudioTrack()
    {
        QFETCH(Tracks, tracks);
        QFETCH(std::optional<QString>, title);
        const auto result = TrackSelection::preferredAudioTrack(tracks);
        QCOMPARE(result ? result->title : std::nullopt, title);
    }

    void storedSeriesChoice()
    {
        const SeriesTrackChoice germanOff{code("de"), SubtitleSelection::off()};
        // Compared as parsed JSON, so the spacing of the literal does not matter. A subtitle case
        // is stored as an object with one key that names the case.
        QVERIFY(json::write(germanOff) == Json::parse(R"({"audioLanguage":"de","subtitle":{"off":{}}})"));
        const SeriesTrackChoice englishSubtitles{std::nullopt, SubtitleSelection::language(code("en"), false)};
        QVERIFY(json::write(englishSubtitles)
                == Json::parse(R"({"subtitle":{"language":{"_0":"en","forced":false}}})"));
        // Absent parts are left out and not written as null, so an empty choice is an empty
        // object.
        QVERIFY(json::write(SeriesTrackChoice{}) == Json::object());
        // A subtitle without a language names nothing to look for in the series' other titles.
        QVERIFY(json::write(SeriesTrackChoice{code("de"), SubtitleSelection::unnamed(false)})
                == Json::parse(R"({"audioLanguage":"de"})"));

        // The unnamed subtitle is not in this round trip: it is not written, so reading could not
        // give back an equal value.
        for (const auto &choice : {germanOff, englishSubtitles, SeriesTrackChoice{}})
            QCOMPARE(parseJson<SeriesTrackChoice>(encodeJson(choice)).value(), choice);
        QVERIFY(SubtitleSelection::language(code("en"), true) != SubtitleSelection::language(code("en"), false));
    }

    // An empty expected value means that reading must fail. The error column is checked for
    // failing rows only, and an empty text there leaves the message open.
    void readingStoredSeriesChoice_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<std::optional<SeriesTrackChoice>>("expected");
        QTest::addColumn<QString>("error");
        QTest::newRow("older language form normalised")
            << QByteArray(R"({"audioLanguage":"ger","subtitle":{"language":{"_0":"fre","forced":true}}})")
            << std::optional(SeriesTrackChoice{code("de"), SubtitleSelection::language(code("fr"), true)}) << QString();
        // An unusable audio language costs only that field; the subtitle beside it is kept. The
        // same tag in the subtitle makes the whole read fail, as a later row shows.
        QTest::newRow("audio language that is no language is dropped")
            << QByteArray(R"({"audioLanguage":"xx","subtitle":{"off":{}}})")
            << std::optional(SeriesTrackChoice{std::nullopt, SubtitleSelection::off()}) << QString();
        QTest::newRow("audio language of another type is dropped")
            << QByteArray(R"({"audioLanguage":12})") << std::optional(SeriesTrackChoice{}) << QString();
        QTest::newRow("null subtitle is absent")
            << QByteArray(R"({"subtitle":null})") << std::optional(SeriesTrackChoice{}) << QString();
        // Only known case names are counted, so "on" does not turn this into two cases.
        QTest::newRow("keys naming no case ignored")
            << QByteArray(R"({"subtitle":{"off":{},"on":{}}})")
            << std::optional(SeriesTrackChoice{std::nullopt, SubtitleSelection::off()}) << QString();
        // Two known cases contradict each other, and the whole choice is refused, including its
        // valid audio language.
        QTest::newRow("two subtitle cases fail")
            << QByteArray(R"({"audioLanguage":"en","subtitle":{"off":{},"language":{"_0":"en","forced":false}}})")
            << std::optional<SeriesTrackChoice>() << QStringLiteral("Invalid number of keys found, expected one.");
        QTest::newRow("empty subtitle object fails")
            << QByteArray(R"({"subtitle":{}})") << std::optional<SeriesTrackChoice>()
            << QStringLiteral("Invalid number of keys found, expected one.");
        QTest::newRow("subtitle without forced fails") << QByteArray(R"({"subtitle":{"language":{"_0":"en"}}})")
                                                       << std::optional<SeriesTrackChoice>() << QString();
        QTest::newRow("subtitle language that is no language fails")
            << QByteArray(R"({"subtitle":{"language":{"_0":"xx","forced":false}}})")
            << std::optional<SeriesTrackChoice>() << QStringLiteral("Not a language: xx");
        QTest::newRow("subtitle as text fails")
            << QByteArray(R"({"subtitle":"off"})") << std::optional<SeriesTrackChoice>() << QString();
    }

    void readingStoredSeriesChoice()
    {
        QFETCH(QByteArray, text);
        QFETCH(std::optional<SeriesTrackChoice>, expected);
        QFETCH(QString, error);
        const auto result = parseJson<SeriesTrackChoice>(text);
        // Has to come first: a mismatch ends the method here, so value() and error() below are
        // reached only in the state that fits them.
        QCOMPARE(result.ok(), expected.has_value());
        if (expected)
            QCOMPARE(result.value(), *expected);
        else if (!error.isEmpty())
            QCOMPARE(result.error().description, error);
    }
};

ZAVELO_TEST_GUILESS_MAIN(TrackSelectionTest)

} // namespace tst_trackselection

#include "tst_trackselection.moc"
