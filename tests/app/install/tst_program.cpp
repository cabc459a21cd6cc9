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
#include <QFileInfo>
#include <QHash>
#include <QImage>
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
const QString updaterFolder = QStringLiteral("/usr/lib/zavelo/plugins/updater");
const QString applicationId = QStringLiteral("dev.brellum.zavelo");
const QString entryPath = QStringLiteral("/usr/share/applications/dev.brellum.zavelo.desktop");
const QString metainfoPath = QStringLiteral("/usr/share/metainfo/dev.brellum.zavelo.metainfo.xml");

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

/// Whether the file carries the address sanitizer's runtime itself, as clang links it into a program.
bool carriesSanitizerRuntime(const QString &file)
{
    QProcess nm;
    nm.start(QStringLiteral("nm"), {QStringLiteral("--dynamic"), QStringLiteral("--defined-only"), file});
    if (!nm.waitForFinished(30'000) || nm.exitCode() != 0)
        return false;
    return nm.readAllStandardOutput().contains(" __asan_init\n");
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

/// The keys of a launcher entry's [Desktop Entry] group; empty when the file cannot be read.
QHash<QString, QString> entryKeys(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QHash<QString, QString> keys;
    bool inGroup = false;
    for (const auto &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.startsWith(u'['))
            inGroup = line == QLatin1String("[Desktop Entry]");
        else if (inGroup && line.contains(u'='))
            keys.insert(line.section(u'=', 0, 0).trimmed(), line.section(u'=', 1).trimmed());
    }
    return keys;
}

/// Runs a checker over a file; its output when it refused the file or could not run, empty when it accepted it.
QString refusal(const QString &program, const QStringList &arguments)
{
    QProcess checker;
    checker.setProcessChannelMode(QProcess::MergedChannels);
    checker.start(program, arguments);
    if (!checker.waitForFinished(60'000))
        return program + QStringLiteral(" did not run: ") + checker.errorString();
    const auto output = QString::fromLocal8Bit(checker.readAll());
    if (checker.exitStatus() != QProcess::NormalExit || checker.exitCode() != 0)
        return output.isEmpty() ? program + QStringLiteral(" failed") : output;
    return {};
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
    void desktopFilesAreWhereTheDesktopLooks_data();
    void desktopFilesAreWhereTheDesktopLooks();
    void entryStartsTheProgramWithItsIcon();
    void checkersAcceptTheDesktopFiles_data();
    void checkersAcceptTheDesktopFiles();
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
    const auto updaterLibraries =
        QDir(installed(updaterFolder)).entryList({QStringLiteral("*.so")}, QDir::Files, QDir::Name);
    for (const auto &library : updaterLibraries)
        QTest::newRow(qPrintable(QStringLiteral("the update plug-in's ") + library)) << updaterFolder + u'/' + library;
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
            const auto folder = library.name == QLatin1String("libzavelo_updater.so") ? updaterFolder : libraryFolder;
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
        QStringList{QStringLiteral("updater")});
    QCOMPARE(QDir(installed(updaterFolder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
             (QStringList{QStringLiteral("libZaveloUpdater.so"), QStringLiteral("libzavelo_updater.so")}));
    QCOMPARE(QDir(installed(libraryFolder)).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("plugins")});
    QCOMPARE(QDir(installed(prefix)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             (QStringList{QStringLiteral("bin"), QStringLiteral("lib"), QStringLiteral("share")}));
    QCOMPARE(QDir(installed(prefix + QStringLiteral("/lib"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("zavelo")});
}

void InstalledProgramTest::desktopFilesAreWhereTheDesktopLooks_data()
{
    QTest::addColumn<QString>("file");
    // The side of a picture in pixels; 0 for another file.
    QTest::addColumn<int>("side");
    QTest::newRow("launcher entry") << entryPath << 0;
    QTest::newRow("software centre listing") << metainfoPath << 0;
    QTest::newRow("scalable icon") << QStringLiteral("/usr/share/icons/hicolor/scalable/apps/%1.svg").arg(applicationId)
                                   << 0;
    for (const int side : {16, 22, 24, 32, 48, 64, 128, 256, 512})
        QTest::newRow(qPrintable(QStringLiteral("icon %1").arg(side)))
            << QStringLiteral("/usr/share/icons/hicolor/%1x%1/apps/%2.png").arg(side).arg(applicationId) << side;
    QTest::newRow("copyright") << QStringLiteral("/usr/share/doc/zavelo/copyright") << 0;
    QTest::newRow("changelog") << QStringLiteral("/usr/share/doc/zavelo/changelog.Debian.gz") << 0;
}

void InstalledProgramTest::desktopFilesAreWhereTheDesktopLooks()
{
    QFETCH(QString, file);
    QFETCH(int, side);
    const QFileInfo info(installed(file));
    QVERIFY2(info.isFile() && info.size() > 0, qPrintable(file));
    if (side == 0)
        return;
    const QImage icon(info.filePath());
    QCOMPARE(icon.size(), QSize(side, side));
    // The tile's centre is drawn, its corners left clear for the desktop's background.
    QCOMPARE(icon.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(icon.pixelColor(side / 2, side / 2).alpha(), 255);
}

void InstalledProgramTest::entryStartsTheProgramWithItsIcon()
{
    const auto keys = entryKeys(installed(entryPath));
    QVERIFY2(!keys.isEmpty(), qPrintable(entryPath));
    // The entry starts the program from the search path, where the package puts it.
    QCOMPARE(keys.value(QStringLiteral("Exec")), QStringLiteral("zavelo"));
    QVERIFY(QFileInfo(installed(prefix + QStringLiteral("/bin/zavelo"))).isExecutable());
    // The icon theme, the software centre and the window all know the program by the entry's own name.
    QCOMPARE(keys.value(QStringLiteral("Icon")), applicationId);
    QFile metainfo(installed(metainfoPath));
    QVERIFY(metainfo.open(QIODevice::ReadOnly));
    const auto listing = QString::fromUtf8(metainfo.readAll());
    QVERIFY2(listing.contains(QStringLiteral("<id>%1</id>").arg(applicationId)), qPrintable(listing));
    QVERIFY2(
        listing.contains(QStringLiteral("<launchable type=\"desktop-id\">%1.desktop</launchable>").arg(applicationId)),
        qPrintable(listing));
    QVERIFY2(listing.contains(QStringLiteral("<binary>zavelo</binary>")), qPrintable(listing));
}

void InstalledProgramTest::checkersAcceptTheDesktopFiles_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("desktop-file-validate")
        << QStringLiteral("desktop-file-validate") << QStringList{installed(entryPath)};
    // --no-net: the listing names no address to fetch, and the test reaches no network.
    const QStringList validate{QStringLiteral("validate"), QStringLiteral("--no-net"), installed(metainfoPath)};
    QTest::newRow("appstreamcli") << QStringLiteral("appstreamcli") << validate;
}

void InstalledProgramTest::checkersAcceptTheDesktopFiles()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    const auto refused = refusal(program, arguments);
    QVERIFY2(refused.isEmpty(), qPrintable(refused));
}

void InstalledProgramTest::programOpensOnTheWelcome()
{
    const auto program = installed(QStringLiteral("/usr/bin/zavelo"));
    QString output;
    const auto needed = neededLibraries(program, output);
    QVERIFY(needed);
    const bool sanitized = carriesSanitizerRuntime(program)
                           || std::any_of(needed->begin(), needed->end(), [](const Needed &library) {
                                  return library.name.startsWith(QLatin1String("libasan"));
                              });
    AppHarness app(program, sanitized);
    QVERIFY(app.clearToken());
    QVERIFY2(app.start(), qPrintable(app.errors()));
    QVERIFY2(app.waitForTitle(QStringLiteral("Zavelo")), qPrintable(app.windowTitle() + u'\n' + app.errors()));
    QVERIFY2(app.waitForStill(), qPrintable(app.errors()));
    app.screenshot(QStringLiteral("install_program"), QStringLiteral("welcome"));
    // A dock or task switcher on X11 matches the window to its launcher entry by the window's class.
    QCOMPARE(app.windowClass(), entryKeys(installed(entryPath)).value(QStringLiteral("StartupWMClass")));
    const auto mapped = mappedProjectLibraries(app.processId());
    QVERIFY(!mapped.isEmpty());
    for (const auto &path : mapped)
        QVERIFY2(path.startsWith(installed(libraryFolder + u'/')), qPrintable(path));
    // The loader took the update plug-in from beside the program.
    QVERIFY2(mapped.contains(installed(updaterFolder + QStringLiteral("/libZaveloUpdater.so"))),
             qPrintable(mapped.join(u'\n')));
    QVERIFY2(app.quit() == AppHarness::cleanExit, qPrintable(app.errors()));
    QVERIFY2(missingLines(app.errors()).isEmpty(), qPrintable(missingLines(app.errors()).join(u'\n')));
    QVERIFY2(!app.errors().contains(QLatin1String("did not load")), qPrintable(app.errors()));
}

ZAVELO_TEST_MAIN(InstalledProgramTest)

} // namespace tst_program

#include "tst_program.moc"
