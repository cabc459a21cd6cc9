#pragma once

namespace zavelo::test
{

/// Window tests run side by side, each on a virtual display of its own: keyboard focus follows the active window,
/// and a window of another test on the same display would take it away. ctest hands each window test one of the
/// displays that the test command started, as "id:<number>,slots:1" in CTEST_RESOURCE_GROUP_0_DISPLAYS; this
/// points DISPLAY at it, before the application connects. Without an allotment DISPLAY stays as it was.
/// Returns false when the allotment is not a display number.
bool useAllottedDisplay();

} // namespace zavelo::test
