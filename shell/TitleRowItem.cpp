/*
 * Carries one control's declared state from a page to that page's registration, and the user's
 * choice back to the page. A setter that changes a value emits `changed`, which runs tellPage;
 * completion and reparenting run it too. tellPage looks up the page afresh and has it collect its
 * items, which calls toItem on this one. The page found last is also what inTitleRow answers from.
 */
#include "shell/TitleRowItem.h"

#include "shell/TitleRowPageItem.h"

namespace zavelo::shell
{

TitleRowItem::TitleRowItem(QQuickItem *parent)
    : QQuickItem(parent)
{
    connect(this, &TitleRowItem::changed, this, &TitleRowItem::tellPage);
}

TitleRowItem::~TitleRowItem()
{
    // The page collects its items again once this one is out of its tree; the page may be going away too, in
    // which case the call is dropped with it.
    if (m_page)
        QMetaObject::invokeMethod(m_page, &TitleRowPageItem::itemsChanged, Qt::QueuedConnection);
}

void TitleRowItem::setKind(Kind kind)
{
    if (kind == m_kind)
        return;
    m_kind = kind;
    Q_EMIT changed();
}

void TitleRowItem::setModel(QObject *model)
{
    if (model == m_model)
        return;
    m_model = model;
    Q_EMIT changed();
}

void TitleRowItem::setOffersFilter(bool offersFilter)
{
    if (offersFilter == m_offersFilter)
        return;
    m_offersFilter = offersFilter;
    Q_EMIT changed();
}

void TitleRowItem::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    Q_EMIT changed();
}

void TitleRowItem::setValue(const QString &value)
{
    if (value == m_value)
        return;
    m_value = value;
    Q_EMIT changed();
}

void TitleRowItem::setEditState(QObject *editState)
{
    if (editState == m_editState)
        return;
    m_editState = editState;
    Q_EMIT changed();
}

void TitleRowItem::setEditing(bool editing)
{
    if (editing == m_editing)
        return;
    m_editing = editing;
    Q_EMIT changed();
}

void TitleRowItem::setAccountName(const QString &name)
{
    if (name == m_accountName)
        return;
    m_accountName = name;
    Q_EMIT changed();
}

TitleItem TitleRowItem::toItem()
{
    // The callbacks are stored with the item in the table and can outlive this object until the
    // page collects again, so they hold a guarded pointer and do nothing once it is gone.
    const QPointer<TitleRowItem> self(this);
    const auto trigger = [self] {
        if (self)
            Q_EMIT self->triggered();
    };
    const auto activate = [self](QObject *control) {
        if (self)
            Q_EMIT self->activated(qobject_cast<QQuickItem *>(control));
    };
    switch (m_kind) {
    case Kind::libraryControls:
        return TitleLibraryControls{m_model, m_offersFilter, m_active, m_value, activate};
    case Kind::liveTVSort:
        return TitleLiveTVSort{m_model, m_active, m_value, activate};
    case Kind::edit:
        return TitleEdit{m_editState, m_editing, trigger};
    case Kind::account:
        return TitleAccount{m_accountName, std::nullopt, trigger};
    }
    return TitleLibraryControls{m_model, m_offersFilter, m_active, m_value, activate};
}

void TitleRowItem::componentComplete()
{
    QQuickItem::componentComplete();
    tellPage();
}

void TitleRowItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    // A new parent can mean another page. Before completion nothing is told, as componentComplete
    // does it once.
    if (change == ItemParentHasChanged && isComponentComplete())
        tellPage();
}

void TitleRowItem::tellPage()
{
    if (!isComponentComplete())
        return;
    auto *page = TitleRowPageItem::pageOf(this);
    // The page left behind collects again as well, or it would go on publishing this control.
    if (m_page && m_page != page)
        m_page->itemsChanged();
    // Read before m_page is assigned, since inTitleRow looks at that member. A move straight from
    // one page to another emits nothing, as the answer stays true.
    const bool was = inTitleRow();
    m_page = page;
    if (page)
        page->itemsChanged();
    if (inTitleRow() != was)
        Q_EMIT inTitleRowChanged();
}

} // namespace zavelo::shell
