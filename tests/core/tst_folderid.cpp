/*
 * Checks the text form of folder ids, which is dir, the library id and the folder path, separated
 * by bars. make escapes each path component and joins them with slashes, and parse reverses that.
 * The two are not treated alike: make has one exact spelling, while parse accepts other spellings
 * and drops components it can't decode. A wrong frame around the path, by contrast, rejects the
 * whole id.
 */
#include "core/FolderID.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_folderid
{

using namespace zavelo;

using Parsed = FolderID::Parsed;

class FolderIDTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void makeEncodesEachComponent_data()
    {
        QTest::addColumn<QString>("libraryID");
        QTest::addColumn<QStringList>("components");
        QTest::addColumn<QString>("id");
        QTest::newRow("blank encoded, components joined")
            << QStringLiteral("L1") << QStringList{QStringLiteral("Season 1"), QStringLiteral("Extras")}
            << QStringLiteral("dir|L1|Season%201/Extras");
        QTest::newRow("top folder") << QStringLiteral("L1") << QStringList{} << QStringLiteral("dir|L1|");
        // Slash and bar are the separators of the id itself, so inside a component they must be
        // escaped or parse would split in the wrong place.
        QTest::newRow("slash and bar inside a component")
            << QStringLiteral("L1") << QStringList{QStringLiteral("AC/DC|live")}
            << QStringLiteral("dir|L1|AC%2FDC%7Clive");
        QTest::newRow("letters, marks and numbers of any script stay")
            << QStringLiteral("L1") << QStringList{QStringLiteral("Ämélie٣ 東京 e\u0301")}
            << QStringLiteral("dir|L1|Ämélie٣%20東京%20e\u0301");
        // Each UTF-8 byte gets its own escape, so the three bytes of the euro sign become
        // %E2%82%AC. The percent sign is escaped too, as otherwise it would read as the start of
        // an escape.
        QTest::newRow("multi-byte symbols as upper-case UTF-8 escapes")
            << QStringLiteral("L1") << QStringList{QStringLiteral("a€b😀%")}
            << QStringLiteral("dir|L1|a%E2%82%ACb%F0%9F%98%80%25");
        QTest::newRow("library id used as it stands")
            << QStringLiteral("L 1") << QStringList{QStringLiteral("x")} << QStringLiteral("dir|L 1|x");
    }

    void makeEncodesEachComponent()
    {
        QFETCH(QString, libraryID);
        QFETCH(QStringList, components);
        QFETCH(QString, id);
        QCOMPARE(FolderID::make(libraryID, components), id);
        // The way back is checked only where it can be exact: a bar in the library id would end
        // that id early. The empty path has its own test below.
        if (!components.isEmpty() && !libraryID.contains(u'|'))
            QCOMPARE(FolderID::parse(id), (Parsed{libraryID, components}));
    }

    void rootIsTheEmptyPath()
    {
        QCOMPARE(FolderID::root(QStringLiteral("L1")), QStringLiteral("dir|L1|"));
        QCOMPARE(FolderID::parse(QStringLiteral("dir|L1|")), (Parsed{QStringLiteral("L1"), {}}));
    }

    void notAFolderID_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("no prefix") << QStringLiteral("L1|Season%201");
        QTest::newRow("prefix in another case") << QStringLiteral("DIR|L1|a");
        QTest::newRow("prefix alone") << QStringLiteral("dir|");
        QTest::newRow("empty library id") << QStringLiteral("dir||a");
        QTest::newRow("no second bar") << QStringLiteral("dir|L1");
    }

    void notAFolderID()
    {
        QFETCH(QString, id);
        // No value at all is expected here, which differs from a valid id whose path is empty.
        QCOMPARE(FolderID::parse(id), std::nullopt);
    }

    void parseKeepsWhatDecodes_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<Parsed>("parsed");
        QTest::newRow("empty pieces dropped")
            << QStringLiteral("dir|L1|/a//b/")
            << Parsed{QStringLiteral("L1"), {QStringLiteral("a"), QStringLiteral("b")}};
        // One bad escape costs its whole component but not its neighbours, so ok and more survive.
        QTest::newRow("bad escape left out")
            << QStringLiteral("dir|L1|ok/%zz/more")
            << Parsed{QStringLiteral("L1"), {QStringLiteral("ok"), QStringLiteral("more")}};
        QTest::newRow("escape cut short at the end left out")
            << QStringLiteral("dir|L1|a%2/b%") << Parsed{QStringLiteral("L1"), {}};
        // In turn: a byte UTF-8 never uses, a sequence cut short, a wrong continuation byte and an
        // encoded surrogate.
        QTest::newRow("invalid UTF-8 left out") << QStringLiteral("dir|L1|%FF/%C3/%C3%28/%ED%A0%80/ok")
                                                << Parsed{QStringLiteral("L1"), {QStringLiteral("ok")}};
        // A plus sign stays a plus; it is not read as a blank.
        QTest::newRow("lower-case escapes and plain text decode")
            << QStringLiteral("dir|L1|%c3%a9t%C3%A9+x") << Parsed{QStringLiteral("L1"), {QStringLiteral("été+x")}};
        QTest::newRow("byte-order mark kept as text")
            << QStringLiteral("dir|L1|%EF%BB%BFx") << Parsed{QStringLiteral("L1"), {QStringLiteral("\uFEFFx")}};
        // make yields dir|a|b|c. parse ends the library id at the first bar after the prefix, so
        // the rest, b|c, becomes a single component.
        QTest::newRow("library id with a bar comes back cut short")
            << FolderID::make(QStringLiteral("a|b"), {QStringLiteral("c")})
            << Parsed{QStringLiteral("a"), {QStringLiteral("b|c")}};
    }

    void parseKeepsWhatDecodes()
    {
        QFETCH(QString, id);
        QFETCH(Parsed, parsed);
        QCOMPARE(FolderID::parse(id), parsed);
    }
};

ZAVELO_TEST_GUILESS_MAIN(FolderIDTest)

} // namespace tst_folderid

#include "tst_folderid.moc"
