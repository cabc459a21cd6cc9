#include "ui/components/FirstFit.h"

namespace zavelo::ui
{

int firstFitting(const QList<double> &needs, double available)
{
    for (int i = 0; i < needs.size(); ++i) {
        if (needs[i] <= available)
            return i;
    }
    return int(needs.size()) - 1;
}

int FirstFit::index(const QList<double> &needs, double available) const
{
    return firstFitting(needs, available);
}

} // namespace zavelo::ui
