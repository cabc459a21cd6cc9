/*
 * Checks the stored settings values: the sort order a library preference falls back to, the exact
 * texts used for enum values, the order in which their cases are listed, and the comparison of
 * playback settings and language choices. Enum texts are tested both ways, from text to value with
 * exact matching and from value to text through the full list of cases. A change to one of these
 * texts would stop values saved under the old text from being read back.
 */
#include "core/Json.h"
#include "core/LibraryPreference.h"
#include "core/PlaybackSettings.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_settings
{

using namespace zavelo;

class SettingsTest : public QObject
{
    Q_OBJECT

private:
    // Takes the value straight out of the parse result, so the tag passed in must be one that
    // fromTag accepts.
    static LanguageCode code(const char *tag)
    {
        return LanguageCode::fromTag(QString::fromUtf8(tag)).value();
    }

    // The baseline for the playback tests, with autoplay on and a specific subtitle language, so
    // that switching either one makes a visible change. Designated initialisers must follow the
    // order in which the fields are declared.
    static PlaybackSettings settings()
    {
        return PlaybackSettings{.audioLanguage = LanguageChoice::device(),
                                .subtitles = SubtitleMode::automatic,
                                .subtitleLanguage = LanguageChoice::language(code("en")),
                                .autoplayNextEpisode = true,
                                .rememberPerSeries = true,
                                .segmentSkip = SegmentSkipMode::showButton};
    }

    // Walks the cases in the order allCases gives them and collects their texts. Comparing the
    // result with a full list therefore catches a renamed, missing, added or moved case at once.
    template<class E>
    static QStringList rawValues()
    {
        QStringList texts;
        for (const auto value : allCases<E>())
            texts.append(json::rawValue(value));
        return texts;
    }

private Q_SLOTS:
    void preferenceOrderDefaultsToTheSort_data()
    {
        QTest::addColumn<LibrarySort>("sort");
        // An empty value means that the caller chose no order, so the constructor has to derive
        // one from the sort.
        QTest::addColumn<std::optional<LibrarySortOrder>>("given");
        QTest::addColumn<LibrarySortOrder>("stored");
        QTest::newRow("title reads ascending")
            << LibrarySort::title << std::optional<LibrarySortOrder>() << LibrarySortOrder::ascending;
        QTest::newRow("date added reads newest first")
            << LibrarySort::dateAdded << std::optional<LibrarySortOrder>() << LibrarySortOrder::descending;
        QTest::newRow("release date reads newest first")
            << LibrarySort::releaseDate << std::optional<LibrarySortOrder>() << LibrarySortOrder::descending;
        // Date added would fall back to descending, so ascending can be stored here just because
        // the given order wins.
        QTest::newRow("explicit order kept against the default")
            << LibrarySort::dateAdded << std::optional(LibrarySortOrder::ascending) << LibrarySortOrder::ascending;
    }

    void preferenceOrderDefaultsToTheSort()
    {
        QFETCH(LibrarySort, sort);
        QFETCH(std::optional<LibrarySortOrder>, given);
        QFETCH(LibrarySortOrder, stored);
        // The order is the fourth argument, after sort, filter and view. The last three checks
        // make sure that working out the order leaves the other arguments as they were given.
        const LibraryPreference preference(sort,
                                           LibraryFilter::unwatched,
                                           LibraryView::folders,
                                           given,
                                           FoldersLayout::posters);
        QCOMPARE(preference.sort, sort);
        QCOMPARE(preference.order, stored);
        QCOMPARE(preference.filter, LibraryFilter::unwatched);
        QCOMPARE(preference.view, LibraryView::folders);
        QCOMPARE(preference.foldersLayout, FoldersLayout::posters);
    }

    void rawTextsMatchExactly()
    {
        // The enums do not share one style: library values start with a capital, playback values
        // with a small letter. The match is exact, so the same word in the other style gives no
        // value instead of a guess.
        QCOMPARE(json::fromRawValue<LibrarySortOrder>(u"Ascending"), LibrarySortOrder::ascending);
        QCOMPARE(json::fromRawValue<LibrarySortOrder>(u"ascending"), std::nullopt);
        QCOMPARE(json::fromRawValue<LibraryView>(u"Categories"), LibraryView::categories);
        QCOMPARE(json::fromRawValue<SubtitleMode>(u"foreignAudio"), SubtitleMode::foreignAudio);
        QCOMPARE(json::fromRawValue<SubtitleMode>(u"ForeignAudio"), std::nullopt);
        QCOMPARE(json::fromRawValue<SegmentSkipMode>(u"skipAutomatically"), SegmentSkipMode::skipAutomatically);
        // Empty text is not a default either; it gives no value, and the fallback is left to the
        // caller.
        QCOMPARE(json::fromRawValue<FoldersLayout>(u""), std::nullopt);
    }

    void allCasesInDisplayOrder()
    {
        // The order is part of what is tested, so sorting or regrouping the enum's cases changes
        // the result.
        QCOMPARE(rawValues<SubtitleMode>(),
                 QStringList({QStringLiteral("automatic"),
                              QStringLiteral("off"),
                              QStringLiteral("always"),
                              QStringLiteral("foreignAudio")}));
        QCOMPARE(
            rawValues<SegmentSkipMode>(),
            QStringList({QStringLiteral("showButton"), QStringLiteral("skipAutomatically"), QStringLiteral("off")}));
        QCOMPARE(rawValues<LibrarySortOrder>(),
                 QStringList({QStringLiteral("Ascending"), QStringLiteral("Descending")}));
        QCOMPARE(rawValues<LibraryView>(),
                 QStringList({QStringLiteral("Browse"),
                              QStringLiteral("Collections"),
                              QStringLiteral("Categories"),
                              QStringLiteral("Folders")}));
        QCOMPARE(rawValues<FoldersLayout>(), QStringList({QStringLiteral("List"), QStringLiteral("Posters")}));
    }

    void autoplayDelayFollowsAutoplay()
    {
        auto playback = settings();
        // With autoplay on the delay is 10 seconds. With it off there is no delay at all, which
        // callers must tell apart from a delay of zero, as that would mean playing at once.
        QCOMPARE(playback.autoplayDelay(), Duration::seconds(10));
        playback.autoplayNextEpisode = false;
        QCOMPARE(playback.autoplayDelay(), std::nullopt);
    }

    void languageChoiceEquality()
    {
        auto other = settings();
        QCOMPARE(other, settings());
        // Replaces a specific language with the device's own, so equality must compare the kind of
        // choice too.
        other.subtitleLanguage = LanguageChoice::device();
        QVERIFY(other != settings());
        QVERIFY(LanguageChoice::language(code("en")) != LanguageChoice::language(code("de")));
        // The three-letter and two-letter tags for English must end up as the same code, or one
        // language would count as two choices.
        QCOMPARE(LanguageChoice::language(code("eng")), LanguageChoice::language(code("en")));
        QVERIFY(LanguageChoice::device().isDevice());
        QCOMPARE(LanguageChoice::language(code("de")).code(), code("de"));
    }
};

ZAVELO_TEST_GUILESS_MAIN(SettingsTest)

} // namespace tst_settings

#include "tst_settings.moc"
