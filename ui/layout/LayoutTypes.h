#pragma once

#include <QList>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

// The small values that the layout helpers answer with.

namespace zavelo::ui
{

namespace LayoutChoices
{
Q_NAMESPACE
QML_NAMED_ELEMENT(LayoutChoice)
/// The card kind of a shelf, for its height.
enum class ShelfCardStyle { landscape, poster, notedPoster };
Q_ENUM_NS(ShelfCardStyle)
/// How choice pills share a row.
enum class PillsArrangement { sharedRow, ownWidthRow, stacked };
Q_ENUM_NS(PillsArrangement)
enum class PlayerActionArrangement { sideBySide, stacked };
Q_ENUM_NS(PlayerActionArrangement)
} // namespace LayoutChoices
using LayoutChoices::PillsArrangement;
using LayoutChoices::PlayerActionArrangement;
using LayoutChoices::ShelfCardStyle;

/// Grid columns split by a vertical hinge: `perRegion` columns of `width` on each side, with `middleSpacing`
/// between the last column before the hinge and the first after it.
struct FoldedColumns {
    Q_GADGET
    QML_VALUE_TYPE(foldedColumns)
    Q_PROPERTY(int perRegion MEMBER perRegion)
    Q_PROPERTY(double width MEMBER width)
    Q_PROPERTY(double middleSpacing MEMBER middleSpacing)
public:
    int perRegion = 0;
    double width = 0;
    double middleSpacing = 0;

    /// Where `column` begins when the columns are `spacing` apart: the hinge takes `middleSpacing` instead.
    Q_INVOKABLE double columnX(int column, double spacing) const;
    /// How far the cell `index` of a view that spaces its 2 × `perRegion` columns `cellWidth` apart moves to
    /// stand in its column, the columns being `spacing` apart.
    Q_INVOKABLE double cellShift(int index, double cellWidth, double spacing) const;

    /// One fixed grid column with the spacing that follows it.
    struct GridItem {
        double width = 0;
        double spacing = 0;
        friend bool operator==(const GridItem &, const GridItem &) = default;
    };
    /// 2 × `perRegion` columns, each followed by `spacing` except the last before the hinge.
    QList<GridItem> gridItems(double spacing) const;

    friend bool operator==(const FoldedColumns &, const FoldedColumns &) = default;
};

/// Room the player overlay keeps clear.
struct PlayerOverlaySafeArea {
    double trailing = 0;
    double bottom = 0;
    friend bool operator==(const PlayerOverlaySafeArea &, const PlayerOverlaySafeArea &) = default;
};

/// A width with its bound: `bound` is infinite when nothing limits it.
struct SpareWidth {
    double spare = 0;
    double bound = 0;
    friend bool operator==(const SpareWidth &, const SpareWidth &) = default;
};

/// The outer width of a season card, the padding around its poster and the mat.
struct SeasonCardMetrics {
    double width = 0;
    double padding = 0;
    double mat = 0;
    friend bool operator==(const SeasonCardMetrics &, const SeasonCardMetrics &) = default;
};

/// A detail picture's height with the floor that the window allows it.
struct DetailPictureHeight {
    double height = 0;
    double floor = 0;
    friend bool operator==(const DetailPictureHeight &, const DetailPictureHeight &) = default;
};

} // namespace zavelo::ui
