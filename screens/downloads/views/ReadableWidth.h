#pragma once

#include "ui/layout/ZaveloLayout.h"
#include "ui/theme/ZaveloTheme.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace zavelo
{

/// How the downloads pages keep their lists readable in a wide window: the rows stay against the leading edge at
/// the theme's list width while the scroll area still spans the window.
class ReadableWidth : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The scroll content's trailing margin: in a wide layout what the window has past the list's widest, never
    /// below 0; none in a narrow one or where lists are unbounded. Before a vertical hinge with room for two
    /// margins the list keeps to the region before it, narrow or wide.
    Q_INVOKABLE static double trailingMargin(const zavelo::ui::ZaveloLayout &layout,
                                             const zavelo::ui::ZaveloTheme &theme);
    /// Whether a page's list and message keep to the leading region of a side-by-side fold (desktop, with a hinge
    /// more than two margins from the leading edge).
    Q_INVOKABLE static bool keepsBeforeHinge(const zavelo::ui::ZaveloLayout &layout,
                                             const zavelo::ui::ZaveloTheme &theme);
    /// The widest a downloads page's list or message grows; unbounded in a narrow layout.
    Q_INVOKABLE static double listWidth(const zavelo::ui::ZaveloLayout &layout, const zavelo::ui::ZaveloTheme &theme);
    /// The pages take their wide form in the same layouts whose lists this bounds.
    Q_INVOKABLE static bool isWide(const zavelo::ui::ZaveloLayout &layout);
};

} // namespace zavelo
