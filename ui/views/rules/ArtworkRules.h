#pragma once

#include "ui/layout/ZaveloLayout.h"
#include "ui/theme/ZaveloTheme.h"

#include <QObject>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

// How an artwork tile is sized and what it shows. Every card and row draws its picture through the artwork view,
// so these rules set the picture size of all of them.

namespace zavelo::ui
{

namespace ArtworkShapeNamespace
{
Q_NAMESPACE
QML_NAMED_ELEMENT(ArtworkShape)
enum class ArtworkShape { Poster, Landscape, Thumbnail, RowThumbnail, Backdrop };
Q_ENUM_NS(ArtworkShape)
} // namespace ArtworkShapeNamespace
using ArtworkShapeNamespace::ArtworkShape;

namespace ArtworkContentNamespace
{
Q_NAMESPACE
QML_NAMED_ELEMENT(ArtworkContent)
/// What a tile draws over its placeholder colour.
enum class ArtworkContent { Picture, FittedPicture, Symbol, Title, Nothing };
Q_ENUM_NS(ArtworkContent)
} // namespace ArtworkContentNamespace
using ArtworkContentNamespace::ArtworkContent;

/// The artwork rules, for QML and C++. An absent width or line limit is `undefined`; a value that is not a finite
/// number counts as absent.
class ArtworkRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The width a tile imposes, first rule that applies: none when it fills its container's width, else the
    /// explicit width, else the shape's default (desktop reads the width class, tv the layout's home-shelf flag; a
    /// backdrop has none). None (undefined) means the tile takes the width its container offers.
    Q_INVOKABLE static QVariant width(zavelo::ui::ArtworkShapeNamespace::ArtworkShape shape,
                                      bool fillsWidth,
                                      const QVariant &width,
                                      const zavelo::ui::ZaveloTheme &theme,
                                      const zavelo::ui::ZaveloLayout &layout);
    /// Width to height: 2/3 for posters, 16/9 for every other shape.
    Q_INVOKABLE static double aspectRatio(zavelo::ui::ArtworkShapeNamespace::ArtworkShape shape);
    /// The first layer that applies: a picture hides the symbol, the detail and the title; a symbol hides the
    /// title; a backdrop never shows its title.
    Q_INVOKABLE static zavelo::ui::ArtworkContentNamespace::ArtworkContent
    content(bool hasPicture,
            bool fitsPicture,
            bool hasSymbol,
            bool hasTitle,
            zavelo::ui::ArtworkShapeNamespace::ArtworkShape shape);
    /// The placeholder symbol's font at the user's text size; the symbol is drawn at its pixel size. Row
    /// thumbnails have their own glyph size.
    Q_INVOKABLE static QFont glyphFont(zavelo::ui::ArtworkShapeNamespace::ArtworkShape shape,
                                       const zavelo::ui::ZaveloTheme &theme,
                                       zavelo::ui::TextSizeNamespace::TextSize textSize);
    /// How far the placeholder title may shrink before it truncates: not at all without a line limit.
    Q_INVOKABLE static double titleMinimumScale(const QVariant &titleLines, const zavelo::ui::ZaveloTheme &theme);
    /// The opacity of a tile in a control of this state.
    Q_INVOKABLE static double opacity(zavelo::ui::InteractionState state);
};

} // namespace zavelo::ui
