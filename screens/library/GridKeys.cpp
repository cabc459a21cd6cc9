/*
 * Computes focus targets by arithmetic on row-by-row cell indexes, after bringing the index and
 * the column count into range.
 */
#include "screens/library/GridKeys.h"

#include <algorithm>
#include <cmath>

namespace zavelo
{

int GridKeys::target(int key, int index, int count, int columns, double viewHeight, double cellHeight)
{
    if (count <= 0)
        return -1;
    const int last = count - 1;
    const int from = std::clamp(index, 0, last);
    const int width = std::max(columns, 1);
    // Only whole rows count: a height of 500 with cells of 200 gives 2. A cell height of zero or
    // less gives one row and avoids the division.
    const int rows = cellHeight > 0 ? std::max(1, int(std::floor(viewHeight / cellHeight))) : 1;
    const int screen = rows * width;
    switch (key) {
    case Qt::Key_Home:
        return 0;
    case Qt::Key_End:
        return last;
    case Qt::Key_PageDown: {
        if (from <= last - screen)
            return from + screen;
        // With 10 cells in 4 columns and two rows per screen, index 7 aims at cell 11 and ends at
        // 9, the last cell.
        const int lastRowCell = last - last % width + from % width;
        return std::max(from, std::min(lastRowCell, last));
    }
    case Qt::Key_PageUp:
        return from >= screen ? from - screen : from % width;
    default:
        return from;
    }
}

} // namespace zavelo
