/*
 * Turns the allotment that ctest leaves in the environment into a DISPLAY value, and refuses one
 * it cannot read with a message on stderr.
 */
#include "tests/support/AllottedDisplay.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace zavelo::test
{

bool useAllottedDisplay()
{
    const char *allotment = std::getenv("CTEST_RESOURCE_GROUP_0_DISPLAYS");
    if (!allotment)
        return true;
    constexpr std::string_view idKey = "id:";
    const std::string_view text = allotment;
    // From "id:7,slots:1" this takes "id:7", then "7", and DISPLAY becomes ":7". Without the "id:"
    // prefix the number stays empty and is refused.
    const auto id = text.substr(0, text.find(','));
    const auto number = id.starts_with(idKey) ? id.substr(idKey.size()) : std::string_view();
    if (number.empty() || number.find_first_not_of("0123456789") != std::string_view::npos) {
        std::fprintf(stderr, "Not a display allotment: %s\n", allotment);
        return false;
    }
    const auto display = ":" + std::string(number);
    return setenv("DISPLAY", display.c_str(), 1) == 0;
}

} // namespace zavelo::test
