// The words of the player's own buttons and headings are written in title case, as every other button of the
// program: each word starts with a capital letter but for the short joining words inside a title.

#include "screens/player/PlayerTexts.h"
#include "tests/support/TestMain.h"

#include <QMetaProperty>
#include <QRegularExpression>
#include <QTest>

namespace tst_playertexts
{

using namespace zavelo;

namespace
{

// Compared as whole words and with case, so "to" is excused but "today" is not.
const QStringList joiningWords{QStringLiteral("a"),
                               QStringLiteral("an"),
                               QStringLiteral("and"),
                               QStringLiteral("at"),
                               QStringLiteral("by"),
                               QStringLiteral("for"),
                               QStringLiteral("in"),
                               QStringLiteral("of"),
                               QStringLiteral("on"),
                               QStringLiteral("or"),
                               QStringLiteral("the"),
                               QStringLiteral("to")};

/// The words of `text` that break title case.
QStringList lowerCaseWords(const QString &text)
{
    QStringList wrong;
    // Skipping empty parts leaves no empty word in the list, which the call of front() below
    // relies on. An empty text gives no words at all.
    const QStringList words = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    for (int index = 0; index < words.size(); ++index) {
        const QString &word = words.at(index);
        // A word that starts with a digit or a sign has no upper case first character either, so
        // it is reported as well.
        if (word.front().isUpper())
            continue;
        // The first word gets no exemption: "the End" yields "the", while "Back to the start"
        // yields only "start".
        if (index > 0 && joiningWords.contains(word))
            continue;
        wrong.append(word);
    }
    return wrong;
}

} // namespace

// The fixed texts are found through the meta-object, so a property added to PlayerTexts is tested
// without a change here. The sentence about picture in picture is not in title case and is
// compared as a whole.
class PlayerTextsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyTextIsInTitleCase_data()
    {
        QTest::addColumn<QString>("text");
        PlayerTexts texts;
        const QMetaObject *meta = texts.metaObject();
        // Starting at propertyOffset() leaves out inherited properties such as QObject's
        // objectName, which is empty here and would fail the test.
        for (int index = meta->propertyOffset(); index < meta->propertyCount(); ++index) {
            const QMetaProperty property = meta->property(index);
            // The property name becomes the row name, so a failure points at the text. A value
            // that does not convert to a string reads as empty and fails too.
            QTest::newRow(property.name()) << property.read(&texts).toString();
        }
    }
    void everyTextIsInTitleCase()
    {
        QFETCH(QString, text);
        // Needed beside the next check, because an empty text has no wrong words and would pass
        // it.
        QVERIFY(!text.isEmpty());
        QCOMPARE(lowerCaseWords(text), QStringList());
    }

    void theMainWindowSaysWhatPlaysInPictureInPicture_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("said");
        QTest::newRow("a title") << QStringLiteral("Test Pattern")
                                 << QStringLiteral("\u201cTest Pattern\u201d is playing in Picture in Picture.");
        QTest::newRow("no title") << QString() << QStringLiteral("This video is playing in Picture in Picture.");
        // A title of nothing but spaces counts as no title; otherwise the sentence would show a
        // pair of quotes around a blank.
        QTest::newRow("only spaces") << QStringLiteral("  ")
                                     << QStringLiteral("This video is playing in Picture in Picture.");
    }
    void theMainWindowSaysWhatPlaysInPictureInPicture()
    {
        QFETCH(QString, title);
        QFETCH(QString, said);
        QCOMPARE(PlayerTexts::playingInPictureInPicture(title), said);
    }
};

ZAVELO_TEST_GUILESS_MAIN(PlayerTextsTest)

} // namespace tst_playertexts

#include "tst_playertexts.moc"
