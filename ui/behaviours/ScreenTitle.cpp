/*
 * Keeps the title and style a page declares, and the set of its scroll edges that have content
 * under the chrome. The setters signal only on a real change, and the scrolled state is derived
 * from the set, not stored beside it.
 */
#include "ui/behaviours/ScreenTitle.h"

namespace zavelo::ui
{

ScreenTitle::ScreenTitle(QObject *page)
    : QObject(page)
{
}

ScreenTitle *ScreenTitle::qmlAttachedProperties(QObject *page)
{
    return new ScreenTitle(page);
}

ScreenTitle *ScreenTitle::of(const QObject *page)
{
    // Direct children only, so a title declared on a nested item is not taken for this page's.
    return page ? page->findChild<ScreenTitle *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

QString ScreenTitle::title() const
{
    return m_title;
}

void ScreenTitle::setTitle(const QString &title)
{
    if (m_title == title)
        return;
    m_title = title;
    Q_EMIT titleChanged();
}

ZaveloTitleStyle ScreenTitle::style() const
{
    return m_style;
}

void ScreenTitle::setStyle(ZaveloTitleStyle style)
{
    if (m_style == style)
        return;
    m_style = style;
    Q_EMIT styleChanged();
}

bool ScreenTitle::scrolledUnder() const
{
    return !m_under.isEmpty();
}

void ScreenTitle::report(const QObject *edge, bool under)
{
    // Compared before and after: with two edges under, removing one leaves the set non-empty and
    // sends no signal.
    const bool was = scrolledUnder();
    if (under)
        m_under.insert(edge);
    else
        m_under.remove(edge);
    if (scrolledUnder() != was)
        Q_EMIT scrolledUnderChanged();
}

} // namespace zavelo::ui
