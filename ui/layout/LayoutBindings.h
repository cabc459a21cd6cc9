#pragma once

#include "ui/layout/ZaveloLayout.h"

#include <QObject>

namespace zavelo::ui
{

/// What the wrappers LeadingRegion, FoldRegionLayout and HomeShelfLayout, and the grids a hinge splits, bind their
/// content's layout to. An absent value (undefined) leaves the content with the layout around it.
class LayoutBindings : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The widest the content may be before a vertical hinge (desktop, side-by-side fold, room for two margins);
    /// undefined otherwise.
    Q_INVOKABLE static QVariant leadingRegionWidth(const zavelo::ui::ZaveloLayout &layout,
                                                   const zavelo::ui::ZaveloTheme &theme);
    /// The layout of the region before that hinge; undefined where the width is.
    Q_INVOKABLE static QVariant leadingRegionLayout(const zavelo::ui::ZaveloLayout &layout,
                                                    const zavelo::ui::ZaveloTheme &theme);
    /// The layout of the narrower region of a side-by-side fold (desktop); undefined otherwise.
    Q_INVOKABLE static QVariant foldRegionLayout(const zavelo::ui::ZaveloLayout &layout,
                                                 const zavelo::ui::ZaveloTheme &theme);
    /// The columns of a grid split by a vertical hinge (desktop, side-by-side fold): posters, genre tiles or rows;
    /// undefined otherwise, where a grid keeps its own columns.
    Q_INVOKABLE static QVariant
    foldedPosterColumns(const zavelo::ui::ZaveloLayout &layout, const zavelo::ui::ZaveloTheme &theme, bool accessible);
    Q_INVOKABLE static QVariant foldedCategoryColumns(const zavelo::ui::ZaveloLayout &layout,
                                                      const zavelo::ui::ZaveloTheme &theme,
                                                      bool accessible);
    Q_INVOKABLE static QVariant foldedRowColumns(const zavelo::ui::ZaveloLayout &layout,
                                                 const zavelo::ui::ZaveloTheme &theme);
    /// The layout a subtree sees when it asks for the home page's card sizes.
    Q_INVOKABLE static zavelo::ui::ZaveloLayout homeShelfLayout(zavelo::ui::ZaveloLayout layout);
};

} // namespace zavelo::ui
