/*
 * Takes the first need that fits in list order; an empty list gives -1.
 */
#include "ui/components/FirstFit.h"

namespace zavelo::ui
{

int FirstFit::index(const QList<double> &needs, double available)
{
    for (int i = 0; i < needs.size(); ++i) {
        if (needs[i] <= available)
            return i;
    }
    return int(needs.size()) - 1;
}

} // namespace zavelo::ui
