#pragma once

#include <QColor>
#include <QStringList>

class QObject;

namespace zavelo::ui
{
class ZaveloTheme;
}

// What every open menu of the program must hold, for the view tests of each screen that opens one.

/// The contrast ratio of two opaque colours, from 1 (the same) to 21 (black and white), as the Web Content
/// Accessibility Guidelines measure it.
double contrastRatio(const QColor &first, const QColor &second);
/// `top` drawn over the opaque `under`.
QColor composited(const QColor &top, const QColor &under);

/// The faults of an open menu, none when it holds: its background and outline are the theme's menu colours; every
/// shown heading is read as a heading and drawn in the theme's heading colour, every other shown entry in its
/// entry colour, each with a contrast of at least 4.5:1 against the background laid over the theme's canvas and
/// over white (a menu may open over a picture); and the whole menu lies inside its window, the theme's menu margin
/// away from every edge.
QStringList menuFaults(QObject *menu, const zavelo::ui::ZaveloTheme &theme);
