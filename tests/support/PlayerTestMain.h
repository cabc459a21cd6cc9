#pragma once

// The test programs that make mpv players: QtTest's own main, with the process set up for mpv once, right after
// the application object and before any test starts a thread.

#include "playback/MpvPlayer.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTest>

#define ZAVELO_PLAYER_TEST_MAIN_WITH(Application, TestObject)                                                          \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        Application app(argc, argv);                                                                                   \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                       \
        zavelo::MpvPlayer::setUpProcess();                                                                             \
        TestObject test;                                                                                               \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }

/// In place of QTEST_GUILESS_MAIN.
#define ZAVELO_PLAYER_TEST_GUILESS_MAIN(TestObject) ZAVELO_PLAYER_TEST_MAIN_WITH(QCoreApplication, TestObject)
/// In place of QTEST_MAIN, for tests that open windows.
#define ZAVELO_PLAYER_TEST_MAIN(TestObject) ZAVELO_PLAYER_TEST_MAIN_WITH(QGuiApplication, TestObject)
