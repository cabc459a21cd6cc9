#pragma once

#include "ui/theme/ZaveloTheme.h"

// The room that the selection ring of a season card takes around its poster: a gutter, then a mat.

namespace zavelo::ui
{

/// A length with the padding added to it.
struct PaddedLength {
    double length = 0;
    double padding = 0;
    friend bool operator==(const PaddedLength &, const PaddedLength &) = default;
};

/// A length with the ring's padding added to it, the padding, and the mat within it.
struct RingedLength {
    double length = 0;
    double padding = 0;
    double mat = 0;
    friend bool operator==(const RingedLength &, const RingedLength &) = default;
};

/// The ring's padding (gutter and mat) and the mat within it.
struct RingInset {
    double padding = 0;
    double mat = 0;
    friend bool operator==(const RingInset &, const RingInset &) = default;
};

/// `length` with the gutter on one side.
PaddedLength seasonGutterLength(const ZaveloTheme &theme, double length);
/// `length` with the gutter and the mat on one side.
RingedLength seasonRingLength(const ZaveloTheme &theme, double length);
/// The gutter and the mat on one side.
RingInset seasonRingInset(const ZaveloTheme &theme);

} // namespace zavelo::ui
