#pragma once

#include "shell/TitleRowSlot.h"

#include <QPointer>
#include <QUuid>

namespace zavelo
{

/// One page's registration in the title-row table: its items and name reach the table only while the page is on
/// screen, and leaving removes the page's own entry. Each page instance has its own token, so a page pushed over
/// another of the same stack takes the entry over, and the covered page leaving afterwards leaves it in place.
class TitleRowPage
{
public:
    TitleRowPage(TitleRowSlot *slot, TitleRow::Stack stack);

    /// The items the page's views published, in view-tree order.
    void setItems(QList<TitleItem> items);
    void setName(std::optional<QString> name);
    void appear();
    void disappear();

private:
    void publish();

    QPointer<TitleRowSlot> m_slot;
    TitleRow::Stack m_stack;
    QUuid m_token = QUuid::createUuid();
    bool m_shown = false;
    QList<TitleItem> m_items;
    std::optional<QString> m_name;
};

} // namespace zavelo
