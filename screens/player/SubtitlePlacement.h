#pragma once

namespace zavelo::SubtitlePlacement
{

/// mpv's own margin under the subtitles, in its scaled pixels: 720 of them span the picture's height, whatever its
/// size in the window.
constexpr int restingMargin = 22;

/// The subtitles' size in the same pixels, so that they take the same share of any window's height: a line is
/// about a twentieth of the picture, where mpv's own 55 would take a thirteenth.
constexpr int fontSize = 36;

/// The margin that lifts the subtitles clear of the controls covering `covered` of the picture's `height` (both
/// in the window's points): the resting margin above the controls' top edge.
int marginAbove(double covered, double height);

} // namespace zavelo::SubtitlePlacement
