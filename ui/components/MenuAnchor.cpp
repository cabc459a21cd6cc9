/*
 * Keeps a count of open menus on each control's attached object, which the menus' own attached
 * objects raise and lower.
 */
#include "ui/components/MenuAnchor.h"

#include <QtQml/qqml.h>

namespace zavelo::ui
{

MenuAnchor::MenuAnchor(QObject *parent)
    : QObject(parent)
{
}

MenuAnchor::~MenuAnchor()
{
    // A menu that goes away while open leaves its control's tooltip free again.
    count(m_openFrom, -1);
}

MenuAnchor *MenuAnchor::qmlAttachedProperties(QObject *object)
{
    return new MenuAnchor(object);
}

void MenuAnchor::setOpenFrom(QQuickItem *item)
{
    if (m_openFrom == item)
        return;
    count(m_openFrom, -1);
    m_openFrom = item;
    count(m_openFrom, 1);
    Q_EMIT openFromChanged();
}

void MenuAnchor::count(QQuickItem *control, int change)
{
    // Null means no control was named, or the guarded pointer was cleared because the control is
    // gone.
    if (!control)
        return;
    auto *anchor = qobject_cast<MenuAnchor *>(qmlAttachedPropertiesObject<MenuAnchor>(control, true));
    const bool wasOpen = anchor->menuOpen();
    anchor->m_openMenus += change;
    // Only a crossing between 0 and 1 is announced; a second menu changes the count silently.
    if (anchor->menuOpen() != wasOpen)
        Q_EMIT anchor->menuOpenChanged();
}

} // namespace zavelo::ui
