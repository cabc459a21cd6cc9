#include "ui/views/rules/ProgressRules.h"

#include <cmath>

namespace zavelo::ui
{

double progressShare(double fraction)
{
    if (std::isnan(fraction) || fraction <= 0)
        return 0;
    return fraction > 1 ? 1 : fraction;
}

qint64 progressPercent(double fraction)
{
    return std::llround(progressShare(fraction) * 100);
}

QString progressValueText(double fraction)
{
    return QString::number(progressPercent(fraction)) + QStringLiteral(" percent");
}

double ProgressRules::share(double fraction) const
{
    return progressShare(fraction);
}

QString ProgressRules::valueText(double fraction) const
{
    return progressValueText(fraction);
}

} // namespace zavelo::ui
