#pragma once

#include <QQuickPaintedItem>

namespace zavelo::ui
{

/// Paints the program's icon, the picture of the window's frame and the desktop's launchers (drawZaveAppIcon),
/// fitted square into the item from its top-left corner. It carries no accessibility of its own: where the icon
/// says more than the text beside it, the view names it.
class ZaveAppIconPainter : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ZaveAppIconPainter(QQuickItem *parent = nullptr);

    void paint(QPainter *painter) override;
};

} // namespace zavelo::ui
