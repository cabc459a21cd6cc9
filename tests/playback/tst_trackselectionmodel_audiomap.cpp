/*
 * Checks how buildAudioOptionMap matches audio options to media tracks, and how a finished map is
 * read. Each row of build_data gives tracks, options, declared fallback pairs and the entries
 * expected from them; build runs once per row and compares the whole list. lookups fills a map by
 * hand, so it does not depend on the matching rules.
 */
#include "playback/TrackSelectionModel.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace zavelo
{

// Names a differing entry in a failure message.
char *toString(const AudioOptionMap::Entry &entry)
{
    // QTest finds this overload through the namespace of its argument, so it has to stay in
    // zavelo.
    QStringList members;
    for (qint64 member : entry.members)
        members.append(QString::number(member));
    // The text is copied with qstrdup because QTest releases it with delete[].
    return qstrdup(QStringLiteral("option %1: [%2] represented by %3")
                       .arg(entry.option)
                       .arg(members.join(u", "))
                       .arg(entry.representative)
                       .toUtf8()
                       .constData());
}

} // namespace zavelo

namespace tst_trackselectionmodel_audiomap
{

using namespace zavelo;

namespace
{

MediaTrack audio(std::optional<qint64> index,
                 const char *tag,
                 const char *codec,
                 std::optional<qint64> channels = std::nullopt,
                 const char *title = nullptr)
{
    // A null title has to become an empty optional, since fromUtf8 of a null pointer would yield a
    // title that is present but empty.
    return MediaTrack(MediaTrack::Kind::audio,
                      index,
                      LanguageCode::fromTag(QString::fromUtf8(tag)),
                      false,
                      false,
                      std::nullopt,
                      false,
                      QString::fromUtf8(codec),
                      title ? std::optional(QString::fromUtf8(title)) : std::nullopt,
                      channels);
}

OptionInfo option(const char *tag, QList<AudioCodec> formats = {}, bool isPlayable = true, bool isSourceTrack = true)
{
    return OptionInfo{.language = LanguageCode::fromTag(QString::fromUtf8(tag)),
                      .forced = false,
                      .isPlayable = isPlayable,
                      .isAuxiliary = false,
                      .isSourceTrack = isSourceTrack,
                      .audioFormats = std::move(formats)};
}

AudioOptionMap::Entry entry(qint64 option, QList<qint64> members, qint64 representative)
{
    return {.option = option, .members = std::move(members), .representative = representative};
}

using Tracks = QList<MediaTrack>;
using Options = QList<OptionInfo>;
using Pairs = QList<AudioOptionMap::FallbackPair>;
using Entries = QList<AudioOptionMap::Entry>;

} // namespace

class AudioOptionMapTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void build_data()
    {
        // Names and types must match the QFETCH lines in build, and each row streams its values in
        // this column order.
        QTest::addColumn<Tracks>("tracks");
        QTest::addColumn<Options>("options");
        QTest::addColumn<Pairs>("pairs");
        QTest::addColumn<Entries>("expected");

        const auto ac3 = AudioCodec::ac3();
        const auto eac3 = AudioCodec::eac3();
        const auto aac = AudioCodec::aac();

        // Option 0 takes track 1, so option 1 in the same language moves on to track 3.
        QTest::newRow("options without formats take the unused tracks of their language in order")
            << Tracks{audio(1, "en", "aac"), audio(2, "fr", "aac"), audio(3, "en", "ac3")}
            << Options{option("en"), option("en"), option("fr")} << Pairs{}
            << Entries{entry(0, {1}, 1), entry(1, {3}, 3), entry(2, {2}, 2)};

        // Option 1 lists two formats and claims both tracks before option 0 gets its turn, which
        // leaves option 0 without an entry.
        QTest::newRow("options with several formats are served first")
            << Tracks{audio(1, "en", "ac3"), audio(2, "en", "eac3")}
            << Options{option("en", {ac3}), option("en", {eac3, ac3})} << Pairs{} << Entries{entry(1, {1, 2}, 1)};

        // Track 5 represents with 6 channels against 2, although track 4 comes first.
        QTest::newRow("declared fallback joins the main track; more channels represent")
            << Tracks{audio(4, "en", "ac3", 2), audio(5, "en", "eac3", 6)} << Options{option("en", {eac3, ac3})}
            << Pairs{{5, 4}} << Entries{entry(0, {4, 5}, 5)};

        // Tracks 1 and 2 are both AC-3, so the pair does not count and AC-3 comes from track 2,
        // which is no commentary.
        QTest::newRow("fallback pair in one codec is ignored")
            << Tracks{audio(1, "en", "ac3", 6, "Commentary"), audio(2, "en", "ac3", 2), audio(3, "en", "aac", 2)}
            << Options{option("en", {ac3, aac})} << Pairs{{1, 2}} << Entries{entry(0, {2, 3}, 2)};

        // The option has no AAC, so track 2 stays out and track 3 supplies the second format.
        QTest::newRow("fallback pair whose codec the option lacks is ignored")
            << Tracks{audio(1, "en", "ac3"), audio(2, "en", "aac"), audio(3, "en", "eac3")}
            << Options{option("en", {eac3, ac3})} << Pairs{{1, 2}} << Entries{entry(0, {1, 3}, 1)};

        // AAC comes from track 2 rather than the earlier commentary, and track 3 represents with 6
        // channels against 2.
        QTest::newRow("several formats prefer main audio over a commentary")
            << Tracks{audio(1, "en", "aac", 2, "Commentary"), audio(2, "en", "aac", 2), audio(3, "en", "ac3", 6)}
            << Options{option("en", {aac, ac3})} << Pairs{} << Entries{entry(0, {2, 3}, 3)};

        QTest::newRow("one format takes the first track of its codec, commentary or not")
            << Tracks{audio(1, "en", "aac", 2, "Commentary"), audio(2, "en", "aac", 2)} << Options{option("en", {aac})}
            << Pairs{} << Entries{entry(0, {1}, 1)};

        // Members are track indexes, so a track without one could not be named in an entry.
        QTest::newRow("tracks without index never appear")
            << Tracks{audio(std::nullopt, "en", "aac"), audio(7, "en", "aac")} << Options{option("en")} << Pairs{}
            << Entries{entry(0, {7}, 7)};

        // Option 1 still gets an entry when only one of its two formats has a track.
        QTest::newRow("option finding no track gets no entry; entries ascend")
            << Tracks{audio(1, "de", "aac"), audio(2, "en", "eac3")}
            << Options{option("fr"), option("en", {eac3, aac}), option("de")} << Pairs{}
            << Entries{entry(1, {2}, 2), entry(2, {1}, 1)};

        // Skipped options use up no track: option 2 still receives track 1.
        QTest::newRow("options that cannot play or stand for no source track are skipped")
            << Tracks{audio(1, "en", "aac"), audio(2, "en", "aac")}
            << Options{option("en", {}, false), option("en", {}, true, false), option("en")} << Pairs{}
            << Entries{entry(2, {1}, 1)};

        // Tracks 2 and 3 tie at 2 channels and the earlier wins, while track 1 loses for having no
        // count.
        QTest::newRow("equal channels keep the earlier; no channel count loses")
            << Tracks{audio(1, "en", "aac"), audio(2, "en", "ac3", 2), audio(3, "en", "eac3", 2)}
            << Options{option("en", {aac, ac3, eac3})} << Pairs{} << Entries{entry(0, {1, 2, 3}, 2)};
    }
    void build()
    {
        QFETCH(Tracks, tracks);
        QFETCH(Options, options);
        QFETCH(Pairs, pairs);
        QFETCH(Entries, expected);
        // List equality also covers the order of entries and of the members inside them.
        QCOMPARE(buildAudioOptionMap(tracks, options, pairs).entries, expected);
    }

    void lookups()
    {
        // The gap at option 2 tests a missing entry. Track 4 is a member but not the
        // representative, so finding option 1 for it shows that the lookup searches all members.
        const AudioOptionMap map{{entry(1, {4, 5}, 5), entry(3, {6}, 6)}};
        QCOMPARE(map.entry(3), entry(3, {6}, 6));
        QCOMPARE(map.entry(2), std::nullopt);
        QCOMPARE(map.option(4), qint64(1));
        QCOMPARE(map.option(6), qint64(3));
        QCOMPARE(map.option(9), std::nullopt);
    }
};

ZAVELO_TEST_GUILESS_MAIN(AudioOptionMapTest)

} // namespace tst_trackselectionmodel_audiomap

#include "tst_trackselectionmodel_audiomap.moc"
