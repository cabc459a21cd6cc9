/*
 * Keeps the toolbar row as a flat list model and edits it row by row, so that an item whose
 * position stays keeps its id. update() stores the input first, because all later steps read
 * m_input, then applies the differences between the present slots and the wanted ones, and last
 * refreshes the items that exist. Inserting a row makes its item and records the id under its
 * kind, removing a row drops that record, and refreshItems() reaches the items through those ids.
 * activate() runs the callbacks of the last input.
 */
#include "shell/WindowToolbar.h"

#include "shell/TitleRowChanges.h"
#include "ui/views/rules/TextUnits.h"

namespace zavelo
{

using TitleRow::Slot;
using TitleRow::Trailing;

namespace
{

// The name is the tail of a trailing identifier and the value of TrailingKindRole, so changing one
// changes both. A new kind needs a case here and an entry in allSlots(), or slotFor() cannot find
// it.
QString trailingName(Trailing kind)
{
    switch (kind) {
    case Trailing::libraryControls:
        return QStringLiteral("libraryControls");
    case Trailing::liveTVSort:
        return QStringLiteral("liveTVSort");
    case Trailing::edit:
        return QStringLiteral("edit");
    case Trailing::account:
        return QStringLiteral("account");
    }
    return {};
}

QString slotKindName(Slot::Kind kind)
{
    switch (kind) {
    case Slot::Kind::trailing:
        return QStringLiteral("trailing");
    case Slot::Kind::sidebar:
        return QStringLiteral("sidebar");
    case Slot::Kind::sidebarSeparator:
        return QStringLiteral("sidebarSeparator");
    case Slot::Kind::back:
        return QStringLiteral("back");
    case Slot::Kind::flexibleSpace:
        return QStringLiteral("flexibleSpace");
    case Slot::Kind::space:
        return QStringLiteral("space");
    }
    return {};
}

} // namespace

// Each slot must get a different identifier, since slotFor() turns one back into its slot by
// comparing. A trailing slot adds its kind's name, so the edit control's identifier ends in
// "trailing.edit".
QString WindowToolbar::itemIdentifier(const Slot &slot)
{
    switch (slot.kind) {
    case Slot::Kind::sidebar:
        return QStringLiteral("dev.brellum.zavelo.sidebar");
    case Slot::Kind::back:
        return QStringLiteral("dev.brellum.zavelo.back");
    case Slot::Kind::trailing:
        return QStringLiteral("dev.brellum.zavelo.trailing.") + trailingName(slot.trailing);
    // Qt has no standard toolbar positions to name these after, so they are named like the others.
    case Slot::Kind::sidebarSeparator:
        return QStringLiteral("dev.brellum.zavelo.sidebarSeparator");
    case Slot::Kind::flexibleSpace:
        return QStringLiteral("dev.brellum.zavelo.flexibleSpace");
    case Slot::Kind::space:
        return QStringLiteral("dev.brellum.zavelo.space");
    }
    return {};
}

// The list is built on the first call and shared after that, so the returned reference stays valid
// while the program runs.
const QList<Slot> &WindowToolbar::allSlots()
{
    static const QList<Slot> slots{
        Slot::of(Slot::Kind::sidebar),
        Slot::of(Slot::Kind::sidebarSeparator),
        Slot::of(Slot::Kind::back),
        Slot::of(Slot::Kind::flexibleSpace),
        Slot::of(Slot::Kind::space),
        Slot::trailingOf(Trailing::libraryControls),
        Slot::trailingOf(Trailing::liveTVSort),
        Slot::trailingOf(Trailing::edit),
        Slot::trailingOf(Trailing::account),
    };
    return slots;
}

std::optional<Slot> WindowToolbar::slotFor(const QString &itemIdentifier)
{
    for (const auto &slot : allSlots()) {
        // The class name is needed here: the parameter itemIdentifier hides the function of the
        // same name.
        if (WindowToolbar::itemIdentifier(slot) == itemIdentifier)
            return slot;
    }
    return std::nullopt;
}

QStringList WindowToolbar::allowedItemIdentifiers()
{
    QStringList identifiers;
    for (const auto &slot : allSlots())
        identifiers.append(itemIdentifier(slot));
    return identifiers;
}

QString WindowToolbar::sidebarLabel(bool hidden)
{
    return hidden ? QStringLiteral("Show Sidebar") : QStringLiteral("Hide Sidebar");
}

int WindowToolbar::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant WindowToolbar::data(const QModelIndex &index, int role) const
{
    // Refuses an index that is invalid, out of range or from another model, so the lookup in
    // m_rows below stays in bounds.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const auto &row = m_rows[index.row()];
    switch (role) {
    case IdentifierRole:
        return itemIdentifier(row.slot);
    case SlotKindRole:
        return slotKindName(row.slot.kind);
    case TrailingKindRole:
        // The trailing field counts only for a trailing slot; other positions report an empty
        // string.
        return row.slot.kind == Slot::Kind::trailing ? trailingName(row.slot.trailing) : QString();
    case HasItemRole:
        return row.item.has_value();
    case LabelRole:
        return row.item ? row.item->label : QString();
    case TooltipRole:
        return row.item ? row.item->tooltip.value_or(QString()) : QString();
    case TitleRole:
        return row.item ? row.item->title.value_or(QString()) : QString();
    case ItemEnabledRole:
        return row.item && row.item->enabled;
    case AccountNameRole:
        return row.item ? row.item->accountName : QString();
    case ItemActiveRole:
        return row.item && row.item->active;
    case ValueRole:
        return row.item ? row.item->value : QString();
    case SymbolRole:
        return row.item ? row.item->symbol : QString();
    default:
        return {};
    }
}

// These names replace the base class's defaults rather than add to them, so QML sees only the
// roles given here.
QHash<int, QByteArray> WindowToolbar::roleNames() const
{
    return {
        {IdentifierRole, "identifier"},
        {SlotKindRole, "slotKind"},
        {TrailingKindRole, "trailingKind"},
        {HasItemRole, "hasItem"},
        {LabelRole, "label"},
        {TooltipRole, "tooltip"},
        {TitleRole, "title"},
        {ItemEnabledRole, "itemEnabled"},
        {AccountNameRole, "accountName"},
        {ItemActiveRole, "itemActive"},
        {ValueRole, "value"},
        {SymbolRole, "symbol"},
    };
}

// Reads the layout stored by update(), from which the sidebar positions are already gone if there
// is no toggle, and not the rows themselves.
QStringList WindowToolbar::defaultItemIdentifiers() const
{
    QStringList identifiers;
    for (const auto &slot : m_input.layout.slots)
        identifiers.append(itemIdentifier(slot));
    return identifiers;
}

void WindowToolbar::update(Input input)
{
    // This must come before the input is stored: both the row changes and defaultItemIdentifiers()
    // work from the stored layout.
    if (!input.toggleSidebar)
        input.layout = input.layout.withoutSidebar();
    m_input = std::move(input);

    // The desktop shows a title on one line of a task bar or a window list, and Qt's scene graph writes the window
    // with its title into its debug log at every frame: a name a server made as long as it liked is cut like a
    // label's line.
    const auto wanted = ui::cutAtCharacter(m_input.windowTitle.value_or(defaultWindowTitle), windowTitleLength);
    if (wanted != m_windowTitle) {
        m_windowTitle = wanted;
        Q_EMIT windowTitleChanged();
    }

    // Changes are applied in the order given, each to the row as the earlier ones left it, so an
    // index counts positions at that moment and not in the starting row.
    for (const auto &change : TitleRow::changes(currentSlots(), m_input.layout.slots)) {
        if (change.kind == TitleRow::Change::Kind::remove)
            removeRow(change.index);
        else
            insertRow(change.index, change.slot);
    }
    // Items made in the loop above already hold the new values, so this pass announces changes
    // only for items that were there before.
    refreshItems();
}

QList<Slot> WindowToolbar::currentSlots() const
{
    QList<Slot> slots;
    for (const auto &row : m_rows)
        slots.append(row.slot);
    return slots;
}

void WindowToolbar::insertRow(qsizetype index, const Slot &slot)
{
    beginInsertRows({}, int(index), int(index));
    // The item is made between the begin and end calls, so a view told of the new row finds it
    // complete.
    m_rows.insert(index, Row{slot, makeItem(slot)});
    endInsertRows();
}

void WindowToolbar::removeRow(qsizetype index)
{
    beginRemoveRows({}, int(index), int(index));
    forget(m_rows.takeAt(index));
    endRemoveRows();
}

// The order of the looks decides: with looks for edit, account and edit again, asking for edit
// gives the first of the three.
std::optional<TitleItemLook> WindowToolbar::firstLook(Trailing kind) const
{
    for (const auto &look : m_input.looks) {
        if (look.kind == kind)
            return look;
    }
    return std::nullopt;
}

std::optional<WindowToolbar::Item> WindowToolbar::makeItem(const Slot &slot)
{
    switch (slot.kind) {
    case Slot::Kind::sidebar: {
        const auto label = sidebarLabel(m_input.sidebarHidden);
        // The values follow the field order of Item: id, label, tooltip, title, enabled. Ids count
        // up from 1 and are not reused, so an old id cannot match a newer item.
        Item item{m_nextItem++, label, label, std::nullopt, m_input.sidebarToggleEnabled};
        item.symbol = QStringLiteral("sidebar.left");
        m_sidebarItem = item.id;
        return item;
    }
    case Slot::Kind::back: {
        Item item{m_nextItem++,
                  QStringLiteral("Back"),
                  QStringLiteral("Back"),
                  std::nullopt,
                  m_input.layout.backEnabled};
        item.symbol = QStringLiteral("chevron.backward");
        m_backItem = item.id;
        return item;
    }
    case Slot::Kind::trailing: {
        // Without a slot object the position is still inserted, but as a row with no item, and
        // HasItemRole is false for it.
        if (!m_input.slot)
            return std::nullopt;
        // A kind with no look yet gets a blank one, so its item and its entry exist and
        // refreshItems() can fill them in once a look is there.
        TitleItemLook unregistered;
        unregistered.kind = slot.trailing;
        const auto look = firstLook(slot.trailing).value_or(unregistered);
        Item item{m_nextItem++, {}, {}, {}, m_input.layout.trailingEnabled};
        takeLook(item, look);
        m_trailingItems[slot.trailing] = TrailingEntry{item.id, look};
        return item;
    }
    case Slot::Kind::sidebarSeparator:
    case Slot::Kind::flexibleSpace:
    case Slot::Kind::space:
        return std::nullopt;
    }
    return std::nullopt;
}

// Copies what the look describes and leaves id and enabled alone: the id is fixed when the item is
// made, and enabled comes from the layout.
void WindowToolbar::takeLook(Item &item, const TitleItemLook &look)
{
    item.label = look.label;
    item.tooltip = look.tooltip;
    item.title = look.title;
    item.accountName = look.accountName;
    item.active = look.active;
    item.value = look.value;
    item.symbol = look.symbol;
}

// The recorded id is cleared only if it is this row's own. If a back button with id 5 is inserted
// before the old one with id 2 is removed, the record already says 5 and must stay.
void WindowToolbar::forget(const Row &row)
{
    if (!row.item)
        return;
    const auto id = row.item->id;
    switch (row.slot.kind) {
    case Slot::Kind::sidebar:
        if (m_sidebarItem == id)
            m_sidebarItem.reset();
        return;
    case Slot::Kind::back:
        if (m_backItem == id)
            m_backItem.reset();
        return;
    case Slot::Kind::trailing:
        if (const auto entry = m_trailingItems.find(row.slot.trailing);
            entry != m_trailingItems.end() && entry->second.item == id)
            m_trailingItems.erase(entry);
        return;
    default:
        return;
    }
}

// Does nothing if no row holds the id. The item is compared with a copy taken before the change,
// so a pass that alters nothing sends no dataChanged; when it does send one, it names no roles,
// which tells views that any of them may have changed.
void WindowToolbar::setItem(quint64 id, const std::function<void(Item &)> &change)
{
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        auto &item = m_rows[i].item;
        if (!item || item->id != id)
            continue;
        const auto copy = *item;
        change(*item);
        if (copy != *item) {
            const auto at = index(int(i));
            Q_EMIT dataChanged(at, at);
        }
        return;
    }
}

void WindowToolbar::refreshItems()
{
    // The toggle is relabelled where it stands: made afresh, its view would go, and with it the keyboard focus
    // of a user who toggles the sidebar from the keyboard.
    if (m_sidebarItem) {
        setItem(*m_sidebarItem, [this](Item &item) {
            item.label = sidebarLabel(m_input.sidebarHidden);
            item.tooltip = item.label;
            item.enabled = m_input.sidebarToggleEnabled;
        });
    }
    if (m_backItem) {
        setItem(*m_backItem, [this](Item &item) {
            item.enabled = m_input.layout.backEnabled;
        });
    }
    // Each control shows the first registered item of its kind, so only that item's look may label it.
    for (auto &trailing : m_trailingItems) {
        auto &entry = trailing.second;
        const auto look = firstLook(trailing.first);
        // With no look registered for the kind now, the item stays exactly as it was, its enabled
        // flag included.
        if (!look)
            continue;
        setItem(entry.item, [&](Item &item) {
            if (entry.look != *look)
                takeLook(item, *look);
            item.enabled = m_input.layout.trailingEnabled;
        });
        // Stored only after setItem(), whose callback compares against the previous look; stored
        // earlier, the two would be equal and the item would never take the new one.
        entry.look = *look;
    }
}

void WindowToolbar::activate(int row, QObject *control)
{
    // The row number comes from the caller, so one out of range, a position without an item and a
    // disabled item are all ignored.
    if (row < 0 || row >= m_rows.size() || !m_rows[row].item || !m_rows[row].item->enabled)
        return;
    const auto slot = m_rows[row].slot;
    switch (slot.kind) {
    case Slot::Kind::sidebar:
        // Both checks are needed: the optional may be empty, and it may hold an empty function,
        // which would throw when called.
        if (m_input.toggleSidebar && *m_input.toggleSidebar)
            (*m_input.toggleSidebar)();
        return;
    case Slot::Kind::back:
        if (m_input.back)
            m_input.back();
        return;
    case Slot::Kind::trailing: {
        if (!m_input.slot)
            return;
        // The item is asked for at the moment of the click, with the stack of the last pass,
        // because the stored look only describes the control and carries no action.
        const auto item = m_input.slot->item(slot.trailing, m_input.stack);
        if (!item)
            return;
        // The item holds one alternative at a time, so at most one branch runs. If its callback is
        // empty, the remaining tests fail too and the click does nothing.
        if (const auto *controls = std::get_if<TitleLibraryControls>(&*item); controls && controls->open)
            controls->open(control);
        else if (const auto *sort = std::get_if<TitleLiveTVSort>(&*item); sort && sort->open)
            sort->open(control);
        else if (const auto *edit = std::get_if<TitleEdit>(&*item); edit && edit->toggle)
            edit->toggle();
        else if (const auto *account = std::get_if<TitleAccount>(&*item); account && account->open)
            account->open();
        return;
    }
    default:
        return;
    }
}

} // namespace zavelo
