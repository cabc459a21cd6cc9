/*
 * Holds one window measurement as a plain value and declares what can be asked of it. The
 * constructors fill the fields, and the const helpers work from them on each call without storing
 * anything back. A region beside the fold can become a ZaveloLayout of its own, without a fold, so
 * the same helpers apply to part of a window as to the whole. The free functions at the end need
 * no layout.
 */
#pragma once

#include "ui/layout/LayoutTypes.h"
#include "ui/layout/ZaveloFold.h"
#include "ui/theme/ZaveloTheme.h"

#include <QVariant>
#include <limits>
#include <optional>

// The measured window: its size, width class and fold, and the helpers that turn it into columns, widths,
// heights and regions. Every helper reads only the layout, the theme and its named arguments.

namespace zavelo::ui
{

// Infinity compares greater than every finite length, so taking the minimum of it and a width
// leaves the width as it is.
inline constexpr double unbounded = std::numeric_limits<double>::infinity();

// The fields are public and independent once set: changing `width` later does not recompute
// `widthClass`, so build a new layout for a new size.
struct ZaveloLayout {
    // A gadget has no signals, so a single property cannot announce a change; QML bindings follow
    // the property that holds the whole layout.
    Q_GADGET
    QML_VALUE_TYPE(zaveloLayout)
    Q_PROPERTY(double width MEMBER width)
    Q_PROPERTY(double height MEMBER height)
    Q_PROPERTY(WidthClass widthClass MEMBER widthClass)
    Q_PROPERTY(QVariant fold READ foldValue)
    Q_PROPERTY(bool homeShelf MEMBER homeShelf)
public:
    // Declared ahead of the fields and constructors that use it, and registered with Q_ENUM so
    // that the property has a type the meta-object system knows.
    enum class WidthClass { narrow, wide };
    Q_ENUM(WidthClass)

    double width = 0;
    double height = 0;
    WidthClass widthClass = WidthClass::narrow;
    // Distances in it are measured from this window's own left or top edge, the same origin as the
    // rectangles given to the hinge tests.
    std::optional<ZaveloFold> fold;
    // Neither constructor takes this flag, so it starts false in every new layout, including those
    // made for a region; whoever wants it sets it afterwards.
    bool homeShelf = false;

    /// The unmeasured layout: zero size, narrow, no fold.
    ZaveloLayout() = default;
    /// Wide exactly when `width` reaches the theme's `wideLayoutMinWidth`.
    ZaveloLayout(double width, double height, std::optional<ZaveloFold> fold, const ZaveloTheme &theme);
    // Takes the width class as given and compares it with no theme, so the class may differ from
    // what the width alone would choose.
    ZaveloLayout(double width, double height, WidthClass widthClass, std::optional<ZaveloFold> fold);

    // QML has no std::optional, so the fold goes out as a QVariant: an invalid one, seen as
    // undefined in QML, means no fold.
    QVariant foldValue() const;

    // Fold geometry: no value without a fold or a positive size.
    std::optional<ZaveloFoldRegions> foldRegions() const;
    // Frames are in window coordinates, with the first region at the origin.
    std::optional<ZaveloFoldRegionFrames> foldRegionFrames() const;
    // The region right of a vertical hinge or below a horizontal one; it can have zero width or
    // height when the hinge reaches the window's far edge.
    std::optional<QRectF> secondRegionFrame() const;
    // Which region this is depends on the arrangement, so do not assume that it matches
    // secondRegionFrame.
    std::optional<QRectF> overlayRegionFrame() const;
    // The width between the theme's horizontal screen margins in the overlay region, never below
    // 0.
    std::optional<double> overlayRegionContentWidth(const ZaveloTheme &theme) const;
    // The width class comes from the region's own width, so a wide window can give a narrow second
    // region. `growWidth` counts only for a side-by-side fold and `growHeight` only for a stacked
    // one.
    std::optional<ZaveloLayout> secondRegionLayout(const ZaveloTheme &theme, double growWidth, double growHeight) const;
    // Grows the region as secondRegionLayout does, then insets it on all four sides. The result
    // stays in window coordinates.
    std::optional<QRectF> secondRegionOverlayFrame(const ZaveloTheme &theme, double growWidth, double growHeight) const;
    // Lays out for the narrower of the two side regions at full window height, so that a width
    // chosen from it fits on either side. It needs the desktop platform and a side-by-side fold.
    std::optional<ZaveloLayout> narrowRegionLayout(const ZaveloTheme &theme) const;
    // The room before the hinge less both screen margins: a hinge at 480 with margins of 20 gives
    // 440. It has the same platform and fold conditions as narrowRegionLayout.
    std::optional<double> leadingRegionWidth(const ZaveloTheme &theme) const;
    // Looks only along the axis that the hinge divides; false without a fold.
    bool straddlesHinge(const QRectF &rect) const;
    // No value has two meanings, no fold or a rectangle that straddles the hinge; straddlesHinge
    // tells them apart.
    std::optional<ZaveloFold::Region> regionHolding(const QRectF &rect) const;

    // Columns and widths.
    Q_INVOKABLE int rowColumns(const zavelo::ui::ZaveloTheme &theme) const;
    Q_INVOKABLE double rowColumnWidth(const zavelo::ui::ZaveloTheme &theme) const;
    Q_INVOKABLE bool usesWideRowThumbnails(const zavelo::ui::ZaveloTheme &theme) const;
    Q_INVOKABLE double rowThumbnailWidth(const zavelo::ui::ZaveloTheme &theme) const;
    Q_INVOKABLE double rowThumbnailGap(const zavelo::ui::ZaveloTheme &theme) const;
    Q_INVOKABLE int itemColumns(const zavelo::ui::ZaveloTheme &theme) const;
    Q_INVOKABLE int posterColumns(const zavelo::ui::ZaveloTheme &theme, bool accessible) const;
    Q_INVOKABLE int categoryColumns(const zavelo::ui::ZaveloTheme &theme, bool accessible) const;
    Q_INVOKABLE double posterCardWidth(const zavelo::ui::ZaveloTheme &theme) const;
    Q_INVOKABLE double landscapeCardWidth(const zavelo::ui::ZaveloTheme &theme) const;
    Q_INVOKABLE double seasonPosterWidth(const zavelo::ui::ZaveloTheme &theme) const;
    SeasonCardMetrics seasonCardMetrics(const ZaveloTheme &theme) const;
    double listMaxWidth(const ZaveloTheme &theme) const;
    SpareWidth listSpareWidth(const ZaveloTheme &theme) const;
    double readableMaxWidth(const ZaveloTheme &theme) const;
    Q_INVOKABLE double messagePanelWidth(const zavelo::ui::ZaveloTheme &theme) const;

    // Folded columns: desktop with a side-by-side fold only.
    std::optional<FoldedColumns> foldedColumns(const ZaveloTheme &theme,
                                               double gap,
                                               bool useItemGap,
                                               const std::function<int(const ZaveloLayout &)> &columnRule) const;
    std::optional<FoldedColumns> foldedPosterColumns(const ZaveloTheme &theme, bool accessible) const;
    std::optional<FoldedColumns> foldedCategoryColumns(const ZaveloTheme &theme, bool accessible) const;
    std::optional<FoldedColumns> foldedItemColumns(const ZaveloTheme &theme) const;
    std::optional<FoldedColumns> foldedRowColumns(const ZaveloTheme &theme) const;

    // Heights.
    Q_INVOKABLE double titleBarHeight(const zavelo::ui::ZaveloTheme &theme) const;
    Q_INVOKABLE bool usesInlineTitle(const zavelo::ui::ZaveloTheme &theme) const;
    Q_INVOKABLE bool isStackedFold() const;
    Qt::Alignment stackedAlignment() const;
    Q_INVOKABLE double shelfHeight(const zavelo::ui::ZaveloTheme &theme,
                                   zavelo::ui::LayoutChoices::ShelfCardStyle style,
                                   bool accessible) const;
    Q_INVOKABLE int posterTitleLineLimit(const zavelo::ui::ZaveloTheme &theme, bool accessible) const;
    Q_INVOKABLE int posterNoteLineLimit(const zavelo::ui::ZaveloTheme &theme, bool accessible) const;
    std::optional<double> heroHeight(const ZaveloTheme &theme,
                                     ShelfCardStyle firstShelf,
                                     bool accessible,
                                     std::optional<double> topChrome,
                                     bool computeTopChrome) const;
    bool heroKeepsAspect(const ZaveloTheme &theme,
                         ShelfCardStyle firstShelf,
                         bool accessible,
                         std::optional<double> topChrome,
                         bool computeTopChrome) const;
    DetailPictureHeight
    detailPictureHeight(const ZaveloTheme &theme, bool showsOverview, double pictureWidth, double topChrome) const;
    Q_INVOKABLE double seasonStateHeight(const zavelo::ui::ZaveloTheme &theme) const;

    // Text roles and small selectors.
    Q_INVOKABLE zavelo::ui::FontRoleNamespace::FontRole headingRole(const zavelo::ui::ZaveloTheme &theme,
                                                                    bool accessible) const;
    Q_INVOKABLE zavelo::ui::FontRoleNamespace::FontRole posterTitleRole(const zavelo::ui::ZaveloTheme &theme) const;
    Q_INVOKABLE zavelo::ui::FontRoleNamespace::FontRole secondaryTextRole(const zavelo::ui::ZaveloTheme &theme) const;
    Q_INVOKABLE zavelo::ui::LayoutChoices::PillsArrangement pillsArrangement(const zavelo::ui::ZaveloTheme &theme,
                                                                             bool accessible) const;
    Q_INVOKABLE bool isCompact(const zavelo::ui::ZaveloTheme &theme) const;

    // Player overlay.
    double playerActionInsetFor(const ZaveloTheme &theme, bool accessible, bool foldable) const;
    double playerActionTrailingInsetFor(const ZaveloTheme &theme, bool compact, bool foldable) const;
    std::optional<double>
    overlayTextWidth(const ZaveloTheme &theme, bool transportShows, double trailingReserve, double minimum) const;

    // Compares every field exactly, `homeShelf` included, with no tolerance for small differences
    // in size; two layouts without a fold match on that field.
    friend bool operator==(const ZaveloLayout &, const ZaveloLayout &) = default;

private:
    // Tests the stored width class, not the width, so a class passed to the constructor is
    // respected.
    bool isDesktopWide(const ZaveloTheme &theme) const;
};

/// The flag on desktop, false on tv.
bool desktopAnd(const ZaveloTheme &theme, bool flag);
/// True only when both flags are.
bool bothFlags(bool first, bool second);
inline constexpr double zeroLength = 0;
double listRowContentInset(const ZaveloTheme &theme);

/// Marquee text scrolls only when focused and overflowing, and neither reduced motion nor a screen reader is on.
bool marqueeScrolls(bool focused, bool overflows, bool reduceMotion, bool screenReader);
/// The time to scroll `distance` at the theme's marquee speed, with that speed.
struct MarqueeTiming {
    double duration = 0;
    double speed = 0;
    friend bool operator==(const MarqueeTiming &, const MarqueeTiming &) = default;
};
MarqueeTiming marqueeDuration(const ZaveloTheme &theme, double distance);

} // namespace zavelo::ui
