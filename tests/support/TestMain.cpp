#include "tests/support/TestMain.h"

#include "tests/support/AllottedDisplay.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTest>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace zavelo::test
{
namespace
{

// Filled by the test sources' static initialisers, before main.
std::map<std::string, Registration> &registrations()
{
    static std::map<std::string, Registration> all;
    return all;
}

std::string testName(const char *source)
{
    auto name = QFileInfo(QString::fromUtf8(source)).completeBaseName().toStdString();
    constexpr std::string_view prefix = "tst_";
    if (name.starts_with(prefix))
        name.erase(0, prefix.size());
    return name;
}

int runTest(const Registration &registration, int &argc, char **argv)
{
    std::unique_ptr<QCoreApplication> app;
    if (registration.application == Application::gui)
        app = std::make_unique<QGuiApplication>(argc, argv);
    else
        app = std::make_unique<QCoreApplication>(argc, argv);
    app->setAttribute(Qt::AA_Use96Dpi, true);
    if (registration.setUp)
        registration.setUp();
    const auto test = registration.make();
    return QTest::qExec(test.get(), argc, argv);
}

} // namespace

bool registerTest(const Registration &registration)
{
    const auto [_, added] = registrations().emplace(testName(registration.source), registration);
    if (!added)
        std::fprintf(stderr, "Two tests are named after %s\n", registration.source);
    return added;
}

} // namespace zavelo::test

// The sanitizers read these before main, once for the whole program.
extern "C" const char *__asan_default_options()
{
    return "suppressions=" ZAVELO_SANITIZERS_DIR "/xkbcommon.asan.supp";
}

// Mesa's software driver leaks a little per context and is unloaded with the display, so its leaks cannot be told
// apart by name: the tests that draw with it keep it loaded, and it is named here.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:swrast_dri.so\n";
}

int main(int argc, char **argv)
{
    using namespace zavelo::test;
    const auto &all = registrations();
    const auto found = argc > 1 ? all.find(argv[1]) : all.end();
    if (found == all.end()) {
        std::fprintf(stderr, "Usage: %s <test> [QtTest options]\nTests:\n", argv[0]);
        for (const auto &[name, _] : all)
            std::fprintf(stderr, "  %s\n", name.c_str());
        return 2;
    }
    if (!useAllottedDisplay())
        return 2;
    // QtTest reads its options from the rest, with the program's name first.
    std::vector<char *> arguments{argv[0]};
    arguments.insert(arguments.end(), argv + 2, argv + argc);
    arguments.push_back(nullptr);
    int count = argc - 1;
    return runTest(found->second, count, arguments.data());
}
