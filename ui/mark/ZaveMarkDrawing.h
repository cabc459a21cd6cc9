#pragma once

#include "ui/mark/ZaveMarkStages.h"
#include "ui/mark/ZavePose.h"

#include <QSizeF>

class QPainter;

namespace zavelo::ui
{

/// Whether the mark at `stages` leaves any mark on the picture: the whole drawing fades in with the set, so before
/// the set's stage starts nothing shows.
bool zaveMarkShowsAnything(const ZaveMarkStages &stages);

/// Draws the brand mark with `pose` at `stages` into a frame of `size` from the painter's origin: a square of the
/// smaller side, centred, holding a 100-unit drawing box in the theme's mark colours.
void drawZaveMark(QPainter &painter,
                  QSizeF size,
                  ZavePose pose,
                  const ZaveMarkStages &stages,
                  const ZaveloTheme &theme);

} // namespace zavelo::ui
