/*
 * Hands http and https links to QDesktopServices and refuses other schemes beforehand.
 */
#include "app/browser/DesktopBrowser.h"

#include "app/browser/InAppBrowser.h"

#include <QDesktopServices>

namespace zavelo
{

bool DesktopBrowser::open(const QUrl &url)
{
    return InAppBrowser::takesLink(url) && QDesktopServices::openUrl(url);
}

} // namespace zavelo
