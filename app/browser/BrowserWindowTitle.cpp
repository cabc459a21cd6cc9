/*
 * Picks the page's title, or the host while that is empty, and cuts it to WindowToolbar's limit.
 */
#include "app/browser/BrowserWindowTitle.h"

#include "shell/WindowToolbar.h"
#include "ui/views/rules/TextUnits.h"

namespace zavelo
{

QString BrowserWindowTitle::title(const QString &pageTitle, const QString &host)
{
    return ui::cutAtCharacter(pageTitle.isEmpty() ? host : pageTitle, WindowToolbar::windowTitleLength);
}

} // namespace zavelo
