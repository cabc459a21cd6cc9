// The folders the privacy text names are the ones the stores write to, with the home folder written "~".

#include "downloads/DownloadIndex.h"
#include "platform/stores/PreferenceFile.h"
#include "screens/settings/ProgramFolders.h"
#include "tests/support/TestMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTest>

namespace tst_programfolders
{

using namespace zavelo;
using namespace Qt::StringLiterals;

namespace
{

// Sets an environment variable for one test, or removes it for an empty value, and puts the old value back.
class ScopedVariable
{
public:
    // The old state is read in the initializers, before the body changes the variable.
    ScopedVariable(const char *name, const QString &value)
        : m_name(name)
        , m_had(qEnvironmentVariableIsSet(name))
        , m_old(qgetenv(name))
    {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value.toLocal8Bit());
    }
    // A variable that was not set is removed again instead of being left behind empty, so later
    // tests find the environment as it was.
    ~ScopedVariable()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // The text is not copied, so it has to outlive the object, as the string literals used below
    // do.
    const char *m_name;
    // Kept beside the old value because qgetenv() returns an empty array both for a variable that
    // is not set and for one set to nothing.
    bool m_had;
    QByteArray m_old;
};

// Sets the application name for one scope and puts the old one back at its end, also when a
// failing QCOMPARE leaves the test early.
class ScopedApplicationName
{
public:
    explicit ScopedApplicationName(const QString &name)
        : m_old(QCoreApplication::applicationName())
    {
        QCoreApplication::setApplicationName(name);
    }
    ~ScopedApplicationName()
    {
        QCoreApplication::setApplicationName(m_old);
    }

private:
    QString m_old;
};

// Turns a path a store works with into the folder around it, which is the one ProgramFolders
// names.
QString parentOf(const QString &path)
{
    return QFileInfo(path).absolutePath();
}

} // namespace

class ProgramFoldersTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void homeIsWrittenAsATilde_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("shown");

        QTest::newRow("inside home") << u"/home/ann/.config/zavelo"_s << u"/home/ann"_s << u"~/.config/zavelo"_s;
        QTest::newRow("home itself") << u"/home/ann"_s << u"/home/ann"_s << u"~"_s;
        // The slash that ends the home folder must not swallow the one after the tilde.
        QTest::newRow("home written with a trailing slash")
            << u"/home/ann/.local/share/zavelo"_s << u"/home/ann/"_s << u"~/.local/share/zavelo"_s;
        // The match has to end at a path separator: as text "/home/anna" begins with "/home/ann",
        // but it does not lie inside it.
        QTest::newRow("a neighbour whose name begins like home")
            << u"/home/anna/.config/zavelo"_s << u"/home/ann"_s << u"/home/anna/.config/zavelo"_s;
        QTest::newRow("outside home") << u"/srv/settings/zavelo"_s << u"/home/ann"_s << u"/srv/settings/zavelo"_s;
        // With "/" as home nothing is shortened: "/zavelo" does not become "~/zavelo".
        QTest::newRow("root as home") << u"/zavelo"_s << u"/"_s << u"/zavelo"_s;
    }

    void homeIsWrittenAsATilde()
    {
        QFETCH(QString, path);
        QFETCH(QString, home);
        QFETCH(QString, shown);
        QCOMPARE(homeRelative(path, home), shown);
    }

    void theFoldersAreTheStoresOwn_data()
    {
        QTest::addColumn<QString>("configHome");
        QTest::addColumn<QString>("dataHome");
        QTest::addColumn<ProgramFolders>("folders");

        // The empty values make ScopedVariable remove both variables, so the defaults below the
        // home folder apply whatever the machine has set.
        QTest::newRow("the XDG defaults")
            << QString() << QString() << ProgramFolders{u"~/.config/zavelo"_s, u"~/.local/share/zavelo"_s};
        QTest::newRow("folders moved out of home")
            << u"/srv/ann/config"_s << u"/srv/ann/data"_s
            << ProgramFolders{u"/srv/ann/config/zavelo"_s, u"/srv/ann/data/zavelo"_s};
    }

    void theFoldersAreTheStoresOwn()
    {
        QFETCH(QString, configHome);
        QFETCH(QString, dataHome);
        QFETCH(ProgramFolders, folders);
        // The program's own name, which the data folder is named after.
        ScopedApplicationName name(u"zavelo"_s);
        // The application name and both variables have to be in place before current() is called.
        // The three objects put the old values back in reverse order when the slot ends.
        ScopedVariable config("XDG_CONFIG_HOME", configHome);
        ScopedVariable data("XDG_DATA_HOME", dataHome);

        const ProgramFolders current = ProgramFolders::current();
        QCOMPARE(current, folders);
        const QString home = QDir::homePath();
        // Compared with the stores' own paths and not just with the table, so that a store which
        // moves its files cannot leave the folder shown to the user behind.
        QCOMPARE(current.settings, homeRelative(parentOf(PreferenceFile::standardPath()), home));
        QCOMPARE(current.data, homeRelative(parentOf(DownloadIndex::defaultRoot()), home));
    }
};

ZAVELO_TEST_GUILESS_MAIN(ProgramFoldersTest)

} // namespace tst_programfolders

#include "tst_programfolders.moc"
