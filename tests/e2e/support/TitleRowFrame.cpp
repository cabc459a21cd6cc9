#include "tests/e2e/support/TitleRowFrame.h"

#include <QColor>

#include <algorithm>

namespace zavelo
{

namespace
{

constexpr int rowHeight = 52;
constexpr int gap = 8;
constexpr int touchTarget = 44;

// Past this grey level a pixel is text or a symbol; below the other it is the canvas or the chrome.
constexpr int light = 150;
constexpr int dark = 40;

} // namespace

QRect titleRowBand(const QImage &frame)
{
    // The menu bar is drawn in one colour to its end; the row starts where its last column changes colour.
    const int x = frame.width() - 3;
    const QRgb bar = frame.pixel(x, 2);
    int top = 2;
    while (top < frame.height() && frame.pixel(x, top) == bar)
        ++top;
    return {0, top, frame.width(), rowHeight};
}

QRect sidebarToggleArea(const QRect &row)
{
    return {row.left() + gap, row.top() + gap / 2, touchTarget, touchTarget};
}

QRect sidebarHeaderArea(const QRect &row)
{
    return {row.left(), row.bottom() + 1, 4 * touchTarget, 2 * touchTarget};
}

int brightest(const QImage &frame, const QRect &area)
{
    const QRect inside = area.intersected(frame.rect());
    int level = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            level = std::max(level, qGray(frame.pixel(x, y)));
    }
    return level;
}

bool drawsLight(const QImage &frame, const QRect &area)
{
    return brightest(frame, area) > light;
}

bool drawsNothing(const QImage &frame, const QRect &area)
{
    return brightest(frame, area) < dark;
}

bool drawsSidebar(const QImage &frame)
{
    return !frame.isNull() && drawsLight(frame, sidebarHeaderArea(titleRowBand(frame)));
}

} // namespace zavelo
