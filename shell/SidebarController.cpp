/*
 * Keeps the last agreed sidebar state in m_known and reconciles the attached panel with it in both
 * directions. setHidden stores the application's state and pushes it into the panel. The panel's
 * change signal and a repeated attach go through SidebarVisibilityRules instead, and a difference
 * that counts as the user's is stored and emitted as hiddenByUser.
 */
#include "shell/SidebarController.h"

#include "shell/SidebarVisibilityRules.h"

namespace zavelo
{

SidebarController::SidebarController(SidebarPlaceRowColors colors, QObject *parent)
    : QObject(parent)
    , m_colors(std::move(colors))
{
}

void SidebarController::attach(SidebarPanel *panel)
{
    if (!panel)
        return;
    const bool same = m_panel == panel;
    if (!same) {
        // Without this, signals of the replaced panel would still run the handler.
        disconnect(m_watch);
        m_panel = panel;
        m_watch = connect(panel, &SidebarPanel::hiddenChanged, this, [this] {
            if (m_panel)
                sidebarWillChange(m_panel->hidden());
        });
    }
    const auto answer = SidebarVisibilityRules::adopt(!same, panel->hidden(), m_known);
    switch (answer.kind) {
    case SidebarVisibilityRules::Adopt::Kind::apply:
        push(answer.hidden);
        return;
    case SidebarVisibilityRules::Adopt::Kind::report:
        m_known = answer.hidden;
        Q_EMIT hiddenByUser(answer.hidden);
        return;
    case SidebarVisibilityRules::Adopt::Kind::nothing:
        return;
    }
}

void SidebarController::setHidden(bool hidden)
{
    m_known = hidden;
    if (m_panel && m_panel->hidden() != hidden)
        push(hidden);
}

void SidebarController::push(bool hidden)
{
    // The panel signals from inside setHidden, so sidebarWillChange runs while the flag is up and
    // reports nothing.
    m_programmatic = true;
    m_panel->setHidden(hidden);
    m_programmatic = false;
}

void SidebarController::sidebarWillChange(bool hidden)
{
    if (const auto reported = SidebarVisibilityRules::report(hidden, m_known, m_programmatic)) {
        m_known = *reported;
        Q_EMIT hiddenByUser(*reported);
    }
}

QColor SidebarController::rowBackground(bool selected) const
{
    return selected ? m_colors.selectionFill : QColor(Qt::transparent);
}

int SidebarController::selectedRow(const QAbstractItemModel *rows) const
{
    if (!rows)
        return 0;
    // A model without the role gives -1, which skips the loop and ends in the same 0 as no
    // selection.
    const int role = rows->roleNames().key(QByteArrayLiteral("selected"), -1);
    for (int row = 0; role >= 0 && row < rows->rowCount(); ++row) {
        if (rows->index(row, 0).data(role).toBool())
            return row;
    }
    return 0;
}

} // namespace zavelo
