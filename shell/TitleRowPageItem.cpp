/*
 * Ties a QML page to its entry in the title-row table. Once complete, it owns a TitleRowPage for
 * its stack; a change of table, stack or library discards that and builds another, while changes
 * of name, items or currency go to the existing one. Items find their registration through pageOf
 * and call itemsChanged, and collect then walks the parent's whole tree again rather than patching
 * a list.
 */
#include "shell/TitleRowPageItem.h"

#include "shell/TitleRowItem.h"

namespace zavelo::shell
{

TitleRowPageItem::TitleRowPageItem(QQuickItem *parent)
    : QQuickItem(parent)
{
}

TitleRowPageItem::~TitleRowPageItem()
{
    // Destroying the TitleRowPage does not unregister it, so the entry has to be removed here.
    if (m_page)
        m_page->disappear();
}

QObject *TitleRowPageItem::slot() const
{
    return m_slot;
}

void TitleRowPageItem::setSlot(QObject *slot)
{
    // An object of another type casts to null and counts as no table, so rebuild ends with no
    // registration.
    auto *table = qobject_cast<TitleRowSlot *>(slot);
    if (table == m_slot)
        return;
    m_slot = table;
    Q_EMIT slotChanged();
    rebuild();
}

void TitleRowPageItem::setStack(Stack stack)
{
    if (stack == m_stack)
        return;
    m_stack = stack;
    Q_EMIT stackChanged();
    rebuild();
}

void TitleRowPageItem::setLibrary(const QString &library)
{
    if (library == m_library)
        return;
    m_library = library;
    Q_EMIT stackChanged();
    rebuild();
}

void TitleRowPageItem::setCurrent(bool current)
{
    if (current == m_current)
        return;
    m_current = current;
    Q_EMIT currentChanged();
    if (!m_page)
        return;
    if (current) {
        // Items go in before appear, while the registration is still hidden, so the first publish
        // already holds them and the table hears of one change rather than two.
        m_page->setItems(collect());
        m_page->appear();
    } else {
        m_page->disappear();
    }
}

void TitleRowPageItem::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    Q_EMIT nameChanged();
    if (m_page)
        m_page->setName(name.isEmpty() ? std::nullopt : std::optional(name));
}

void TitleRowPageItem::componentComplete()
{
    QQuickItem::componentComplete();
    m_complete = true;
    rebuild();
}

void TitleRowPageItem::rebuild()
{
    // Before completion the setters only store and signal, so the initial property values lead to
    // one registration instead of one for each property.
    if (!m_complete)
        return;
    // A page that moves to another stack or table leaves its old entry behind it first.
    if (m_page)
        m_page->disappear();
    m_page.reset();
    if (!m_slot)
        return;
    // A new registration has a new token and starts hidden, so the name and items set next are not
    // published until appear.
    m_page = std::make_unique<TitleRowPage>(m_slot, titleRowStack());
    m_page->setName(m_name.isEmpty() ? std::nullopt : std::optional(m_name));
    m_page->setItems(collect());
    if (m_current)
        m_page->appear();
}

void TitleRowPageItem::itemsChanged()
{
    // An item that reports before the registration exists is not lost, because rebuild collects
    // the tree itself.
    if (m_page)
        m_page->setItems(collect());
}

TitleRow::Stack TitleRowPageItem::titleRowStack() const
{
    switch (m_stack) {
    case Stack::home:
        return TitleRow::Stack::tab(Destination::home());
    case Stack::library:
        return TitleRow::Stack::tab(Destination::libraryWith(m_library));
    case Stack::downloads:
        return TitleRow::Stack::tab(Destination::downloads());
    case Stack::liveTV:
        return TitleRow::Stack::tab(Destination::liveTV());
    case Stack::offlineDownloads:
        return TitleRow::Stack::offlineDownloads();
    }
    return TitleRow::Stack::tab(Destination::home());
}

QList<TitleItem> TitleRowPageItem::collect() const
{
    QList<TitleItem> items;
    auto *page = parentItem();
    if (!page)
        return items;
    // Depth first in child order: the order in which the page's views are declared.
    QList<QQuickItem *> pending = page->childItems();
    // The list serves as a stack: children are prepended last to first, so the first child is
    // taken next. With A holding A1 and A2, followed by B, the visit runs A, A1, A2, B.
    while (!pending.isEmpty()) {
        auto *item = pending.takeFirst();
        if (auto *titleItem = qobject_cast<TitleRowItem *>(item))
            items.append(titleItem->toItem());
        const auto children = item->childItems();
        for (qsizetype i = children.size(); i > 0; --i)
            pending.prepend(children[i - 1]);
    }
    return items;
}

TitleRowPageItem *TitleRowPageItem::pageOf(QQuickItem *item)
{
    // Each step outward checks the children of one more ancestor, so with nested pages the
    // innermost registration wins.
    for (auto *around = item ? item->parentItem() : nullptr; around; around = around->parentItem()) {
        const auto children = around->childItems();
        for (auto *child : children) {
            if (auto *page = qobject_cast<TitleRowPageItem *>(child))
                return page;
        }
    }
    return nullptr;
}

} // namespace zavelo::shell
