#pragma once

#include <QImage>

class QPainter;

namespace zavelo::ui
{

/// The program's icon, as the desktop shows it in its launchers and the window's frame: the settled brand mark
/// playing, on the dark rounded tile of the default app icon, filling a square of `side` from the painter's origin.
void drawZaveAppIcon(QPainter &painter, double side);

/// The icon as a picture `side` pixels square, clear outside the tile's rounded corners.
QImage zaveAppIconImage(int side);

} // namespace zavelo::ui
