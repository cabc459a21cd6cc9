/*
 * Works out from measured offsets whether content reaches under the title row and where the home
 * page's content starts.
 */
#include "shell/TitleRowChrome.h"

namespace zavelo
{

bool scrolledUnderTitleRow(double contentOffset, double topInset)
{
    return contentOffset + topInset > 0.5;
}

std::optional<double> HomeTopChrome::contentTop() const
{
    if (!scrollTop || !titleHeight || *titleHeight <= 0)
        return std::nullopt;
    return *scrollTop + *titleHeight;
}

} // namespace zavelo
