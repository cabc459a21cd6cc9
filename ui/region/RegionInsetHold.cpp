/*
 * Picks the top inset to apply on each update, using the pull seen on the update before.
 */
#include "ui/region/RegionInsetHold.h"

#include "ui/region/RegionLength.h"

namespace zavelo::ui
{

RegionInsetHold::Insets RegionInsetHold::update(double measured, double offset)
{
    measured = finiteLength(measured);
    offset = finiteLength(offset);
    ended = false;
    const bool pulledBefore = wasPulled;
    wasPulled = kept > 0 && offset + kept < -regionPageTolerance;
    if (holding) {
        if (measured == kept) {
            holding = false;
            ended = true;
        }
        return {kept, measured};
    }
    // With 50 kept, an offset of -60 marks a pull; if the next update measures 90, 50 stays
    // applied.
    if (kept > 0 && kept < measured && pulledBefore) {
        holding = true;
        return {kept, measured};
    }
    kept = measured;
    return {measured, measured};
}

} // namespace zavelo::ui
