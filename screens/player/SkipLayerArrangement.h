#pragma once

#include "ui/layout/ZaveloLayout.h"
#include "ui/theme/ZaveloTheme.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zavelo
{

/// How the skip and tracks controls sit over the picture: how far above the window's bottom and in from its
/// trailing edge, and whether they stand one above the other, which they do on a window with a hinge that is
/// short. A window counts as short below the theme's inline-title height, as the title row reads it: the desktop
/// has no vertical size class.
struct SkipLayerArrangement {
    Q_GADGET
    QML_VALUE_TYPE(skipLayerArrangement)
    Q_PROPERTY(double bottomInset MEMBER bottomInset)
    Q_PROPERTY(double trailingInset MEMBER trailingInset)
    Q_PROPERTY(bool compactHeight MEMBER compactHeight)
    Q_PROPERTY(bool stacked MEMBER stacked)
public:
    double bottomInset = 0;
    double trailingInset = 0;
    bool compactHeight = false;
    bool stacked = false;

    friend bool operator==(const SkipLayerArrangement &, const SkipLayerArrangement &) = default;

    /// `accessible`: the text is at an accessibility size; `foldable`: the window's display has a hinge.
    static SkipLayerArrangement
    of(const ui::ZaveloLayout &layout, const ui::ZaveloTheme &theme, bool accessible, bool foldable);
};

} // namespace zavelo
