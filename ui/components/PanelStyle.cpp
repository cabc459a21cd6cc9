#include "ui/components/PanelStyle.h"

namespace zavelo::ui
{

namespace
{

// The empty share of the mark's square on its leading side.
constexpr double markLeadingGap = 0.17;

} // namespace

QColor PanelStyle::metadataLineColor(const ZaveloTheme &theme, bool overMedia)
{
    return overMedia ? theme.contentOnMediaSecondary : theme.contentSecondary;
}

PanelMarkGeometry PanelStyle::panelMarkGeometry(const ZaveloTheme &theme, bool mirrored)
{
    const double side = theme.panelMarkSize;
    const double shift = markLeadingGap * side;
    return {side, mirrored ? 0 : -shift, side - shift};
}

} // namespace zavelo::ui
