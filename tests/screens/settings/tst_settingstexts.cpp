/*
 * Checks the functions that turn settings into what the screen shows: the list of playback rows,
 * the version text, the names of language choices and the autoplay detail. They are called
 * directly with plain values, without a model, a store or a window. The row and version tests are
 * driven by data tables, so a new case is one more row.
 */
#include "screens/settings/SettingsTexts.h"
#include "tests/support/TestMain.h"

#include <QRegularExpression>
#include <QTest>

namespace tst_settingstexts
{

using namespace zavelo;
using namespace Qt::StringLiterals;

class SettingsTextsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theSubtitleLanguageRowShowsOnlyWhenItCanApply_data()
    {
        QTest::addColumn<SubtitleMode>("mode");
        QTest::addColumn<QList<PlaybackRow>>("rows");

        // The lists are compared in order, so they fix the rows' sequence too: the sixth row,
        // subtitleLanguage, goes between subtitles and autoplay.
        const QList<PlaybackRow> five{PlaybackRow::audioLanguage,
                                      PlaybackRow::subtitles,
                                      PlaybackRow::autoplay,
                                      PlaybackRow::remember,
                                      PlaybackRow::skip};
        const QList<PlaybackRow> six{PlaybackRow::audioLanguage,
                                     PlaybackRow::subtitles,
                                     PlaybackRow::subtitleLanguage,
                                     PlaybackRow::autoplay,
                                     PlaybackRow::remember,
                                     PlaybackRow::skip};
        QTest::newRow("automatic") << SubtitleMode::automatic << five;
        QTest::newRow("off") << SubtitleMode::off << five;
        QTest::newRow("always") << SubtitleMode::always << six;
        QTest::newRow("foreign audio") << SubtitleMode::foreignAudio << six;
    }

    void theSubtitleLanguageRowShowsOnlyWhenItCanApply()
    {
        QFETCH(SubtitleMode, mode);
        QFETCH(QList<PlaybackRow>, rows);
        // Only the mode varies between rows, so any difference in the result comes from it.
        const PlaybackSettings playback{LanguageChoice::device(),
                                        mode,
                                        LanguageChoice::device(),
                                        true,
                                        true,
                                        SegmentSkipMode::showButton};
        QCOMPARE(playbackRows(playback), rows);
    }

    void theVersionJoinsTheShortVersionAndTheBuild_data()
    {
        QTest::addColumn<QString>("shortVersion");
        QTest::addColumn<QString>("build");
        QTest::addColumn<QString>("text");
        QTest::newRow("both") << u"1.4"_s << u"212"_s << u"1.4 (212)"_s;
        QTest::newRow("no build") << u"1.4"_s << QString() << u"1.4"_s;
        QTest::newRow("no short version") << QString() << u"212"_s << u"212"_s;
        // A missing part is passed as a null string. The brackets appear only when both parts are
        // there: a build alone gives "212", not "(212)".
        QTest::newRow("neither") << QString() << QString() << QString();
    }

    void theVersionJoinsTheShortVersionAndTheBuild()
    {
        QFETCH(QString, shortVersion);
        QFETCH(QString, build);
        QFETCH(QString, text);
        QCOMPARE(appVersionText(shortVersion, build), text);
    }

    void thisBuildsVersionNamesTheProjectVersion()
    {
        // The project's three-part version, with the configured build number when there is one.
        const QRegularExpression form(u"^\\d+\\.\\d+\\.\\d+( \\(.+\\))?$"_s);
        // The anchors make the whole text count: "1.4.0" and "1.4.0 (212)" match, while "1.4" or
        // an empty pair of brackets doesn't.
        QVERIFY2(form.match(bundleVersionText()).hasMatch(), qPrintable(bundleVersionText()));
    }

    void languageChoicesAreNamedInEnglish()
    {
        QCOMPARE(languageChoiceName(LanguageChoice::device()), u"Device Language"_s);
        // "ger" is the three-letter bibliographic code for German, so the name has to be found for
        // more than the two-letter form "de".
        QCOMPARE(languageChoiceName(LanguageChoice::language(*LanguageCode::fromTag(u"ger"))), u"German"_s);
    }

    void theAutoplayDetailKeepsItsNumberWithItsUnit()
    {
        QCOMPARE(autoplayDetail(), u"Plays the next episode after a 10\u2011second countdown."_s);
    }
};

ZAVELO_TEST_GUILESS_MAIN(SettingsTextsTest)

} // namespace tst_settingstexts

#include "tst_settingstexts.moc"
