/*
 * Clamps a progress fraction in share, which valueText reuses, so bar and spoken value agree: 1.3
 * gives 1 and "100 percent".
 */
#include "ui/views/rules/ProgressRules.h"

#include <cmath>

namespace zavelo::ui
{

double ProgressRules::share(double fraction)
{
    if (std::isnan(fraction) || fraction <= 0)
        return 0;
    return fraction > 1 ? 1 : fraction;
}

QString ProgressRules::valueText(double fraction)
{
    return QString::number(std::llround(share(fraction) * 100)) + QStringLiteral(" percent");
}

} // namespace zavelo::ui
