/*
 * Supplies the fixed English labels of the browser's buttons from string literals built at compile
 * time, so a call allocates no text.
 */
#include "app/browser/BrowserTexts.h"

namespace zavelo
{

QString BrowserTexts::back()
{
    return QStringLiteral("Back");
}

QString BrowserTexts::forward()
{
    return QStringLiteral("Forward");
}

QString BrowserTexts::reload()
{
    return QStringLiteral("Reload");
}

QString BrowserTexts::openInBrowser()
{
    return QStringLiteral("Open in Browser");
}

QString BrowserTexts::close()
{
    return QStringLiteral("Close");
}

} // namespace zavelo
