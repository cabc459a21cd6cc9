#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

// The small value types that the theme is made of.
//
// Each enum lives in a namespace of its own, which QML names after the enum, and is brought out by a `using`. What
// moc reads (properties, invokables) spells it with that namespace, zavelo::ui::ZaveloWeightNamespace::ZaveloWeight:
// the QML type information names a type as it is written there, and only the real name resolves to the enum.

namespace zavelo::ui
{

namespace ZaveloPlatformNamespace
{
Q_NAMESPACE
QML_NAMED_ELEMENT(ZaveloPlatform)
/// The layout family of a theme preset.
enum class ZaveloPlatform { Television, Desktop };
Q_ENUM_NS(ZaveloPlatform)
} // namespace ZaveloPlatformNamespace
using ZaveloPlatformNamespace::ZaveloPlatform;

namespace ZaveloWeightNamespace
{
Q_NAMESPACE
QML_NAMED_ELEMENT(ZaveloWeight)
enum class ZaveloWeight { regular, medium, semibold, bold };
Q_ENUM_NS(ZaveloWeight)
} // namespace ZaveloWeightNamespace
using ZaveloWeightNamespace::ZaveloWeight;

namespace ZaveloTextStyleNamespace
{
Q_NAMESPACE
QML_NAMED_ELEMENT(ZaveloTextStyle)
/// The text styles whose size follows the user's text size.
enum class ZaveloTextStyle { largeTitle, title2, headline, body, subheadline, footnote, caption };
Q_ENUM_NS(ZaveloTextStyle)
} // namespace ZaveloTextStyleNamespace
using ZaveloTextStyleNamespace::ZaveloTextStyle;

/// A font token: a scaling token follows the user's text size through its text style, a fixed one keeps `size`.
struct ZaveloFont {
    Q_GADGET
    QML_VALUE_TYPE(zaveloFont)
    Q_PROPERTY(double size MEMBER size)
    Q_PROPERTY(zavelo::ui::ZaveloWeightNamespace::ZaveloWeight weight MEMBER weight)
    Q_PROPERTY(zavelo::ui::ZaveloTextStyleNamespace::ZaveloTextStyle textStyle MEMBER textStyle)
    Q_PROPERTY(bool scales MEMBER scales)
public:
    double size = 0;
    ZaveloWeight weight = ZaveloWeight::regular;
    ZaveloTextStyle textStyle = ZaveloTextStyle::body;
    bool scales = false;

    friend bool operator==(const ZaveloFont &, const ZaveloFont &) = default;
};

struct ZaveloShadow {
    Q_GADGET
    QML_VALUE_TYPE(zaveloShadow)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(double radius MEMBER radius)
    Q_PROPERTY(double y MEMBER y)
public:
    QColor color;
    double radius = 0;
    double y = 0;

    friend bool operator==(const ZaveloShadow &, const ZaveloShadow &) = default;
};

/// A shade drawn over a picture from one edge: `coverage` is the share of the picture it covers, `opacity` its
/// strength at the edge.
struct ZaveloScrim {
    Q_GADGET
    QML_VALUE_TYPE(zaveloScrim)
    Q_PROPERTY(Edge edge MEMBER edge)
    Q_PROPERTY(double coverage MEMBER coverage)
    Q_PROPERTY(double opacity MEMBER opacity)
public:
    enum class Edge { top, leading, bottom, trailing };
    Q_ENUM(Edge)

    Edge edge = Edge::bottom;
    double coverage = 0;
    double opacity = 0;

    friend bool operator==(const ZaveloScrim &, const ZaveloScrim &) = default;
};
using ZaveloScrims = QList<ZaveloScrim>;

struct ZaveloInsets {
    Q_GADGET
    QML_VALUE_TYPE(zaveloInsets)
    Q_PROPERTY(double top MEMBER top)
    Q_PROPERTY(double leading MEMBER leading)
    Q_PROPERTY(double bottom MEMBER bottom)
    Q_PROPERTY(double trailing MEMBER trailing)
public:
    double top = 0;
    double leading = 0;
    double bottom = 0;
    double trailing = 0;

    friend bool operator==(const ZaveloInsets &, const ZaveloInsets &) = default;
};

/// The blur behind the desktop title row: a tint of opacity `tint` over the blur, fading out over `feather`.
struct TitleRowBlur {
    Q_GADGET
    QML_VALUE_TYPE(titleRowBlur)
    Q_PROPERTY(double tint MEMBER tint)
    Q_PROPERTY(double feather MEMBER feather)
    Q_PROPERTY(Material material READ material CONSTANT)
public:
    /// The thinnest translucent backing the window system offers.
    enum class Material { ultraThin };
    Q_ENUM(Material)

    double tint = 0;
    double feather = 0;

    Material material() const
    {
        return Material::ultraThin;
    }

    friend bool operator==(const TitleRowBlur &, const TitleRowBlur &) = default;
};

} // namespace zavelo::ui
