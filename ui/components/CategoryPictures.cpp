/*
 * Maps a picture count to exactly one of three looks: 0 or less gives the fallback, 3 the first
 * picture, 9 a mosaic of four.
 */
#include "ui/components/CategoryPictures.h"

namespace zavelo::ui
{

CategoryPictures CategoryRules::pictures(int count)
{
    if (count <= 0)
        return {.showsFirst = false, .showsFallback = true, .mosaicCount = 0};
    if (count < categoryMosaicSize)
        return {.showsFirst = true, .showsFallback = false, .mosaicCount = 0};
    return {.showsFirst = false, .showsFallback = false, .mosaicCount = categoryMosaicSize};
}

} // namespace zavelo::ui
