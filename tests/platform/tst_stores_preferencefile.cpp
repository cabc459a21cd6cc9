#include "platform/stores/PreferenceFile.h"
#include "tests/platform/support/PreferenceValueText.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace tst_stores_preferencefile
{

using namespace zavelo;

class PreferenceFileTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString suitePath() const
    {
        return m_dir.filePath(QStringLiteral("suite.json"));
    }

    void writeFile(const QByteArray &bytes) const
    {
        QFile file(suitePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QStringList asideFiles() const
    {
        return QDir(m_dir.path()).entryList({QStringLiteral("suite.corrupt-*.json")}, QDir::Files);
    }

private Q_SLOTS:
    void init()
    {
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
    }

    void everyTypeSurvivesARestart_data()
    {
        QTest::addColumn<PreferenceValue>("value");
        QTest::newRow("false stays a Boolean") << PreferenceValue(false);
        QTest::newRow("true stays a Boolean") << PreferenceValue(true);
        QTest::newRow("number") << PreferenceValue(2.5);
        QTest::newRow("text that reads like a Boolean stays text") << PreferenceValue(QStringLiteral("false"));
        QTest::newRow("empty text") << PreferenceValue(QString());
        QTest::newRow("list of one text stays a list") << PreferenceValue(QStringList{QStringLiteral("a")});
        QTest::newRow("empty list stays a list") << PreferenceValue(QStringList{});
        QTest::newRow("data that is no text") << PreferenceValue(QByteArray("\xff\x00{", 3));
        QTest::newRow("empty data") << PreferenceValue(QByteArray());
    }

    void everyTypeSurvivesARestart()
    {
        QFETCH(PreferenceValue, value);
        const auto key = QStringLiteral("some.key");
        {
            PreferenceFile defaults(suitePath());
            defaults.set(key, value);
            QCOMPARE(defaults.object(key), value);
        }
        const PreferenceFile reloaded(suitePath());
        QCOMPARE(reloaded.object(key), value);
    }

    void typedReadersGiveOnlyTheirType()
    {
        PreferenceFile defaults(suitePath());
        defaults.set(QStringLiteral("flag"), true);
        defaults.set(QStringLiteral("one"), 1.0);
        defaults.set(QStringLiteral("text"), QStringLiteral("true"));
        defaults.set(QStringLiteral("list"), QStringList{QStringLiteral("x")});
        defaults.set(QStringLiteral("data"), QByteArray("x"));

        QCOMPARE(defaults.boolean(QStringLiteral("flag")), true);
        QCOMPARE(defaults.boolean(QStringLiteral("one")), std::nullopt);
        QCOMPARE(defaults.boolean(QStringLiteral("text")), std::nullopt);
        QCOMPARE(defaults.string(QStringLiteral("list")), std::nullopt);
        QCOMPARE(defaults.string(QStringLiteral("data")), std::nullopt);
        QCOMPARE(defaults.stringList(QStringLiteral("text")), std::nullopt);
        QCOMPARE(defaults.data(QStringLiteral("text")), std::nullopt);
        QCOMPARE(defaults.string(QStringLiteral("missing")), std::nullopt);
    }

    void fileKeepsTheJsonTypes()
    {
        {
            PreferenceFile defaults(suitePath());
            defaults.set(QStringLiteral("flag"), false);
            defaults.set(QStringLiteral("list"), QStringList{QStringLiteral("a")});
            defaults.set(QStringLiteral("data"), QByteArray("hi"));
        }
        QFile file(suitePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const auto root = QJsonDocument::fromJson(file.readAll()).object();
        QVERIFY(root.value(QStringLiteral("flag")).isBool());
        QVERIFY(root.value(QStringLiteral("list")).isArray());
        QCOMPARE(root.value(QStringLiteral("data")).toObject().value(QStringLiteral("data")).toString(),
                 QStringLiteral("aGk="));
    }

    void removedKeyStaysRemoved()
    {
        {
            PreferenceFile defaults(suitePath());
            defaults.set(QStringLiteral("a"), true);
            defaults.set(QStringLiteral("b"), true);
            defaults.remove(QStringLiteral("a"));
        }
        const PreferenceFile reloaded(suitePath());
        QCOMPARE(reloaded.object(QStringLiteral("a")), std::nullopt);
        QCOMPARE(reloaded.boolean(QStringLiteral("b")), true);
    }

    void nonFiniteNumberIsNotKept()
    {
        {
            PreferenceFile defaults(suitePath());
            defaults.set(QStringLiteral("good"), true);
            defaults.set(QStringLiteral("bad"), std::numeric_limits<double>::quiet_NaN());
            QCOMPARE(defaults.object(QStringLiteral("bad")), std::nullopt);
        }
        const PreferenceFile reloaded(suitePath());
        QCOMPARE(reloaded.boolean(QStringLiteral("good")), true);
        QVERIFY(asideFiles().isEmpty());
    }

    void corruptFileIsMovedAsideAndReadsEmpty_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("not JSON") << QByteArray("{\"flag\": tru");
        QTest::newRow("not an object") << QByteArray("[true]");
        QTest::newRow("a value of no stored form") << QByteArray("{\"flag\": true, \"x\": null}");
        QTest::newRow("a list holding a number") << QByteArray("{\"x\": [\"a\", 1]}");
        QTest::newRow("data that is not base64") << QByteArray("{\"x\": {\"data\": \"***\"}}");
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("binary junk") << QByteArray("\x00\xff\xfe", 3);
    }

    void corruptFileIsMovedAsideAndReadsEmpty()
    {
        QFETCH(QByteArray, contents);
        writeFile(contents);
        {
            PreferenceFile defaults(suitePath());
            QCOMPARE(defaults.object(QStringLiteral("flag")), std::nullopt);
            defaults.set(QStringLiteral("after"), true);
        }
        const auto aside = asideFiles();
        QCOMPARE(aside.size(), 1);
        QFile kept(m_dir.filePath(aside.first()));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), contents);

        const PreferenceFile reloaded(suitePath());
        QCOMPARE(reloaded.boolean(QStringLiteral("after")), true);
        QCOMPARE(reloaded.object(QStringLiteral("flag")), std::nullopt);
    }

    void unreadableFileIsLeftAlone()
    {
        // A folder where the file should be cannot be read as a file: the database works in memory and leaves
        // the path untouched.
        QVERIFY(QDir().mkpath(suitePath()));
        PreferenceFile defaults(suitePath());
        defaults.set(QStringLiteral("flag"), true);
        QCOMPARE(defaults.boolean(QStringLiteral("flag")), true);
        QVERIFY(QFileInfo(suitePath()).isDir());
        QVERIFY(asideFiles().isEmpty());
    }

    void missingFolderIsCreatedByTheFirstChange()
    {
        const auto path = m_dir.filePath(QStringLiteral("nested/deeper/suite.json"));
        {
            PreferenceFile defaults(path);
            QVERIFY(!QFile::exists(path));
            defaults.set(QStringLiteral("flag"), true);
        }
        QCOMPARE(PreferenceFile(path).boolean(QStringLiteral("flag")), true);
    }
};

ZAVELO_TEST_GUILESS_MAIN(PreferenceFileTest)

} // namespace tst_stores_preferencefile

#include "tst_stores_preferencefile.moc"
