#pragma once

#include "ui/theme/ZaveloTheme.h"

#include <QColor>
#include <QObject>
#include <QQmlEngine>

// The look of every pop-up menu: item menus, the tracks menu, the sort and filter menus.

namespace zavelo::ui
{

struct MenuChrome {
    Q_GADGET
    QML_VALUE_TYPE(menuChrome)
    Q_PROPERTY(QColor background MEMBER background)
    Q_PROPERTY(QColor edge MEMBER edge)
    Q_PROPERTY(double edgeWidth MEMBER edgeWidth)
    Q_PROPERTY(double radius MEMBER radius)
    Q_PROPERTY(QColor entry MEMBER entry)
    Q_PROPERTY(QColor heading MEMBER heading)
    Q_PROPERTY(QColor highlight MEMBER highlight)
    Q_PROPERTY(QColor pressed MEMBER pressed)
    Q_PROPERTY(double windowMargin MEMBER windowMargin)
public:
    QColor background;
    /// The outline, which also draws the lines between groups.
    QColor edge;
    double edgeWidth = 0;
    double radius = 0;
    /// Text and marks of an entry.
    QColor entry;
    /// Text of a section heading.
    QColor heading;
    /// Fill of the entry under the pointer or the arrow keys.
    QColor highlight;
    /// Fill of the entry held down.
    QColor pressed;
    /// The least distance between the menu and the window's edges.
    double windowMargin = 0;

    friend bool operator==(const MenuChrome &, const MenuChrome &) = default;
};

/// The menu rules, for QML and C++.
class MenuStyle : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// A menu is a panel of the theme. Headings take the body colour: the secondary colour is too faint for
    /// small text on a panel. The menu keeps the page's margin from the window's edges.
    Q_INVOKABLE static zavelo::ui::MenuChrome menuChrome(const zavelo::ui::ZaveloTheme &theme);
};

} // namespace zavelo::ui
