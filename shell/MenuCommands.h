#pragma once

#include "shell/MenuEntries.h"

#include <QAbstractListModel>
#include <QQmlEngine>
#include <functional>

namespace zavelo
{

/// The window's menu bar as a list model the view renders. Enabled states and the sidebar title are recomputed
/// when `recompute` is called, which the application connects to every signal the facts depend on.
class MenuCommands : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the window chrome")

public:
    enum Role {
        MenuRole = Qt::UserRole + 1,
        CommandRole,
        TitleRole,
        SequencesRole,
        EnabledRole,
        DividerRole,
        ApplicationWideRole
    };
    Q_ENUM(Role)

    struct Actions {
        std::function<void()> openSettings;
        std::function<void()> quit;
        std::function<void()> goBack;
        std::function<void()> reloadHome;
        std::function<void()> toggleSidebar;
        std::function<void()> checkForUpdates;
    };

    MenuCommands(std::function<MenuFacts()> facts, Actions actions, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// Reads the facts again and notifies the entries that changed.
    void recompute();
    /// Runs the entry's command when it is enabled by the facts of this moment.
    Q_INVOKABLE void trigger(int row);

private:
    std::function<MenuFacts()> m_facts;
    Actions m_actions;
    QList<MenuEntry> m_entries;
};

} // namespace zavelo
