// Whether the machine's fonts draw a text in the interface typeface, its fallbacks included: what the language
// pickers ask before they show a language's own name. The rows in other scripts need the fonts that tools/test
// installs with the program's packages.

#include "tests/support/TestMain.h"
#include "ui/resources/FontCoverage.h"
#include "ui/resources/ZaveloFonts.h"

#include <QTest>

namespace tst_fontcoverage
{

using namespace zavelo::ui;
using namespace Qt::StringLiterals;

class FontCoverageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        installZaveloFonts();
    }

    void theFontsDrawWhatTheyCover_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("drawn");

        QTest::newRow("Latin, in Inter itself") << u"français"_s << true;
        QTest::newRow("Cyrillic, in Inter itself") << u"русский"_s << true;
        QTest::newRow("Devanagari, in a fallback font") << u"संस्कृत भाषा"_s << true;
        QTest::newRow("Hangul, in a fallback font") << u"한국어"_s << true;
        QTest::newRow("Han, in a fallback font") << u"简体中文"_s << true;
        QTest::newRow("Yi, in a fallback font") << u"ꆈꌠꉙ"_s << true;
        // The supplementary private use area: no font gives its code points a meaning, so none draws them.
        QTest::newRow("a character no font has") << u"\U000F0001"_s << false;
        QTest::newRow("one character no font has among drawn ones") << u"abc\U000F0001def"_s << false;
        // Blanks and the zero-width joiners of Indic and Persian writing need no glyph of their own.
        QTest::newRow("blanks and joiners") << u"a\u00A0b\u200Cc\u200Dd"_s << true;
        QTest::newRow("nothing to draw") << QString() << true;
    }

    void theFontsDrawWhatTheyCover()
    {
        QFETCH(QString, text);
        QFETCH(bool, drawn);
        QCOMPARE(interfaceFontsDraw(text), drawn);
    }
};

ZAVELO_TEST_MAIN(FontCoverageTest)

} // namespace tst_fontcoverage

#include "tst_fontcoverage.moc"
