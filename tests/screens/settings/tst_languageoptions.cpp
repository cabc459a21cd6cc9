/*
 * Checks which languages are offered for picking and in what order. The table test feeds raw
 * identifiers to pickableLanguages() and reads back the codes it keeps; the second test looks at
 * the full list from languageOptions(), which has to be free of duplicates and named throughout.
 * The English default locale is set by initTestCase(), which Qt Test calls once before the other
 * slots.
 */
#include "core/LanguageName.h"
#include "screens/settings/LanguageOptions.h"
#include "tests/support/TestMain.h"

#include <QSet>
#include <QTest>

namespace tst_languageoptions
{

using namespace zavelo;
using namespace Qt::StringLiterals;

namespace
{

QList<QString> identifiersOf(const QList<LanguageCode> &codes)
{
    QList<QString> identifiers;
    for (const auto &code : codes)
        identifiers.append(code.identifier());
    return identifiers;
}

} // namespace

class LanguageOptionsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The order under test is the English one.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void onlyNamedTwoLetterLanguagesAreOfferedOnceByName_data()
    {
        QTest::addColumn<QList<QString>>("identifiers");
        QTest::addColumn<QList<QString>>("offered");

        // By name this is English, French, German; by code it would be de, en, fr.
        QTest::newRow("sorted by English name, not by code")
            << QList<QString>{u"de"_s, u"fr"_s, u"en"_s} << QList<QString>{u"en"_s, u"fr"_s, u"de"_s};
        // "deu" and "e" have the wrong length, while "qq" has the right one but names no language.
        QTest::newRow("three letters and non-languages dropped")
            << QList<QString>{u"deu"_s, u"qq"_s, u"es"_s, u"e"_s} << QList<QString>{u"es"_s};
        // "NL" counts as "nl", so case does not make a second language. Dutch then sorts before
        // Italian.
        QTest::newRow("the same language twice is offered once")
            << QList<QString>{u"nl"_s, u"NL"_s, u"it"_s} << QList<QString>{u"nl"_s, u"it"_s};
    }

    void onlyNamedTwoLetterLanguagesAreOfferedOnceByName()
    {
        QFETCH(QList<QString>, identifiers);
        QFETCH(QList<QString>, offered);
        QCOMPARE(identifiersOf(pickableLanguages(identifiers)), offered);
    }

    void theOfferedListNamesEveryTwoLetterLanguage()
    {
        const auto &options = languageOptions();
        // The same address on both calls: the list is one shared object and is not built anew for
        // each caller.
        QCOMPARE(&options, &languageOptions());
        const auto identifiers = identifiersOf(options);
        // A set drops repeats, so equal sizes mean that no identifier occurs twice.
        QCOMPARE(QSet<QString>(identifiers.begin(), identifiers.end()).size(), identifiers.size());
        // ISO 639-1 has 183 two-letter codes; "sh" is withdrawn but still listed by some tables.
        QVERIFY2(options.size() >= 180, qPrintable(QString::number(options.size())));
        for (const char16_t *expected : {u"en", u"nb", u"zu", u"he"})
            QVERIFY2(identifiers.contains(QString::fromUtf16(expected)), qPrintable(QString::fromUtf16(expected)));
        for (const auto &code : options)
            QVERIFY(englishLanguageName(code));
        QCOMPARE(englishLanguageName(options.first()), QStringLiteral("Abkhazian"));
    }
};

ZAVELO_TEST_GUILESS_MAIN(LanguageOptionsTest)

} // namespace tst_languageoptions

#include "tst_languageoptions.moc"
