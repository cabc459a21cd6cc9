#pragma once

// The tests that make mpv players: the process is set up for mpv once, right after the application object and
// before any test starts a thread.

#include "playback/MpvPlayer.h"
#include "tests/support/TestMain.h"

/// In place of ZAVELO_TEST_GUILESS_MAIN.
#define ZAVELO_PLAYER_TEST_GUILESS_MAIN(TestObject)                                                                    \
    ZAVELO_TEST_REGISTER(TestObject, zavelo::test::Application::core, &zavelo::MpvPlayer::setUpProcess)
/// In place of ZAVELO_TEST_MAIN, for tests that open windows.
#define ZAVELO_PLAYER_TEST_MAIN(TestObject)                                                                            \
    ZAVELO_TEST_REGISTER(TestObject, zavelo::test::Application::gui, &zavelo::MpvPlayer::setUpProcess)
