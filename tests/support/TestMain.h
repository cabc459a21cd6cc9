#pragma once

// The tests of a folder are one program, compiled a few sources at a time so that they share the parsing of Qt and
// of the project's headers. Each test source registers its test object here in place of QtTest's own main, and
// the program runs the one test that its first argument names: every test still runs in a process of its own.
// Since several test sources meet in one compiler run, each keeps its names in a namespace named after its file.

#include <QObject>

#include <memory>

namespace zavelo::test
{

enum class Application { core, gui };

struct Registration {
    using Make = std::unique_ptr<QObject> (*)();
    /// Runs once the application object exists and before the test object is made.
    using SetUp = void (*)();

    /// The path of the test's source: its name is the file's name without "tst_" and ".cpp".
    const char *source;
    Application application;
    Make make;
    SetUp setUp;
};

bool registerTest(const Registration &registration);

} // namespace zavelo::test

#define ZAVELO_TEST_REGISTER(TestObject, application, setUp)                                                           \
    namespace                                                                                                          \
    {                                                                                                                  \
    [[maybe_unused]] const bool registered##TestObject =                                                               \
        zavelo::test::registerTest({__FILE__,                                                                          \
                                    application,                                                                       \
                                    [] {                                                                               \
                                        return std::unique_ptr<QObject>(new TestObject);                               \
                                    },                                                                                 \
                                    setUp});                                                                           \
    }

/// In place of QTEST_MAIN: the test runs in a QGuiApplication.
#define ZAVELO_TEST_MAIN(TestObject) ZAVELO_TEST_REGISTER(TestObject, zavelo::test::Application::gui, nullptr)
/// In place of QTEST_GUILESS_MAIN: the test runs in a QCoreApplication.
#define ZAVELO_TEST_GUILESS_MAIN(TestObject) ZAVELO_TEST_REGISTER(TestObject, zavelo::test::Application::core, nullptr)
