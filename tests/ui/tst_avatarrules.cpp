/*
 * Checks what an avatar shows without a picture: the first letter of a name, the initials of a
 * headshot, the choice of face and the font for a headshot's size. The name tables concentrate on
 * Unicode and spacing, where taking the first code unit or trimming the name would give another
 * result.
 */
#include "tests/support/TestMain.h"
#include "ui/views/rules/AvatarRules.h"

#include <QTest>

namespace tst_avatarrules
{

using namespace zavelo::ui;
using namespace Qt::StringLiterals;

class AvatarRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initial_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("initial");
        QTest::newRow("lower case") << u"ada"_s << u"A"_s;
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("leading space gives a blank") << u" ada"_s << u" "_s;
        // Full Unicode upper-casing turns one sharp s into two letters, so callers cannot count on
        // a single character.
        QTest::newRow("sharp s gives two letters") << u"ßora"_s << u"SS"_s;
        QTest::newRow("precomposed accent") << u"émile"_s << u"É"_s;
        // The letter and its combining mark are two code points but one visible character, and
        // both must be taken.
        QTest::newRow("combining accent stays on its letter") << u"e\u0301mile"_s << u"E\u0301"_s;
        // The emoji is a surrogate pair in UTF-16; the first code unit alone would be half a
        // character.
        QTest::newRow("emoji of two code units") << u"\U0001F600 smile"_s << u"\U0001F600"_s;
    }

    void initial()
    {
        QFETCH(QString, name);
        QFETCH(QString, initial);
        QCOMPARE(AvatarRules::initial(name), initial);
    }

    void headshotInitials_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("initials");
        QTest::newRow("two lower-case words") << u"ada lovelace"_s << u"AL"_s;
        // The first and the last word count and the middle one is skipped. Runs of spaces produce
        // no empty words.
        QTest::newRow("three words in runs of spaces") << u"  mary   ann  evans "_s << u"ME"_s;
        QTest::newRow("one word") << u"zendaya"_s << u"Z"_s;
        // With fewer than two words the untrimmed name's own first character is used, here a space
        // and not C.
        QTest::newRow("one word after spaces keeps the space") << u"  cher"_s << u" "_s;
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("spaces only") << u"   "_s << u" "_s;
        // Only spaces separate words, so this is one word and gives A, not AL.
        QTest::newRow("a tab does not split") << u"ada\tlovelace"_s << u"A"_s;
        QTest::newRow("accented first letters") << u"élodie ørsted"_s << u"ÉØ"_s;
        QTest::newRow("sharp s in a word") << u"ada ßtraße"_s << u"ASS"_s;
    }

    void headshotInitials()
    {
        QFETCH(QString, name);
        QFETCH(QString, initials);
        QCOMPARE(AvatarRules::initials(name), initials);
    }

    void face()
    {
        QCOMPARE(AvatarRules::face(true, QString()), AvatarFace::Picture);
        QCOMPARE(AvatarRules::face(false, u"ada"_s), AvatarFace::Initial);
        // A single space is not empty, so it still counts as a name.
        QCOMPARE(AvatarRules::face(false, u" "_s), AvatarFace::Initial);
        QCOMPARE(AvatarRules::face(false, QString()), AvatarFace::Symbol);
    }

    void headshotFont()
    {
        const ZaveloTheme desktop = ZaveloTheme::desktop();
        QCOMPARE(AvatarRules::headshotFont(desktop.personHeadshotSize, desktop), FontRole::Display);
        QCOMPARE(AvatarRules::headshotFont(desktop.headshotSize, desktop), FontRole::Title);
    }
};

ZAVELO_TEST_GUILESS_MAIN(AvatarRulesTest)

} // namespace tst_avatarrules

#include "tst_avatarrules.moc"
