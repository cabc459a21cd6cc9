#include "ui/views/rules/ArtworkRules.h"

#include "ui/theme/ThemeFonts.h"

#include <algorithm>
#include <cmath>

namespace zavelo::ui
{

namespace
{

// QML hands absent values as undefined; a value that is not a finite number is treated as absent too.
std::optional<double> optionalNumber(const QVariant &value)
{
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    if (!value.isValid() || value.isNull() || !isNumber || !std::isfinite(number))
        return std::nullopt;
    return number;
}

} // namespace

std::optional<double> defaultArtworkWidth(ArtworkShape shape, const ZaveloTheme &theme, const ZaveloLayout &layout)
{
    const bool wide = theme.platform == ZaveloPlatform::Phone && layout.widthClass == ZaveloLayout::WidthClass::wide;
    const bool homeShelf = theme.platform == ZaveloPlatform::TV && layout.homeShelf;
    switch (shape) {
    case ArtworkShape::Poster:
        return wide ? theme.widePosterWidth : homeShelf ? theme.homePosterWidth : theme.posterWidth;
    case ArtworkShape::Landscape:
        return wide ? theme.wideLandscapeWidth : homeShelf ? theme.homeLandscapeWidth : theme.landscapeWidth;
    case ArtworkShape::Thumbnail:
        return theme.thumbnailWidth;
    case ArtworkShape::RowThumbnail:
        return theme.folderRowThumbnailWidth;
    case ArtworkShape::Backdrop:
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<double> artworkWidth(ArtworkShape shape,
                                   bool fillsWidth,
                                   std::optional<double> width,
                                   const ZaveloTheme &theme,
                                   const ZaveloLayout &layout)
{
    if (fillsWidth)
        return std::nullopt;
    if (width)
        return width;
    return defaultArtworkWidth(shape, theme, layout);
}

double artworkAspectRatio(ArtworkShape shape)
{
    return shape == ArtworkShape::Poster ? 2.0 / 3.0 : 16.0 / 9.0;
}

ArtworkContent artworkContent(bool hasPicture, bool fitsPicture, bool hasSymbol, bool hasTitle, ArtworkShape shape)
{
    if (hasPicture)
        return fitsPicture ? ArtworkContent::FittedPicture : ArtworkContent::Picture;
    if (hasSymbol)
        return ArtworkContent::Symbol;
    if (hasTitle && shape != ArtworkShape::Backdrop)
        return ArtworkContent::Title;
    return ArtworkContent::Nothing;
}

ZaveloFont artworkGlyphFont(ArtworkShape shape, const ZaveloTheme &theme)
{
    return shape == ArtworkShape::RowThumbnail ? theme.rowThumbnailGlyph : theme.display;
}

double artworkTitleMinimumScale(std::optional<int> titleLines, const ZaveloTheme &theme)
{
    return titleLines ? theme.seasonTitleMinScale : 1.0;
}

double tileOpacity(InteractionState state)
{
    return state.disabled ? disabledOpacity : 1.0;
}

QVariant ArtworkRules::width(ArtworkShape shape,
                             bool fillsWidth,
                             const QVariant &width,
                             const ZaveloTheme &theme,
                             const ZaveloLayout &layout) const
{
    const std::optional<double> imposed = artworkWidth(shape, fillsWidth, optionalNumber(width), theme, layout);
    return imposed ? QVariant(*imposed) : QVariant();
}

double ArtworkRules::aspectRatio(ArtworkShape shape) const
{
    return artworkAspectRatio(shape);
}

ArtworkContent
ArtworkRules::content(bool hasPicture, bool fitsPicture, bool hasSymbol, bool hasTitle, ArtworkShape shape) const
{
    return artworkContent(hasPicture, fitsPicture, hasSymbol, hasTitle, shape);
}

QFont ArtworkRules::glyphFont(ArtworkShape shape, const ZaveloTheme &theme, TextSize textSize) const
{
    return resolveFont(artworkGlyphFont(shape, theme), textSize);
}

double ArtworkRules::titleMinimumScale(const QVariant &titleLines, const ZaveloTheme &theme) const
{
    const std::optional<double> lines = optionalNumber(titleLines);
    return artworkTitleMinimumScale(lines ? std::optional<int>(int(std::clamp(*lines, 0.0, 1000.0))) : std::nullopt,
                                    theme);
}

double ArtworkRules::opacity(InteractionState state) const
{
    return tileOpacity(state);
}

} // namespace zavelo::ui
