/*
 * Decides from the theme, layout and control state how wide an artwork tile is, what it shows and
 * how its glyph, title and opacity come out. Optional numbers arrive from QML as QVariant and pass
 * through one parser, which turns unusable ones into nullopt; an empty QVariant carries a missing
 * width back to QML.
 */
#include "ui/views/rules/ArtworkRules.h"

#include "ui/theme/ThemeFonts.h"

#include <cmath>

namespace zavelo::ui
{

namespace
{

// QML hands absent values as undefined; a value that is not a finite number is treated as absent too.
std::optional<double> optionalNumber(const QVariant &value)
{
    bool isNumber = false;
    // Numeric strings convert too, so "120" counts as 120, while "abc", NaN and infinity are
    // absent. Zero and negative numbers pass unchanged.
    const double number = value.toDouble(&isNumber);
    if (!value.isValid() || value.isNull() || !isNumber || !std::isfinite(number))
        return std::nullopt;
    return number;
}

std::optional<double> defaultWidth(ArtworkShape shape, const ZaveloTheme &theme, const ZaveloLayout &layout)
{
    // The two flags need different platforms and cannot both hold, so their order in the choices
    // below does not matter.
    const bool wide = theme.platform == ZaveloPlatform::Desktop && layout.widthClass == ZaveloLayout::WidthClass::wide;
    const bool homeShelf = theme.platform == ZaveloPlatform::Television && layout.homeShelf;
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

} // namespace

QVariant ArtworkRules::width(ArtworkShape shape,
                             bool fillsWidth,
                             const QVariant &width,
                             const ZaveloTheme &theme,
                             const ZaveloLayout &layout)
{
    if (fillsWidth)
        return {};
    if (const auto given = optionalNumber(width))
        return *given;
    const std::optional<double> shapeWidth = defaultWidth(shape, theme, layout);
    // A backdrop has to give an invalid QVariant, which QML sees as undefined, and not a width of
    // 0.
    return shapeWidth ? QVariant(*shapeWidth) : QVariant();
}

double ArtworkRules::aspectRatio(ArtworkShape shape)
{
    // A poster 200 wide is 300 tall; a thumbnail 320 wide is 180 tall.
    return shape == ArtworkShape::Poster ? 2.0 / 3.0 : 16.0 / 9.0;
}

ArtworkContent
ArtworkRules::content(bool hasPicture, bool fitsPicture, bool hasSymbol, bool hasTitle, ArtworkShape shape)
{
    if (hasPicture)
        return fitsPicture ? ArtworkContent::FittedPicture : ArtworkContent::Picture;
    if (hasSymbol)
        return ArtworkContent::Symbol;
    if (hasTitle && shape != ArtworkShape::Backdrop)
        return ArtworkContent::Title;
    return ArtworkContent::Nothing;
}

QFont ArtworkRules::glyphFont(ArtworkShape shape, const ZaveloTheme &theme, TextSize textSize)
{
    return resolveFont(shape == ArtworkShape::RowThumbnail ? theme.rowThumbnailGlyph : theme.display, textSize);
}

double ArtworkRules::titleMinimumScale(const QVariant &titleLines, const ZaveloTheme &theme)
{
    // Only the presence of a line count matters, not its value: 1 and 3 give the same scale.
    return optionalNumber(titleLines) ? theme.seasonTitleMinScale : 1.0;
}

double ArtworkRules::opacity(InteractionState state)
{
    return state.disabled ? disabledOpacity : 1.0;
}

} // namespace zavelo::ui
