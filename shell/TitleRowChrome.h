#pragma once

#include <optional>

namespace zavelo
{

/// Content lies under the title row once more than half a point of it has moved up past the top inset.
bool scrolledUnderTitleRow(double contentOffset, double topInset);

/// The measured top of the home page: where its content starts below the scroll top and the title.
struct HomeTopChrome {
    std::optional<double> scrollTop;
    std::optional<double> titleHeight;

    /// None until both are measured and the title has a height.
    std::optional<double> contentTop() const;

    friend bool operator==(const HomeTopChrome &, const HomeTopChrome &) = default;
};

} // namespace zavelo
