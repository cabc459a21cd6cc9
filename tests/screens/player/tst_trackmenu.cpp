/*
 * Tests the texts and check marks of the menu for audio and subtitle tracks. Short specs are
 * turned into media tracks, the menu code makes titles or options from them, and the results are
 * compared as plain lists in track order. Titles are built from the language name, a number for
 * repeats and, for audio, channels and commentary. The check marks follow from the selected
 * indexes and an optional flag for the Off entry, and there is no menu while tracks or selection
 * are unknown.
 */
#include "core/LanguageName.h"
#include "screens/player/TrackMenu.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_trackmenu
{

using namespace zavelo;

namespace
{

// A no-break space, a middle dot and an ordinary space, so a long title can wrap after the dot but
// not before it.
const QString dot = QStringLiteral("\u00A0\u00B7 ");

// Holds the parts of a track that the tests vary. The rows fill it by position, as in {2, "en", 2,
// false, "Commentary"}, so the order of the fields matters.
struct Spec {
    std::optional<qint64> index;
    QString language;
    std::optional<qint64> channels;
    bool forced = false;
    // Empty stands for a track without a title; track() turns it into nullopt.
    QString title;
};

MediaTrack track(MediaTrack::Kind kind, const Spec &spec)
{
    // The bare true and false arguments are the same for every track, so differences between the
    // titles come from the spec and the kind alone. The codec only has to suit the kind and
    // appears in no expected title.
    return MediaTrack(kind,
                      spec.index,
                      LanguageCode::fromTag(spec.language),
                      spec.forced,
                      false,
                      true,
                      false,
                      kind == MediaTrack::Kind::audio ? QStringLiteral("aac") : QStringLiteral("subrip"),
                      spec.title.isEmpty() ? std::nullopt : std::optional(spec.title),
                      spec.channels);
}

// Keeps the order of the specs, on which both the numbering and the expected lists depend.
QList<MediaTrack> tracks(MediaTrack::Kind kind, const QList<Spec> &specs)
{
    QList<MediaTrack> list;
    for (const auto &spec : specs)
        list.append(track(kind, spec));
    return list;
}

// Drops the track of each pair, so a row needs to state only the texts.
QStringList titlesOf(const QList<std::pair<MediaTrack, QString>> &titles)
{
    QStringList list;
    for (const auto &pair : titles)
        list.append(pair.second);
    return list;
}

// Each inner list is one title given in parts: {"English", "5.1"} becomes one string with the dot
// between them, and a single part stays as it is.
QStringList join(std::initializer_list<QStringList> titles)
{
    QStringList list;
    for (const auto &parts : titles)
        list.append(parts.join(dot));
    return list;
}

} // namespace

class TrackMenuTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void languageNames_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("name");

        QTest::newRow("two-letter code") << QStringLiteral("fr") << QStringLiteral("French");
        // The tag has three letters although the language also has a two-letter code; both forms
        // must lead to the same name.
        QTest::newRow("three-letter code of a two-letter language")
            << QStringLiteral("ger") << QStringLiteral("German");
        QTest::newRow("Norwegian, which the locale data does not name")
            << QStringLiteral("no") << QStringLiteral("Norwegian");
        QTest::newRow("Tagalog, which the locale data does not name")
            << QStringLiteral("tl") << QStringLiteral("Tagalog");
        QTest::newRow("alternatives keep the first") << QStringLiteral("es") << QStringLiteral("Spanish");
        QTest::newRow("inverted name read plainly") << QStringLiteral("nb") << QStringLiteral("Norwegian Bokmål");
        QTest::newRow("qualifier dropped") << QStringLiteral("el") << QStringLiteral("Modern Greek");
        QTest::newRow("language without a two-letter form") << QStringLiteral("haw") << QStringLiteral("Hawaiian");
        // The code for an undetermined language and the unassigned "xx" below end in the same
        // text, so a caller gets a name to show in either case.
        QTest::newRow("no language") << QStringLiteral("und") << QStringLiteral("Unknown Language");
        QTest::newRow("not a code") << QStringLiteral("xx") << QStringLiteral("Unknown Language");
    }
    void languageNames()
    {
        QFETCH(QString, tag);
        QFETCH(QString, name);
        QCOMPARE(languageDisplayName(LanguageCode::fromTag(tag)), name);
    }

    void audioTitles_data()
    {
        QTest::addColumn<QList<Spec>>("specs");
        QTest::addColumn<QStringList>("titles");

        // "en" and "eng" are the same language, so the second track is numbered although the tags
        // and the channel counts differ. The first keeps its plain name. Six channels read as 5.1
        // and two as Stereo.
        QTest::newRow("equal names numbered, channels labelled")
            << QList<Spec>{{1, QStringLiteral("en"), 6}, {2, QStringLiteral("eng"), 2}}
            << join({{QStringLiteral("English"), QStringLiteral("5.1")},
                     {QStringLiteral("English 2"), QStringLiteral("Stereo")}});
        // Fixes the order of the parts: name with number, channels, commentary. The first track
        // has no channel count, so that part is left out along with its dot.
        QTest::newRow("commentary after the channels")
            << QList<Spec>{{1, QStringLiteral("en")}, {2, QStringLiteral("en"), 2, false, QStringLiteral("Commentary")}}
            << join({{QStringLiteral("English")},
                     {QStringLiteral("English 2"), QStringLiteral("Stereo"), QStringLiteral("Commentary")}});
        // Counts with a customary name use it, such as 4.0 for four and 7.1 for eight. Three and
        // ten have none here and fall back to the bare number with "ch".
        QTest::newRow("other channel counts") << QList<Spec>{{1, QStringLiteral("fr"), 1},
                                                             {2, QStringLiteral("de"), 3},
                                                             {3, QStringLiteral("it"), 4},
                                                             {4, QStringLiteral("es"), 8},
                                                             {5, QStringLiteral("ja"), 10}}
                                              << join({{QStringLiteral("French"), QStringLiteral("Mono")},
                                                       {QStringLiteral("German"), QStringLiteral("3 ch")},
                                                       {QStringLiteral("Italian"), QStringLiteral("4.0")},
                                                       {QStringLiteral("Spanish"), QStringLiteral("7.1")},
                                                       {QStringLiteral("Japanese"), QStringLiteral("10 ch")}});
        // Two empty tags share the name for an unknown language and are numbered like any other
        // repeat. English comes third but is the first of its name, so it gets no number.
        QTest::newRow("tracks without a language numbered too")
            << QList<Spec>{{1, QString()}, {2, QString()}, {3, QStringLiteral("en")}}
            << QStringList{QStringLiteral("Unknown Language"),
                           QStringLiteral("Unknown Language 2"),
                           QStringLiteral("English")};
    }
    void audioTitles()
    {
        QFETCH(QList<Spec>, specs);
        QFETCH(QStringList, titles);
        QCOMPARE(titlesOf(TrackMenu::audioTitles(tracks(MediaTrack::Kind::audio, specs))), titles);
    }

    void subtitleTitles_data()
    {
        QTest::addColumn<QList<Spec>>("specs");
        QTest::addColumn<QStringList>("titles");

        // Forced and unforced tracks are counted separately: the fourth track is the second forced
        // one and so becomes 2, not 4. The number stands before "(Forced)".
        QTest::newRow("forced and unforced numbered apart")
            << QList<Spec>{{1, QStringLiteral("en")},
                           {2, QStringLiteral("en"), std::nullopt, true},
                           {3, QStringLiteral("en")},
                           {4, QStringLiteral("en"), std::nullopt, true}}
            << QStringList{QStringLiteral("English"),
                           QStringLiteral("English (Forced)"),
                           QStringLiteral("English 2"),
                           QStringLiteral("English 2 (Forced)")};
        // The spec has two channels and a commentary title, which would add two parts to an audio
        // title. A subtitle title must ignore both.
        QTest::newRow("no channels and no commentary on subtitles")
            << QList<Spec>{{1, QStringLiteral("de"), 2, false, QStringLiteral("Commentary")}}
            << QStringList{QStringLiteral("German")};
    }
    void subtitleTitles()
    {
        QFETCH(QList<Spec>, specs);
        QFETCH(QStringList, titles);
        QCOMPARE(titlesOf(TrackMenu::subtitleTitles(tracks(MediaTrack::Kind::subtitle, specs))), titles);
    }

    void checkMarks_data()
    {
        QTest::addColumn<QList<Spec>>("subtitles");
        QTest::addColumn<std::optional<qint64>>("audioIndex");
        QTest::addColumn<std::optional<qint64>>("subtitleIndex");
        // Has three states. Empty lets the missing subtitle index decide about Off, while true or
        // false settles it whatever the index is.
        QTest::addColumn<std::optional<bool>>("off");
        QTest::addColumn<QList<bool>>("audioChecks");
        QTest::addColumn<QList<bool>>("subtitleChecks");

        // The expected subtitle marks have one entry more than this list, because Off comes first.
        const QList<Spec> two{{3, QStringLiteral("en")}, {4, QStringLiteral("fr")}};
        // Subtitle index 4 belongs to the second track, so the marks are Off false, 3 false, 4
        // true.
        QTest::newRow("selected indexes checked")
            << two << std::optional<qint64>(2) << std::optional<qint64>(4) << std::optional<bool>()
            << QList<bool>{false, true, false} << QList<bool>{false, false, true};
        QTest::newRow("no subtitle index checks Off")
            << two << std::optional<qint64>(1) << std::optional<qint64>() << std::optional<bool>()
            << QList<bool>{true, false, false} << QList<bool>{true, false, false};
        // The flag decides only about Off. Index 3 keeps its own mark, so two entries are checked
        // at once.
        QTest::newRow("off flag checks Off beside a subtitle")
            << two << std::optional<qint64>(1) << std::optional<qint64>(3) << std::optional<bool>(true)
            << QList<bool>{true, false, false} << QList<bool>{true, true, false};
        // With the flag at false and no index selected, no subtitle entry is checked at all.
        QTest::newRow("off flag false leaves Off unchecked without a subtitle")
            << two << std::optional<qint64>(1) << std::optional<qint64>() << std::optional<bool>(false)
            << QList<bool>{true, false, false} << QList<bool>{false, false, false};
        // No audio index is selected either. The audio track without an index must not match that
        // absence, hence three times false.
        QTest::newRow("source without subtitles still offers Off")
            << QList<Spec>{} << std::optional<qint64>() << std::optional<qint64>() << std::optional<bool>()
            << QList<bool>{false, false, false} << QList<bool>{true};
    }
    void checkMarks()
    {
        QFETCH(QList<Spec>, subtitles);
        QFETCH(std::optional<qint64>, audioIndex);
        QFETCH(std::optional<qint64>, subtitleIndex);
        QFETCH(std::optional<bool>, off);
        QFETCH(QList<bool>, audioChecks);
        QFETCH(QList<bool>, subtitleChecks);
        // The third audio track has no index: never checked, even when no audio index is selected.
        const SessionTrackLists lists{
            tracks(MediaTrack::Kind::audio,
                   {{1, QStringLiteral("en")}, {2, QStringLiteral("de")}, {{}, QStringLiteral("it")}}),
            tracks(MediaTrack::Kind::subtitle, subtitles)};

        const auto menu =
            TrackMenu::make(TrackMenu::Route::remux, lists, TrackMenu::Selection{audioIndex, subtitleIndex}, off);
        // Ends the test here if there is no menu, before the lines below dereference it.
        QVERIFY(menu);
        QCOMPARE(menu->route, TrackMenu::Route::remux);
        QCOMPARE(menu->audioIndex, audioIndex);
        QCOMPARE(menu->subtitleIndex, subtitleIndex);
        // Gathered into a list so that one comparison covers the marks, their order and the number
        // of options.
        QList<bool> audio;
        for (const auto &option : menu->audio)
            audio.append(option.isSelected);
        QList<bool> subtitleMarks;
        for (const auto &option : menu->subtitles)
            subtitleMarks.append(option.isSelected);
        QCOMPARE(audio, audioChecks);
        QCOMPARE(subtitleMarks, subtitleChecks);
        // The Off entry is compared whole: it has no index, is always the first, and carries the
        // first expected mark.
        QCOMPARE(menu->subtitles.first(),
                 (TrackMenu::Option{std::nullopt, QStringLiteral("Off"), subtitleChecks.first()}));
        // The last audio track has no index, and its option answers with -1 as its id instead.
        QCOMPARE(menu->audio.last().id(), qint64(-1));
    }

    void noMenuUntilTracksAndSelectionAreKnown()
    {
        // A valid list, so that in the second call below only the missing selection can be the
        // reason for having no menu.
        const SessionTrackLists lists{tracks(MediaTrack::Kind::audio, {{1, QStringLiteral("en")}}), {}};
        // An empty Selection is a known one in which nothing is chosen, unlike nullopt. Here it is
        // the track lists that are missing.
        QCOMPARE(TrackMenu::make(TrackMenu::Route::direct, std::nullopt, TrackMenu::Selection{}, std::nullopt),
                 std::nullopt);
        // Even a set Off flag does not stand in for the unknown selection.
        QCOMPARE(TrackMenu::make(TrackMenu::Route::direct, lists, std::nullopt, true), std::nullopt);
    }
};

ZAVELO_TEST_GUILESS_MAIN(TrackMenuTest)

} // namespace tst_trackmenu

#include "tst_trackmenu.moc"
