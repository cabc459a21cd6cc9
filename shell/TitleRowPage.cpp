/*
 * Keeps a page's items and name while it is off screen and sends them to the table under the
 * page's token when it appears; from then on each setter publishes at once, until disappear.
 */
#include "shell/TitleRowPage.h"

namespace zavelo
{

TitleRowPage::TitleRowPage(TitleRowSlot *slot, TitleRow::Stack stack)
    : m_slot(slot)
    , m_stack(std::move(stack))
{
}

void TitleRowPage::setItems(QList<TitleItem> items)
{
    m_items = std::move(items);
    if (m_shown)
        publish();
}

void TitleRowPage::setName(std::optional<QString> name)
{
    m_name = std::move(name);
    if (m_shown)
        publish();
}

void TitleRowPage::appear()
{
    m_shown = true;
    publish();
}

void TitleRowPage::disappear()
{
    m_shown = false;
    if (m_slot)
        m_slot->unregister(m_stack, m_token);
}

void TitleRowPage::publish()
{
    if (m_slot)
        m_slot->registerEntry(m_stack, m_token, m_items, m_name);
}

} // namespace zavelo
