#pragma once

#include "shell/SidebarPanel.h"

#include <QAbstractItemModel>
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>

namespace zavelo
{

/// The three fixed colours of the sidebar's rows, taken from the desktop theme rather than the window's.
struct SidebarPlaceRowColors {
    QColor selectionFill;
    QColor glyph;
    QColor label;
};

/// Keeps the sidebar in step with the application's sidebar-hidden flag: pushes the flag into the sidebar it is
/// attached to, and tells the application when the user hid or showed the sidebar by its own means.
class SidebarController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the application's entry")
    Q_PROPERTY(QColor selectionFill READ selectionFill CONSTANT)
    Q_PROPERTY(QColor glyph READ glyph CONSTANT)
    Q_PROPERTY(QColor label READ label CONSTANT)

public:
    explicit SidebarController(SidebarPlaceRowColors colors, QObject *parent = nullptr);

    /// The sidebar reports itself, on appearing or on an update: a new sidebar takes the remembered state, the
    /// same one changed by the user in the meantime reports its state.
    Q_INVOKABLE void attach(zavelo::SidebarPanel *panel);
    /// The application's flag changed.
    void setHidden(bool hidden);
    bool known() const
    {
        return m_known;
    }
    SidebarPanel *panel() const
    {
        return m_panel;
    }

    QColor selectionFill() const
    {
        return m_colors.selectionFill;
    }
    QColor glyph() const
    {
        return m_colors.glyph;
    }
    QColor label() const
    {
        return m_colors.label;
    }
    /// The selected row is filled, the others are clear.
    Q_INVOKABLE QColor rowBackground(bool selected) const;
    /// The row of `rows` (a list model with the role `selected`) that is the selected place; 0 without one.
    Q_INVOKABLE int selectedRow(const QAbstractItemModel *rows) const;

Q_SIGNALS:
    /// Each state the user gives the sidebar.
    void hiddenByUser(bool hidden);

private:
    void sidebarWillChange(bool hidden);
    void push(bool hidden);

    SidebarPlaceRowColors m_colors;
    bool m_known = false;
    /// Set while the controller writes the sidebar, whose change notice comes back synchronously.
    bool m_programmatic = false;
    QPointer<SidebarPanel> m_panel;
    QMetaObject::Connection m_watch;
};

} // namespace zavelo
