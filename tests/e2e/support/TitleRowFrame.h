#pragma once

#include <QImage>
#include <QRect>

namespace zavelo
{

// Where the window's title row lies in a frame of the window, and what is drawn there. The row is the first row of
// the window's content, right under the menu bar, as tall as a touch target and a gap (52 points at the desktop
// preset's sizes); the sidebar toggle is its first position.

/// The title row's band across the whole frame.
QRect titleRowBand(const QImage &frame);
/// Where the sidebar toggle sits in the row.
QRect sidebarToggleArea(const QRect &row);
/// The top of the sidebar under the row, where its brand lockup is drawn.
QRect sidebarHeaderArea(const QRect &row);
/// The grey level of the lightest pixel of the area, 0 to 255.
int brightest(const QImage &frame, const QRect &area);
/// Whether anything light (text or a symbol) is drawn in the area: the canvas and the chrome are dark.
bool drawsLight(const QImage &frame, const QRect &area);
/// Whether the area shows nothing but the dark canvas: not even a fading text or symbol.
bool drawsNothing(const QImage &frame, const QRect &area);
/// Whether the signed-in window's sidebar is drawn: the splash and the greeting have handed over.
bool drawsSidebar(const QImage &frame);

} // namespace zavelo
