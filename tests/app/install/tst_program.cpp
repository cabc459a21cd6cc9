// The program as `cmake --install` lays it out under a fresh root, as a package unpacks it: the program holds the
// project's code and loads none of the project's libraries, the update plug-in finds its own library beside it
// (not in the build tree, which holds one too), the root holds what the program loads and nothing else, and the
// program started from there loads its update plug-in and opens on the welcome.
//
// With ZAVELO_INSTALLED_ROOT set, the same checks read that root instead, as `dpkg-deb -x` unpacked the package into
// it.

#include "tests/e2e/support/AppHarness.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

namespace tst_program
{

using namespace zavelo;

namespace
{

const QString prefix = QStringLiteral("/usr");
const QString libraryFolder = QStringLiteral("/usr/lib/zavelo");
const QString bundleFolder = QStringLiteral("/usr/lib/zavelo/plugins/ZaveloUpdater.bundle");

/// One shared library that a file needs, as the dynamic loader resolves it: where from, or empty when not found.
struct Needed {
    QString name;
    QString path;
};

/// What `ldd` says the file needs, run with nothing in the environment that would steer the loader.
std::optional<QList<Needed>> neededLibraries(const QString &file, QString &output)
{
    QProcess ldd;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("LD_LIBRARY_PATH"));
    environment.remove(QStringLiteral("LD_PRELOAD"));
    ldd.setProcessEnvironment(environment);
    ldd.start(QStringLiteral("ldd"), {file});
    if (!ldd.waitForFinished(30'000) || ldd.exitCode() != 0)
        return std::nullopt;
    output = QString::fromLocal8Bit(ldd.readAllStandardOutput());
    // "\tlibzavelo_core.so => /root/usr/lib/zavelo/libzavelo_core.so (0x00007f...)" or "... => not found"
    static const QRegularExpression line(QStringLiteral(R"(^\s*(\S+) => (.*?)(?: \(0x[0-9a-f]+\))?$)"));
    QList<Needed> needed;
    for (const auto &text : output.split(u'\n', Qt::SkipEmptyParts)) {
        const auto match = line.match(text);
        if (match.hasMatch())
            needed.append(
                {match.captured(1), match.captured(2) == QLatin1String("not found") ? QString() : match.captured(2)});
    }
    return needed;
}

/// The project's libraries among them.
QSet<QString> projectLibraries(const QList<Needed> &needed)
{
    QSet<QString> names;
    for (const auto &library : needed) {
        if (library.name.startsWith(QLatin1String("libzavelo_")))
            names.insert(library.name);
    }
    return names;
}

/// The lines of the program's error output that say something it looked for is not there.
QStringList missingLines(const QString &errors)
{
    QStringList lines;
    for (const auto &line : errors.split(u'\n')) {
        if (line.contains(QLatin1String("not found"), Qt::CaseInsensitive)
            || line.contains(QLatin1String("not installed"), Qt::CaseInsensitive))
            lines.append(line);
    }
    return lines;
}

/// Where the running process mapped the project's libraries (and its update plug-in) from.
QStringList mappedProjectLibraries(qint64 processId)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(processId));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QSet<QString> paths;
    for (const auto &line : QString::fromLocal8Bit(maps.readAll()).split(u'\n')) {
        const auto path = line.mid(line.indexOf(u'/'));
        const auto name = path.section(u'/', -1);
        if (line.contains(u'/')
            && (name.startsWith(QLatin1String("libzavelo_")) || name == QLatin1String("libZaveloUpdater.so")))
            paths.insert(path);
    }
    return paths.values();
}

} // namespace

class InstalledProgramTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void filesFindTheLibrariesInsideTheRoot_data();
    void filesFindTheLibrariesInsideTheRoot();
    void rootHoldsWhatTheProgramLoads();
    void programOpensOnTheWelcome();

private:
    QString installed(const QString &path) const
    {
        return m_rootPath + path;
    }

    QTemporaryDir m_root;
    QString m_rootPath;
};

void InstalledProgramTest::initTestCase()
{
    m_rootPath = qEnvironmentVariable("ZAVELO_INSTALLED_ROOT");
    if (!m_rootPath.isEmpty())
        return;
    QVERIFY(m_root.isValid());
    m_rootPath = m_root.path();
    QProcess install;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DESTDIR"), m_root.path());
    install.setProcessEnvironment(environment);
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(ZAVELO_CMAKE),
                  {QStringLiteral("--install"), QStringLiteral(ZAVELO_BUILD_DIR), QStringLiteral("--prefix"), prefix});
    QVERIFY(install.waitForFinished(120'000));
    QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0, install.readAll().constData());
}

void InstalledProgramTest::filesFindTheLibrariesInsideTheRoot_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("bin/zavelo") << QStringLiteral("/usr/bin/zavelo");
    const auto libraries = QDir(installed(libraryFolder)).entryList({QStringLiteral("*.so")}, QDir::Files, QDir::Name);
    for (const auto &library : libraries)
        QTest::newRow(qPrintable(QStringLiteral("lib/zavelo/") + library)) << libraryFolder + u'/' + library;
    const auto bundle = QDir(installed(bundleFolder)).entryList({QStringLiteral("*.so")}, QDir::Files, QDir::Name);
    for (const auto &library : bundle)
        QTest::newRow(qPrintable(QStringLiteral("the update plug-in's ") + library)) << bundleFolder + u'/' + library;
}

void InstalledProgramTest::filesFindTheLibrariesInsideTheRoot()
{
    QFETCH(QString, file);
    QString output;
    const auto needed = neededLibraries(installed(file), output);
    QVERIFY2(needed, qPrintable(file));
    for (const auto &library : *needed) {
        QVERIFY2(!library.path.isEmpty(), qPrintable(library.name + QStringLiteral(" not found:\n") + output));
        // The program's libraries from their folder; the update plug-in's own library from beside the plug-in.
        if (library.name.startsWith(QLatin1String("libzavelo_"))) {
            const auto folder = library.name == QLatin1String("libzavelo_updater.so") ? bundleFolder : libraryFolder;
            QVERIFY2(QDir::cleanPath(library.path) == installed(folder + u'/' + library.name), qPrintable(output));
        }
    }
}

void InstalledProgramTest::rootHoldsWhatTheProgramLoads()
{
    QString output;
    const auto needed = neededLibraries(installed(QStringLiteral("/usr/bin/zavelo")), output);
    QVERIFY(needed);
    // Exactly the project's libraries the program loads, directly or through another: none, as it holds their code.
    const auto libraries = QDir(installed(libraryFolder)).entryList(QDir::Files, QDir::Name);
    const QSet<QString> installedLibraries(libraries.begin(), libraries.end());
    QCOMPARE(installedLibraries, projectLibraries(*needed));
    // Beside them, only the program and the plug-ins folder with the update plug-in, which brings its own library.
    QCOMPARE(QDir(installed(QStringLiteral("/usr/bin"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("zavelo")});
    QCOMPARE(
        QDir(installed(libraryFolder + QStringLiteral("/plugins"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
        QStringList{QStringLiteral("ZaveloUpdater.bundle")});
    QCOMPARE(QDir(installed(bundleFolder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
             (QStringList{QStringLiteral("libZaveloUpdater.so"), QStringLiteral("libzavelo_updater.so")}));
    QCOMPARE(QDir(installed(libraryFolder)).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("plugins")});
    QCOMPARE(QDir(installed(prefix)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             (QStringList{QStringLiteral("bin"), QStringLiteral("lib")}));
    QCOMPARE(QDir(installed(prefix + QStringLiteral("/lib"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("zavelo")});
}

void InstalledProgramTest::programOpensOnTheWelcome()
{
    const auto program = installed(QStringLiteral("/usr/bin/zavelo"));
    QString output;
    const auto needed = neededLibraries(program, output);
    QVERIFY(needed);
    const bool sanitized = std::any_of(needed->begin(), needed->end(), [](const Needed &library) {
        return library.name.startsWith(QLatin1String("libasan"));
    });
    AppHarness app(program, sanitized);
    QVERIFY(app.clearToken());
    QVERIFY2(app.start(), qPrintable(app.errors()));
    QVERIFY2(app.waitForTitle(QStringLiteral("Zavelo")), qPrintable(app.windowTitle() + u'\n' + app.errors()));
    QVERIFY2(app.waitForStill(), qPrintable(app.errors()));
    app.screenshot(QStringLiteral("install_program"), QStringLiteral("welcome"));
    const auto mapped = mappedProjectLibraries(app.processId());
    QVERIFY(!mapped.isEmpty());
    for (const auto &path : mapped)
        QVERIFY2(path.startsWith(installed(libraryFolder + u'/')), qPrintable(path));
    // The loader took the update plug-in from beside the program.
    QVERIFY2(mapped.contains(installed(bundleFolder + QStringLiteral("/libZaveloUpdater.so"))),
             qPrintable(mapped.join(u'\n')));
    QVERIFY2(app.quit() == AppHarness::cleanExit, qPrintable(app.errors()));
    QVERIFY2(missingLines(app.errors()).isEmpty(), qPrintable(missingLines(app.errors()).join(u'\n')));
    QVERIFY2(!app.errors().contains(QLatin1String("did not load")), qPrintable(app.errors()));
}

ZAVELO_TEST_MAIN(InstalledProgramTest)

} // namespace tst_program

#include "tst_program.moc"
