#include "app/root/WindowPlacement.h"

#include <algorithm>
#include <limits>

namespace zavelo::WindowPlacement
{

namespace
{

QRect centred(QSize size, const QRect &screen)
{
    QRect frame(QPoint(), size.boundedTo(screen.size()));
    frame.moveCenter(screen.center());
    return frame;
}

// In 64 bits: QRect's own intersection wraps around for a frame at the far end of the int range.
qint64 sharedArea(const QRect &frame, const QRect &screen)
{
    const qint64 width = std::min<qint64>(frame.right(), screen.right()) - std::max<qint64>(frame.left(), screen.left());
    const qint64 height = std::min<qint64>(frame.bottom(), screen.bottom()) - std::max<qint64>(frame.top(), screen.top());
    return width >= 0 && height >= 0 ? (width + 1) * (height + 1) : 0;
}

/// QRect keeps its edges, not its size: a frame reaching across more than the int range has no size to move by.
bool measurable(const QRect &frame)
{
    constexpr qint64 intMax = std::numeric_limits<int>::max();
    return qint64(frame.right()) - frame.left() + 1 <= intMax && qint64(frame.bottom()) - frame.top() + 1 <= intMax;
}

} // namespace

QRect placed(const std::optional<QRect> &saved, const QList<QRect> &screens, QSize defaultSize)
{
    if (screens.isEmpty())
        return saved.value_or(QRect(QPoint(), defaultSize));
    if (!saved || !measurable(*saved))
        return centred(defaultSize, screens.first());
    const auto holder = std::max_element(screens.begin(), screens.end(), [&](const QRect &a, const QRect &b) {
        return sharedArea(*saved, a) < sharedArea(*saved, b);
    });
    if (sharedArea(*saved, *holder) == 0)
        return centred(saved->size(), screens.first());
    const QSize size = saved->size().boundedTo(holder->size());
    const int left = std::clamp(saved->left(), holder->left(), holder->left() + holder->width() - size.width());
    const int top = std::clamp(saved->top(), holder->top(), holder->top() + holder->height() - size.height());
    return QRect(QPoint(left, top), size);
}

} // namespace zavelo::WindowPlacement
