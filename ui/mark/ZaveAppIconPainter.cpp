/*
 * Paints the icon at the item's shorter side, so a longer side leaves an unpainted strip beyond
 * the square.
 */
#include "ui/mark/ZaveAppIconPainter.h"

#include "ui/mark/ZaveAppIcon.h"

#include <QPainter>

namespace zavelo::ui
{

ZaveAppIconPainter::ZaveAppIconPainter(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void ZaveAppIconPainter::paint(QPainter *painter)
{
    drawZaveAppIcon(*painter, std::min(width(), height()));
}

} // namespace zavelo::ui
