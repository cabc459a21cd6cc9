#include "ui/mark/ZaveAppIcon.h"

#include "ui/mark/ZaveMarkDrawing.h"

#include <QPainter>
#include <QPainterPath>

namespace zavelo::ui
{

namespace
{

// The tile of the App Icon page's default look, whose mark has the desktop theme's colours.
const QColor tile(0x15, 0x1C, 0x26);
constexpr double cornerShare = 0.22;

} // namespace

void drawZaveAppIcon(QPainter &painter, double side)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, side, side), side * cornerShare, side * cornerShare);
    painter.fillPath(path, tile);
    drawZaveMark(painter, QSizeF(side, side), ZavePose::Play, ZaveMarkStages{}, ZaveloTheme::desktop());
    painter.restore();
}

QImage zaveAppIconImage(int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawZaveAppIcon(painter, side);
    return image;
}

} // namespace zavelo::ui
