/*
 * Checks how language tags from varied sources are reduced to one short identifier. fromTag takes
 * the first non-empty piece of a tag, ignores case, and maps three-letter codes to the two-letter
 * form where there is one; tags that name no language give no value. Equality, hashing and the
 * stored JSON text all follow that identifier. matches is looser than equality, as it also accepts
 * the Norwegian codes for each other.
 */
#include "core/Json.h"
#include "core/LanguageCode.h"
#include "tests/support/TestMain.h"

#include <QSet>
#include <QTest>

namespace tst_languagecode
{

using namespace zavelo;

class LanguageCodeTest : public QObject
{
    Q_OBJECT

private:
    // Shortcut for tags known to name a language. It unwraps the result without a check, so a tag
    // that fromTag rejects must not be passed here.
    static LanguageCode code(const char *tag)
    {
        return LanguageCode::fromTag(QString::fromUtf8(tag)).value();
    }

private Q_SLOTS:
    void normalisedIdentifier_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("identifier");
        QTest::newRow("region subtag dropped") << QStringLiteral("en-US") << QStringLiteral("en");
        QTest::newRow("upper case") << QStringLiteral("EN") << QStringLiteral("en");
        QTest::newRow("underscore separator") << QStringLiteral("en_GB") << QStringLiteral("en");
        QTest::newRow("three-letter code shortened") << QStringLiteral("eng") << QStringLiteral("en");
        // German has two ISO 639-2 codes, ger and deu, and both must end up as de.
        QTest::newRow("bibliographic alias") << QStringLiteral("ger") << QStringLiteral("de");
        QTest::newRow("terminological code") << QStringLiteral("deu") << QStringLiteral("de");
        QTest::newRow("language and region") << QStringLiteral("de-DE") << QStringLiteral("de");
        QTest::newRow("alias with region") << QStringLiteral("fre-CA") << QStringLiteral("fr");
        QTest::newRow("portuguese of brazil") << QStringLiteral("pt_BR") << QStringLiteral("pt");
        QTest::newRow("script subtag") << QStringLiteral("zh-Hant") << QStringLiteral("zh");
        QTest::newRow("chinese alias") << QStringLiteral("chi") << QStringLiteral("zh");
        // Hyphens and underscores both separate, so this splits into empty, empty, Es, empty and
        // mx. The first piece with text is Es, which becomes es.
        QTest::newRow("empty pieces skipped") << QStringLiteral("--Es__mx") << QStringLiteral("es");
        QTest::newRow("no two-letter form stays") << QStringLiteral("haw") << QStringLiteral("haw");
        QTest::newRow("collective code of ISO 639-2") << QStringLiteral("sla") << QStringLiteral("sla");
        // A code without a two-letter form is kept as it is, though its region is still dropped.
        QTest::newRow("ISO 639-3 only code") << QStringLiteral("yue-HK") << QStringLiteral("yue");
        QTest::newRow("norwegian bokmål") << QStringLiteral("nob") << QStringLiteral("nb");
    }

    void normalisedIdentifier()
    {
        QFETCH(QString, tag);
        QFETCH(QString, identifier);
        const auto code = LanguageCode::fromTag(tag);
        QVERIFY(code);
        QCOMPARE(code->identifier(), identifier);
    }

    void noLanguage_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::newRow("undetermined") << QStringLiteral("und");
        QTest::newRow("multiple") << QStringLiteral("mul");
        QTest::newRow("no linguistic content") << QStringLiteral("zxx");
        // Case and further subtags make no difference to the rejection: MIS-x is treated as mis.
        QTest::newRow("uncoded") << QStringLiteral("MIS-x");
        QTest::newRow("empty") << QString();
        QTest::newRow("lone hyphen") << QStringLiteral("-");
        QTest::newRow("unknown two letters") << QStringLiteral("xx");
        QTest::newRow("unknown three letters") << QStringLiteral("xxx");
        QTest::newRow("local-use range") << QStringLiteral("qaa");
        // The hyphen splits this range as it would any tag, leaving qaa, which is rejected like
        // the row above.
        QTest::newRow("local-use range as listed") << QStringLiteral("qaa-qtz");
        QTest::newRow("four letters") << QStringLiteral("engl");
        QTest::newRow("one letter") << QStringLiteral("e");
        QTest::newRow("non-ASCII letters") << QStringLiteral("dé");
        QTest::newRow("language name") << QStringLiteral("English");
    }

    void noLanguage()
    {
        QFETCH(QString, tag);
        QCOMPARE(LanguageCode::fromTag(tag), std::nullopt);
    }

    void matching_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("matches");
        QTest::newRow("no matches nb") << QStringLiteral("no") << QStringLiteral("nb") << true;
        QTest::newRow("no matches nn") << QStringLiteral("no") << QStringLiteral("nn") << true;
        QTest::newRow("nb matches nn") << QStringLiteral("nb") << QStringLiteral("nn") << true;
        // Three-letter codes are shortened first, so this pair compares as no and nb.
        QTest::newRow("nor matches nob") << QStringLiteral("nor") << QStringLiteral("nob") << true;
        QTest::newRow("no does not match sv") << QStringLiteral("no") << QStringLiteral("sv") << false;
        QTest::newRow("equal codes") << QStringLiteral("en") << QStringLiteral("eng") << true;
        QTest::newRow("different codes") << QStringLiteral("en") << QStringLiteral("de") << false;
    }

    void matching()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, matches);
        const auto first = LanguageCode::fromTag(a).value();
        const auto second = LanguageCode::fromTag(b).value();
        QCOMPARE(first.matches(second), matches);
        // Matching must give the same answer in both directions, so each row is tried both ways
        // round.
        QCOMPARE(second.matches(first), matches);
    }

    void equalityAndHashingFollowTheIdentifier()
    {
        QCOMPARE(code("ger"), code("de-AT"));
        // These two match each other yet are not equal. Code that looks up languages in a set
        // therefore won't find one through the other.
        QVERIFY(code("nb") != code("no"));
        const QSet<LanguageCode> set{code("deu"), code("de"), code("en")};
        // deu and de share the identifier de and collapse into one entry; en is the second. This
        // needs equal codes to hash equally.
        QCOMPARE(set.size(), 2);
    }

    void storedForm()
    {
        // The normalised identifier is stored, not the tag it came from, so fre is written as fr.
        QVERIFY(json::write(code("fre")) == Json("fr"));
        QCOMPARE(parseJson<LanguageCode>(R"("ger")").value(), code("de"));

        const auto notLanguage = parseJson<LanguageCode>(R"("xx")");
        QVERIFY(!notLanguage.ok());
        // The message quotes the rejected tag.
        QCOMPARE(notLanguage.error().description, QStringLiteral("Not a language: xx"));
        QVERIFY(!parseJson<LanguageCode>("12").ok());
    }
};

ZAVELO_TEST_GUILESS_MAIN(LanguageCodeTest)

} // namespace tst_languagecode

#include "tst_languagecode.moc"
