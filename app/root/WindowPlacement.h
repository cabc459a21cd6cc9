#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <optional>

namespace zavelo::WindowPlacement
{

/// The window's first frame on the screens present now (each screen's area free of panels, the primary screen
/// first), from the frame it was left with. A frame on a screen keeps its place, shrunk to fit that screen and
/// moved fully onto it; a frame across screens goes with the screen that holds most of it. A frame off every
/// screen, which a screen unplugged since leaves behind, moves onto the primary screen, centred. Without a saved
/// frame the window takes `defaultSize` centred on the primary screen, shrunk to fit it.
QRect placed(const std::optional<QRect> &saved, const QList<QRect> &screens, QSize defaultSize);

} // namespace zavelo::WindowPlacement
