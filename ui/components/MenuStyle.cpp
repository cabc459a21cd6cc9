/*
 * Maps theme values onto the parts of a menu; everything is copied straight over except the corner
 * radius, which is half the card gap.
 */
#include "ui/components/MenuStyle.h"

namespace zavelo::ui
{

MenuChrome MenuStyle::menuChrome(const ZaveloTheme &theme)
{
    MenuChrome chrome;
    chrome.background = theme.panel;
    chrome.edge = theme.outline;
    chrome.edgeWidth = theme.outlineWidth;
    chrome.radius = theme.cardGap / 2;
    chrome.entry = theme.contentPrimary;
    chrome.heading = theme.contentBody;
    chrome.highlight = theme.control;
    chrome.pressed = theme.outline;
    chrome.windowMargin = theme.screenHorizontal;
    return chrome;
}

} // namespace zavelo::ui
