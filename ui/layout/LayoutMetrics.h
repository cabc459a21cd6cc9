#pragma once

#include "ui/theme/ZaveloTheme.h"

namespace zavelo::ui
{

/// A gap that grows with the text size on desktop, up to `scaledGapMax`; tv gaps do not grow.
double scaledGap(const ZaveloTheme &theme, double base, double factor);

/// Gaps that grow with the user's text size like text of a style: the heading gap like title2, the gap between a
/// title and its metadata like subheadline.
struct ScaledGaps {
    double headingScale = 1;
    double titleMetadataScale = 1;

    static ScaledGaps atTextSize(TextSize textSize);
    double titleMetadataGapValue(const ZaveloTheme &theme) const;
    double headingGapValue(const ZaveloTheme &theme) const;
};

/// Sizes of the sign-in pages, chosen by platform.
struct SignInMetrics {
    double columnWidth = 0;
    double columnTop = 0;
    double topShare = 0;
    double markSize = 0;
    double qrSize = 0;
    double helpColumnWidth = 0;
    double stepNumeralWidth = 0;

    explicit SignInMetrics(const ZaveloTheme &theme);
    friend bool operator==(const SignInMetrics &, const SignInMetrics &) = default;
};

} // namespace zavelo::ui
