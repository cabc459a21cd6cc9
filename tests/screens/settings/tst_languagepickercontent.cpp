/*
 * Checks the content of the language picker: the sections a search leaves, the letter a name is
 * filed under, the text of a row and the entries on top. Where a language's own name matters, the
 * functions take a font check as their last argument; everyFontAtHand and noGreek answer in place
 * of the machine's fonts, so the results do not depend on what is installed. Sections are compared
 * as lines of text from outline(), which keeps the order of sections and rows under test.
 */
#include "screens/settings/LanguageOptions.h"
#include "screens/settings/LanguagePickerContent.h"
#include "tests/support/TestMain.h"

#include <QTest>
#include <algorithm>

namespace tst_languagepickercontent
{

using namespace zavelo;
using namespace Qt::StringLiterals;
namespace Content = LanguagePickerContent;

namespace
{

// The result is dereferenced without a check, so the tag has to be one that
// LanguageCode::fromTag() accepts. The same holds for codes().
LanguageCode code(const QString &tag)
{
    return *LanguageCode::fromTag(tag);
}

QList<LanguageCode> codes(const QStringList &tags)
{
    QList<LanguageCode> list;
    for (const auto &tag : tags)
        list.append(*LanguageCode::fromTag(tag));
    return list;
}

// A machine whose fonts draw every script.
bool everyFontAtHand(const QString &)
{
    return true;
}

// A machine without a font for Greek letters.
bool noGreek(const QString &text)
{
    // One Greek character is enough to refuse a text; a text without any passes, the empty one
    // included.
    return std::none_of(text.begin(), text.end(), [](QChar character) {
        return character.script() == QChar::Script_Greek;
    });
}

// Each section as its letter and the codes under it, "F: fr fy" and on.
QStringList outline(const QList<Content::Section> &sections)
{
    QStringList lines;
    for (const auto &section : sections) {
        QStringList rowCodes;
        for (const auto &row : section.rows)
            rowCodes.append(row.code.identifier());
        lines.append(section.letter + u": "_s + rowCodes.join(u' '));
    }
    return lines;
}

} // namespace

class LanguagePickerContentTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theSearchNarrowsSortsAndGroups_data()
    {
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("sections");

        // Offered out of order, so the sort shows.
        const QStringList offered{u"fr"_s, u"de"_s, u"en"_s, u"ka"_s, u"da"_s, u"el"_s, u"it"_s};
        // Letters and order come from the English names: Georgian (ka) stands before German (de)
        // under G, and el is filed under M because its name is Modern Greek.
        const QStringList everything{u"D: da"_s, u"E: en"_s, u"F: fr"_s, u"G: ka de"_s, u"I: it"_s, u"M: el"_s};
        QTest::newRow("no query keeps every language") << offered << QString() << everything;
        QTest::newRow("blanks and tabs alone keep every language") << offered << u"  \t "_s << everything;
        QTest::newRow("blanks around the query do not count") << offered << u"\tgerman "_s << QStringList{u"G: de"_s};
        QTest::newRow("case is ignored") << offered << u"FRENCH"_s << QStringList{u"F: fr"_s};
        // "French" does not contain the query, so this hit can come from "français" alone.
        QTest::newRow("the own name finds a language, accents ignored")
            << offered << u"FRANÇ"_s << QStringList{u"F: fr"_s};
        QTest::newRow("an accent in the name need not be typed") << offered << u"francais"_s << QStringList{u"F: fr"_s};
        QTest::newRow("a name in another script") << offered << u"ελλην"_s << QStringList{u"M: el"_s};
        // "Danish", "Georgian", "German" and "Italian" contain "an". "French" does not and is
        // found through "français".
        QTest::newRow("inside words, by either name")
            << offered << u"an"_s << QStringList{u"D: da"_s, u"F: fr"_s, u"G: ka de"_s, u"I: it"_s};
        QTest::newRow("no language matches") << offered << u"klingon"_s << QStringList{};
    }

    void theSearchNarrowsSortsAndGroups()
    {
        QFETCH(QStringList, offered);
        QFETCH(QString, query);
        QFETCH(QStringList, sections);
        // With every font at hand no own name is hidden, so the search can match both names of a
        // language.
        QCOMPARE(outline(Content::sections(codes(offered), query, everyFontAtHand)), sections);
    }

    // The letter is the name's first one as a capital without its accent, so "ñandu" goes under N
    // and gets no section of its own.
    void aNameFilesUnderItsPlainInitial_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("letter");

        QTest::newRow("plain") << u"French"_s << u"F"_s;
        QTest::newRow("accented capital") << u"Éwé"_s << u"E"_s;
        QTest::newRow("accented small") << u"ñandu"_s << u"N"_s;
        // Here the accent is a character of its own after the E. It has to give the same letter as
        // the composed É above.
        QTest::newRow("decomposed accent") << u"E\u0301we"_s << u"E"_s;
        QTest::newRow("empty") << QString() << u"#"_s;
        // Once the combining mark is dropped no letter is left, so the name is filed under the
        // same sign as an empty one.
        QTest::newRow("only a mark") << u"\u0301"_s << u"#"_s;
    }

    void aNameFilesUnderItsPlainInitial()
    {
        QFETCH(QString, name);
        QFETCH(QString, letter);
        QCOMPARE(Content::sectionLetter(name), letter);
    }

    // The own name is left out in three cases: it equals the English name, there is no locale to
    // take it from, or the font check refuses it.
    void theRowsNameTheLanguageInEnglishAndItsOwnWords_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("name");
        QTest::addColumn<std::optional<QString>>("ownName");

        QTest::newRow("own name differs") << u"fr"_s << u"French"_s << std::optional(u"français"_s);
        QTest::newRow("own name the same") << u"en"_s << u"English"_s << std::optional<QString>();
        QTest::newRow("no locale for the language") << u"ae"_s << u"Avestan"_s << std::optional<QString>();
        QTest::newRow("own name in a script the fonts draw") << u"ru"_s << u"Russian"_s << std::optional(u"русский"_s);
        // Empty boxes tell nothing: the English name stands alone.
        QTest::newRow("own name in a script no font draws")
            << u"el"_s << u"Modern Greek"_s << std::optional<QString>();
    }

    void theRowsNameTheLanguageInEnglishAndItsOwnWords()
    {
        QFETCH(QString, tag);
        QFETCH(QString, name);
        QFETCH(std::optional<QString>, ownName);
        // Of the rows above, noGreek refuses the own name of el alone; "français" and "русский"
        // hold no Greek letters and pass.
        const auto row = Content::row(*LanguageCode::fromTag(tag), noGreek);
        QCOMPARE(row.name, name);
        QCOMPARE(row.ownName, ownName);
    }

    void aHiddenOwnNameFindsNothing()
    {
        // What the row does not show, the search does not match; the English name still finds the language.
        const auto offered = codes({u"el"_s, u"fr"_s});
        // The same query finds el in theSearchNarrowsSortsAndGroups(), where everyFontAtHand lets
        // the own name through. The font check makes the difference.
        QVERIFY(Content::sections(offered, u"ελλην"_s, noGreek).isEmpty());
        QCOMPARE(outline(Content::sections(offered, u"greek"_s, noGreek)), QStringList{u"M: el"_s});
    }

    void theTopEntriesFollowTheChoice_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QStringList>("device");
        QTest::addColumn<std::optional<QString>>("deviceLanguages");
        QTest::addColumn<bool>("deviceSelected");
        QTest::addColumn<QString>("chosen");

        // An empty choice is the device's.
        QTest::newRow("device, two languages")
            << QString() << QStringList{u"de"_s, u"en"_s} << std::optional(u"German, English"_s) << true << QString();
        // Without known device languages the text is absent, not empty, and the device entry still
        // counts as selected.
        QTest::newRow("device, none known")
            << QString() << QStringList() << std::optional<QString>() << true << QString();
        // The list in the test holds fr and de, yet haw gets its row on top: the chosen language
        // is shown even if it cannot be picked from the list.
        QTest::newRow("a language the list does not offer")
            << u"haw"_s << QStringList{u"en"_s} << std::optional(u"English"_s) << false << u"haw Hawaiian"_s;
        QTest::newRow("an offered language")
            << u"fr"_s << QStringList() << std::optional<QString>() << false << u"fr French"_s;
    }

    void theTopEntriesFollowTheChoice()
    {
        QFETCH(QString, choice);
        QFETCH(QStringList, device);
        QFETCH(std::optional<QString>, deviceLanguages);
        QFETCH(bool, deviceSelected);
        QFETCH(QString, chosen);

        // code() needs a tag that parses, so the empty choice has to be told apart before it is
        // called.
        const auto stored = choice.isEmpty() ? LanguageChoice::device() : LanguageChoice::language(code(choice));
        // The search leaves the chosen row alone.
        const auto page = Content::page(stored, codes(device), codes({u"fr"_s, u"de"_s}), u"zzz"_s, everyFontAtHand);
        QCOMPARE(page.top.deviceLanguages, deviceLanguages);
        QCOMPARE(page.top.deviceSelected, deviceSelected);
        // Code and name are joined into one string so that a missing row compares as an empty one;
        // for haw this gives "haw Hawaiian".
        const QString shown =
            page.top.choice ? page.top.choice->code.identifier() + u' ' + page.top.choice->name : QString();
        QCOMPARE(shown, chosen);
        // Neither fr nor de matches "zzz", so the list is empty while the top entries checked
        // above are filled. The query reaches the list alone.
        QVERIFY(page.sections.isEmpty());
    }

    void everyOfferedLanguageIsListedOnce()
    {
        const auto &offered = languageOptions();
        const auto sections = Content::sections(offered, QString(), everyFontAtHand);
        qsizetype rows = 0;
        QStringList letters;
        for (const auto &section : sections) {
            rows += section.rows.size();
            // A letter met twice would mean that the rows of one group were split over two
            // sections.
            QVERIFY2(!letters.contains(section.letter), qPrintable(section.letter));
            letters.append(section.letter);
        }
        // The rows of all sections have to add up to the number offered: fewer means a language
        // was lost, more means one was filed twice.
        QCOMPARE(rows, offered.size());
    }
};

ZAVELO_TEST_GUILESS_MAIN(LanguagePickerContentTest)

} // namespace tst_languagepickercontent

#include "tst_languagepickercontent.moc"
