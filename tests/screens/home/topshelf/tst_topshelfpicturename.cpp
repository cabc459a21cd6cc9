/*
 * Pins the file names that TopShelfPictureName makes and the check such names must pass. A name
 * joins the cleaned item id, the artwork kind and the cleaned tag with hyphens and ends in .jpg.
 * The tests of make() also hand a made name to isValid(), so the two must follow the same rules.
 * Without a usable tag, two calls with the same input give different names.
 */
#include "screens/home/topshelf/TopShelfPictureName.h"
#include "tests/support/TestMain.h"

#include <QRegularExpression>
#include <QTest>

namespace tst_topshelfpicturename
{

using namespace zavelo;

class TopShelfPictureNameTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void making_data()
    {
        QTest::addColumn<QString>("itemID");
        QTest::addColumn<ArtworkKind>("kind");
        QTest::addColumn<std::optional<QString>>("tag");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << QStringLiteral("abc-1") << ArtworkKind::thumb << std::optional(QStringLiteral("t9"))
                               << QStringLiteral("abc-1-thumb-t9.jpg");
        // Dots, slashes and underscores go, so a.b/c_d becomes abcd and t/../1 becomes t1, while
        // the hyphen in abc-1 above stays.
        QTest::newRow("punctuation is dropped from both parts")
            << QStringLiteral("a.b/c_d") << ArtworkKind::primary << std::optional(QStringLiteral("t/../1"))
            << QStringLiteral("abcd-primary-t1.jpg");
        // An id with nothing left after cleaning is replaced by x, so the name does not begin with
        // a hyphen.
        QTest::newRow("an id of punctuation only gives x")
            << QStringLiteral("../_!") << ArtworkKind::backdrop << std::optional(QStringLiteral("t"))
            << QStringLiteral("x-backdrop-t.jpg");
        const QString longID(100, u'i');
        // The id is cut at 64 even when there is room: 100 characters plus the 11 of -logo-t.jpg
        // would make 111, below the limit of 128.
        QTest::newRow("a 100-character id keeps 64")
            << longID << ArtworkKind::logo << std::optional(QStringLiteral("t"))
            << QString(64, u'i') + QStringLiteral("-logo-t.jpg");
        // 64 + "-primary-" leaves 51 characters for the tag.
        QTest::newRow("a long tag is cut to fit 128")
            << longID << ArtworkKind::primary << std::optional(QString(200, u'f'))
            << QString(64, u'i') + QStringLiteral("-primary-") + QString(51, u'f') + QStringLiteral(".jpg");
    }
    void making()
    {
        QFETCH(QString, itemID);
        QFETCH(ArtworkKind, kind);
        QFETCH(std::optional<QString>, tag);
        QFETCH(QString, expected);
        const QString name = TopShelfPictureName::make(itemID, kind, tag);
        QCOMPARE(name, expected);
        // The row with the long tag reaches the limit exactly: 64 for the id, 9 for the kind and
        // its hyphens, 51 for the tag and 4 for the suffix.
        QVERIFY(name.size() <= 128);
        QVERIFY(TopShelfPictureName::isValid(name));
    }

    void untaggedNamesAreNewEachTime_data()
    {
        QTest::addColumn<std::optional<QString>>("tag");
        QTest::newRow("no tag") << std::optional<QString>();
        // Cleaning leaves nothing of this tag, so it counts as no tag at all.
        QTest::newRow("a tag of punctuation") << std::optional(QStringLiteral("//"));
    }
    void untaggedNamesAreNewEachTime()
    {
        QFETCH(std::optional<QString>, tag);
        const QString first = TopShelfPictureName::make(QStringLiteral("m"), ArtworkKind::primary, tag);
        const QString second = TopShelfPictureName::make(QStringLiteral("m"), ArtworkKind::primary, tag);
        QVERIFY(first != second);
        // A u and 32 hex digits stand where the tag would be, and they differ between calls.
        const QRegularExpression form(QStringLiteral("^m-primary-u[0-9a-f]{32}\\.jpg$"));
        QVERIFY2(form.match(first).hasMatch(), qPrintable(first));
        QVERIFY(TopShelfPictureName::isValid(first));
    }

    void validity_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("valid");
        // 124 letters and the 4 of the suffix make 128, the longest name allowed; the next row is
        // one over.
        QTest::newRow("128 bytes") << QString(124, u'a') + QStringLiteral(".jpg") << true;
        QTest::newRow("129 bytes") << QString(125, u'a') + QStringLiteral(".jpg") << false;
        // At least one character has to come before the suffix.
        QTest::newRow("the suffix alone") << QStringLiteral(".jpg") << false;
        QTest::newRow("another suffix") << QStringLiteral("a.png") << false;
        QTest::newRow("upper-case suffix") << QStringLiteral("a.JPG") << false;
        QTest::newRow("a space") << QStringLiteral("a b.jpg") << false;
        QTest::newRow("a slash") << QStringLiteral("a/b.jpg") << false;
        // Without its suffix this name is a single dot, and a dot is not allowed there.
        QTest::newRow("two dots") << QStringLiteral("..jpg") << false;
        // A letter to QChar::isLetter(), so the check has to go by ASCII ranges instead.
        QTest::newRow("a letter beyond ASCII") << QStringLiteral("\u00e9.jpg") << false;
    }
    void validity()
    {
        QFETCH(QString, name);
        QFETCH(bool, valid);
        QCOMPARE(TopShelfPictureName::isValid(name), valid);
    }
};

ZAVELO_TEST_GUILESS_MAIN(TopShelfPictureNameTest)

} // namespace tst_topshelfpicturename

#include "tst_topshelfpicturename.moc"
