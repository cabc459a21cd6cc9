#include "app/root/WindowPlacement.h"

#include <algorithm>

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

qint64 sharedArea(const QRect &frame, const QRect &screen)
{
    const QRect shared = frame.intersected(screen);
    return qint64(shared.width()) * shared.height();
}

} // namespace

QRect placed(const std::optional<QRect> &saved, const QList<QRect> &screens, QSize defaultSize)
{
    if (screens.isEmpty())
        return saved.value_or(QRect(QPoint(), defaultSize));
    if (!saved)
        return centred(defaultSize, screens.first());
    const auto holder = std::max_element(screens.begin(), screens.end(), [&](const QRect &a, const QRect &b) {
        return sharedArea(*saved, a) < sharedArea(*saved, b);
    });
    if (sharedArea(*saved, *holder) == 0)
        return centred(saved->size(), screens.first());
    QRect frame(saved->topLeft(), saved->size().boundedTo(holder->size()));
    frame.moveLeft(std::clamp(frame.left(), holder->left(), holder->left() + holder->width() - frame.width()));
    frame.moveTop(std::clamp(frame.top(), holder->top(), holder->top() + holder->height() - frame.height()));
    return frame;
}

} // namespace zavelo::WindowPlacement
