#include "shell/TitleRowRules.h"

#include "shell/TitleRowChrome.h"

namespace zavelo::shell
{

namespace
{

std::optional<double> measured(const QVariant &value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    return value.isValid() && !value.isNull() && ok ? std::optional(number) : std::nullopt;
}

} // namespace

bool TitleRowRules::scrolledUnder(double contentY, double topMargin)
{
    return scrolledUnderTitleRow(contentY, topMargin);
}

QVariant TitleRowRules::homeContentTop(const QVariant &scrollTop, const QVariant &titleHeight)
{
    const auto top = HomeTopChrome{measured(scrollTop), measured(titleHeight)}.contentTop();
    return top ? QVariant(*top) : QVariant();
}

} // namespace zavelo::shell
