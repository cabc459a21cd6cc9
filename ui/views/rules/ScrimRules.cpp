/*
 * Converts a scrim's edge and coverage into gradient stops.
 */
#include "ui/views/rules/ScrimRules.h"

namespace zavelo::ui
{

ScrimGradient ScrimRules::gradient(const ZaveloScrim &scrim)
{
    using Edge = ZaveloScrim::Edge;
    const bool horizontal = scrim.edge == Edge::leading || scrim.edge == Edge::trailing;
    const bool fromStart = scrim.edge == Edge::top || scrim.edge == Edge::leading;
    // With a coverage of 0.4, a top scrim runs from 0 to 0.4 and a bottom one from 1 back to 0.6.
    return {.horizontal = horizontal,
            .darkAt = fromStart ? 0.0 : 1.0,
            .clearAt = fromStart ? scrim.coverage : 1.0 - scrim.coverage,
            .opacity = scrim.opacity};
}

} // namespace zavelo::ui
