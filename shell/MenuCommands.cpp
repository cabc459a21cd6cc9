/*
 * Serves the menu entries to a view as list rows and runs the action behind a chosen row. The
 * entries are computed from the facts callback at construction and again on each recompute, which
 * replaces changed rows in place and signals them. A trigger recomputes first, so the enabled
 * check and the choice of action both rest on current facts.
 */
#include "shell/MenuCommands.h"

namespace zavelo
{

// The facts callback runs during construction, so it must be callable and its data ready by then.
// m_entries is built through m_facts and therefore has to stay declared after it.
MenuCommands::MenuCommands(std::function<MenuFacts()> facts, Actions actions, QObject *parent)
    : QAbstractListModel(parent)
    , m_facts(std::move(facts))
    , m_actions(std::move(actions))
    , m_entries(menuEntries(m_facts()))
{
}

int MenuCommands::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant MenuCommands::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const auto &entry = m_entries[index.row()];
    switch (role) {
    case MenuRole:
        return entry.menu;
    case CommandRole:
        return int(entry.command);
    case TitleRole:
        return entry.title;
    case SequencesRole:
        return entry.sequences;
    case EnabledRole:
        return entry.enabled;
    case DividerRole:
        return entry.command == MenuEntry::Command::divider;
    case ApplicationWideRole:
        return entry.applicationWide;
    default:
        return {};
    }
}

QHash<int, QByteArray> MenuCommands::roleNames() const
{
    return {
        {MenuRole, "menu"},
        {CommandRole, "command"},
        {TitleRole, "title"},
        {SequencesRole, "sequences"},
        {EnabledRole, "enabled"},
        {DividerRole, "divider"},
        {ApplicationWideRole, "applicationWide"},
    };
}

void MenuCommands::recompute()
{
    const auto entries = menuEntries(m_facts());
    // Rows are matched by position, which holds because menuEntries returns the same seven
    // commands in the same order whatever the facts. A list of varying length would need row
    // insertions and removals instead.
    for (qsizetype row = 0; row < entries.size(); ++row) {
        if (entries[row] == m_entries[row])
            continue;
        m_entries[row] = entries[row];
        const auto at = index(int(row));
        Q_EMIT dataChanged(at, at);
    }
}

void MenuCommands::trigger(int row)
{
    // A shortcut may fire before the view saw the last change: the facts of this moment decide.
    recompute();
    if (row < 0 || row >= m_entries.size() || !m_entries[row].enabled)
        return;
    // An action left unset makes its command do nothing, where calling an empty std::function
    // would throw.
    const auto run = [](const std::function<void()> &action) {
        if (action)
            action();
    };
    switch (m_entries[row].command) {
    case MenuEntry::Command::settings:
        return run(m_actions.openSettings);
    case MenuEntry::Command::quit:
        return run(m_actions.quit);
    case MenuEntry::Command::back:
        return run(m_actions.goBack);
    case MenuEntry::Command::reloadHome:
        return run(m_actions.reloadHome);
    case MenuEntry::Command::toggleSidebar:
        return run(m_actions.toggleSidebar);
    case MenuEntry::Command::checkForUpdates:
        return run(m_actions.checkForUpdates);
    case MenuEntry::Command::divider:
        return;
    }
}

} // namespace zavelo
