/*
 * Turns the window's frame and full-screen flag into preference values and back. Saving writes
 * what it is given; reading checks the text step by step and answers with no frame at the first
 * failure instead of repairing it.
 */
#include "platform/stores/WindowFrameStore.h"

#include <QStringList>

#include <limits>

namespace zavelo
{

namespace
{

// Renaming either key would leave the values already saved under it unread.
const QString frameKey = QStringLiteral("windowFrame");
const QString fullScreenKey = QStringLiteral("windowFullScreen");

} // namespace

WindowFrameStore::WindowFrameStore(std::shared_ptr<PreferenceFile> defaults)
    : m_defaults(std::move(defaults))
{
}

std::optional<QRect> WindowFrameStore::frame() const
{
    const auto text = m_defaults->string(frameKey);
    if (!text)
        return std::nullopt;
    // Empty parts are kept, so "0 0  1280 720" with a doubled space splits into five and is
    // refused.
    const auto parts = text->split(u' ');
    if (parts.size() != 4)
        return std::nullopt;
    int numbers[4] = {};
    for (int index = 0; index < 4; ++index) {
        bool ok = false;
        numbers[index] = parts[index].toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    if (numbers[2] <= 0 || numbers[3] <= 0)
        return std::nullopt;
    // QRect keeps its edges and works out its size, and the edges of the edges, in int: a frame has to stay
    // clear of both ends of the range.
    constexpr int intMin = std::numeric_limits<int>::min();
    // The sums are made in 64 bits so that they cannot overflow themselves: x 2147483000 with
    // width 1280 gives 2147484280, above 2147483647, and is refused.
    constexpr qint64 intMax = std::numeric_limits<int>::max();
    if (numbers[0] == intMin || numbers[1] == intMin || qint64(numbers[0]) + numbers[2] > intMax
        || qint64(numbers[1]) + numbers[3] > intMax)
        return std::nullopt;
    return QRect(numbers[0], numbers[1], numbers[2], numbers[3]);
}

void WindowFrameStore::setFrame(const QRect &frame)
{
    m_defaults->set(frameKey,
                    QStringLiteral("%1 %2 %3 %4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height()));
}

bool WindowFrameStore::fullScreen() const
{
    return m_defaults->boolean(fullScreenKey).value_or(false);
}

void WindowFrameStore::setFullScreen(bool fullScreen)
{
    m_defaults->set(fullScreenKey, fullScreen);
}

} // namespace zavelo
