#include "ui/environment/Announcer.h"

#include "ui/environment/Motion.h"

#include <QAccessible>
#include <algorithm>

namespace zavelo::ui
{

namespace
{

// Screen readers speak about 180 words a minute by default, some 15 characters a second, and start a moment
// after the event reaches them. The bounds keep a short text from settling before it was heard and a long one
// from holding what waits on it.
constexpr double charactersPerSecond = 15;
constexpr double leadSeconds = 0.5;
constexpr double shortestSeconds = 1;
constexpr double longestSeconds = 10;

} // namespace

Announcer::Announcer(std::shared_ptr<Clock> clock, const Motion &motion, QObject *parent)
    : QObject(parent)
    , m_clock(std::move(clock))
    , m_motion(motion)
{
}

Announcer::~Announcer()
{
    if (m_speech)
        m_speech->cancel();
}

void Announcer::setItem(QQuickItem *item)
{
    if (m_item == item)
        return;
    m_item = item;
    Q_EMIT itemChanged();
}

Duration Announcer::speakingTime(const QString &text)
{
    const double seconds = leadSeconds + double(text.size()) / charactersPerSecond;
    return Duration::fromSeconds(std::clamp(seconds, shortestSeconds, longestSeconds));
}

bool Announcer::announce(const QString &text)
{
    if (text != m_text) {
        // The item's name follows the text, and Qt tells assistive technology of the new name.
        m_text = text;
        Q_EMIT textChanged();
    } else if (m_item) {
        // The name stays the same, so Qt says nothing: the change is told here.
        QAccessibleEvent event(m_item.data(), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    if (!m_motion.screenReader())
        return false;
    interrupt();
    m_speaking = text;
    m_generation += 1;
    QPointer<Announcer> self(this);
    auto speech = speak(this, m_clock, speakingTime(text), m_generation);
    if (self)
        m_speech = std::move(speech);
    return true;
}

void Announcer::interrupt()
{
    if (m_speech)
        m_speech->cancel();
    m_speech.reset();
    if (const auto cut = std::exchange(m_speaking, std::nullopt))
        Q_EMIT finished(*cut, false);
}

Task<> Announcer::speak(QPointer<Announcer> announcer, std::shared_ptr<Clock> clock, Duration time, int generation)
{
    const bool slept = co_await clock->sleep(time);
    if (!slept || !announcer || announcer->m_generation != generation)
        co_return;
    if (const auto spoken = std::exchange(announcer->m_speaking, std::nullopt))
        Q_EMIT announcer->finished(*spoken, true);
}

} // namespace zavelo::ui
