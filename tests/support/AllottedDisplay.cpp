#include "tests/support/AllottedDisplay.h"

#include <algorithm>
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
    std::string_view text = allotment;
    const auto end = text.find(',');
    const auto id = text.substr(0, end);
    const auto number = id.substr(std::min(idKey.size(), id.size()));
    if (!id.starts_with(idKey) || number.empty() || number.find_first_not_of("0123456789") != std::string_view::npos) {
        std::fprintf(stderr, "Not a display allotment: %s\n", allotment);
        return false;
    }
    const auto display = ":" + std::string(number);
    return setenv("DISPLAY", display.c_str(), 1) == 0;
}

} // namespace zavelo::test
