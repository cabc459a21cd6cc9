#include "ui/components/CategoryPictures.h"

namespace zavelo::ui
{

CategoryPictures categoryPictures(qsizetype count)
{
    if (count <= 0)
        return {.showsFirst = false, .showsFallback = true, .mosaicCount = 0};
    if (count < categoryMosaicSize)
        return {.showsFirst = true, .showsFallback = false, .mosaicCount = 0};
    return {.showsFirst = false, .showsFallback = false, .mosaicCount = categoryMosaicSize};
}

CategoryPictures CategoryRules::pictures(int count) const
{
    return categoryPictures(count);
}

} // namespace zavelo::ui
