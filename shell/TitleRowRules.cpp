/*
 * Answers the pages' geometry questions through static calls that keep no state, with QVariant
 * standing in for values that may not be measured yet.
 */
#include "shell/TitleRowRules.h"

#include "ui/behaviours/ScrollEdge.h"

#include <optional>

namespace zavelo::shell
{

namespace
{

// None for a value that is undefined, null or not convertible to a number; 0 still counts as
// measured.
std::optional<double> measured(const QVariant &value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    return value.isValid() && !value.isNull() && ok ? std::optional(number) : std::nullopt;
}

} // namespace

bool TitleRowRules::scrolledUnder(double contentY, double topMargin)
{
    return ui::ScrollEdge::scrolledUnder(contentY, 0, topMargin);
}

QVariant TitleRowRules::homeContentTop(const QVariant &scrollTop, const QVariant &titleHeight)
{
    const auto top = measured(scrollTop);
    const auto height = measured(titleHeight);
    if (!top || !height || *height <= 0)
        return {};
    // A scroll top of 12 and a title height of 40 give 52.
    return *top + *height;
}

} // namespace zavelo::shell
