/*
 * Checks the conversion between four-character codes and their text, and which lists of audio
 * formats count as directly playable.
 */
#include "playback/TrackSelectionModelFormats.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_trackselectionmodel_formats
{

using namespace zavelo;

using Codes = QList<quint32>;

class FourCharCodeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void codesRoundTrip()
    {
        // The first character lands in the highest byte: the dot is 0x2E.
        QCOMPARE(fourCharCode(QStringLiteral(".mp3")), quint32(0x2E6D7033));
        QCOMPARE(fourCharString(0x2E6D7033), QStringLiteral(".mp3"));
        QCOMPARE(fourCharString(fourCharCode(QStringLiteral("aac "))), QStringLiteral("aac "));
        // A byte that is not ASCII becomes the replacement character, so the text keeps its four
        // positions.
        QCOMPARE(fourCharString(0x61FF6263), QStringLiteral("a\uFFFDbc"));
    }

    void playsDirectly_data()
    {
        QTest::addColumn<Codes>("formats");
        QTest::addColumn<bool>("expected");

        const auto code = [](const char *text) {
            return fourCharCode(QString::fromUtf8(text));
        };
        QTest::newRow("no formats") << Codes{} << true;
        QTest::newRow("AAC and AC-3") << Codes{code("aac "), code("ac-3")} << true;
        // One code that does not play directly is enough to turn the whole list down.
        QTest::newRow("FLAC in its MP4 spelling") << Codes{code("aac "), code("fLaC")} << false;
        QTest::newRow("case matters") << Codes{code("FLAC"), code("OPUS")} << true;
        // Both spellings of Opus are listed because codes are compared with their case.
        for (const char *text : {".mp3", "alac", "flac", "opus", "Opus"})
            QTest::addRow("%s", text) << Codes{code(text)} << false;
    }
    void playsDirectly()
    {
        QFETCH(Codes, formats);
        QFETCH(bool, expected);
        QCOMPARE(audioFormatsPlayDirectly(formats), expected);
    }
};

ZAVELO_TEST_GUILESS_MAIN(FourCharCodeTest)

} // namespace tst_trackselectionmodel_formats

#include "tst_trackselectionmodel_formats.moc"
