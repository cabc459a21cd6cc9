#pragma once

#include "ui/theme/ZaveloTheme.h"

namespace zavelo::ui
{

/// How far each part of the brand mark's entrance has come: 0 not yet shown, 1 settled; a spring overshoots 1
/// before it settles.
struct ZaveMarkStages {
    double set = 1;
    double firstDot = 1;
    double secondDot = 1;
    double face = 1;
    friend bool operator==(const ZaveMarkStages &, const ZaveMarkStages &) = default;
};

/// The step response of a spring with a period of `response` seconds: 0 up to t = 0, then rising to 1. Below a
/// damping of 1 it overshoots 1 before it settles; from 1 on it rises without overshoot (the critically damped
/// response, as an underdamped formula divides by zero at 1 and takes the root of a negative number above).
double springStep(double t, double response, double damping);

/// The stages at an entrance progress `appearance` (0 not shown, 1 or more settled): the set pops in first, the
/// two dots 0.2 and 0.32 seconds later, the face 0.44 seconds later, each on the theme's pop spring over its
/// splash duration. With reduced motion, and for a progress that is not a number, the mark is settled.
ZaveMarkStages zaveMarkStages(double appearance, const ZaveloTheme &theme, bool reduceMotion);

} // namespace zavelo::ui
