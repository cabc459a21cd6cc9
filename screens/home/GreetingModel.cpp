/*
 * Shows a greeting that passes through two timed stages and takes it down when the next load of
 * home ends. A greeting bumps the token, sets the text, starts the timer coroutine and then
 * listens for the end of the load; finishing cancels the timer and clears all three shown values.
 * The token ties a timer to its greeting, so a late wake-up changes nothing.
 */
#include "screens/home/GreetingModel.h"

#include "core/async/Clock.h"
#include "screens/home/AbstractHomeModel.h"

namespace zavelo
{

static constexpr Duration activityDelay = Duration::seconds(2);
static constexpr Duration slowDelay = Duration::seconds(8);

GreetingModel::GreetingModel(std::shared_ptr<Clock> clock, QObject *parent)
    : QObject(parent)
    , m_clock(std::move(clock))
{
}

GreetingModel::~GreetingModel()
{
    if (m_timer)
        m_timer->cancel();
}

void GreetingModel::greet(const QString &name, AbstractHomeModel *home)
{
    const qint64 token = ++m_token;
    // An empty name gives "Hi." without the comma.
    setGreeting(name.isEmpty() ? QStringLiteral("Hi.") : QStringLiteral("Hi, ") + name + QLatin1Char('.'));
    setShowsActivity(false);
    setSlow(false);
    startTimer(token);
    // Only the load that follows this greeting ends it; a reset or a newer greeting drops the connection.
    disconnect(m_homeLoad);
    // Without a home no load can end the greeting, so it stays until reset() or the next greet().
    if (!home)
        return;
    m_homeLoad = connect(home, &AbstractHomeModel::loadEnded, this, [this] {
        disconnect(m_homeLoad);
        finish();
    });
}

void GreetingModel::reset()
{
    ++m_token;
    disconnect(m_homeLoad);
    finish();
}

// Static and holding a QPointer, because the model may be destroyed while the coroutine sleeps.
// After each sleep the pointer is tested before anything is read through it.
Task<> GreetingModel::runTimer(QPointer<GreetingModel> model, std::shared_ptr<Clock> clock, qint64 token)
{
    const CancelToken cancel = co_await currentToken();
    const bool sleptActivity = co_await clock->sleep(activityDelay);
    Q_UNUSED(sleptActivity);
    if (cancel.isCancelled() || !model || model->m_token != token || !model->m_greeting)
        co_return;
    model->setShowsActivity(true);
    // Sleeps only for the remainder: 8 - 2 = 6 seconds after the indicator, which is 8 seconds
    // after the greeting.
    const bool sleptSlow = co_await clock->sleep(slowDelay - activityDelay);
    Q_UNUSED(sleptSlow);
    if (cancel.isCancelled() || !model || model->m_token != token)
        co_return;
    if (model->m_greeting)
        model->setSlow(true);
}

void GreetingModel::startTimer(qint64 token)
{
    if (m_timer)
        m_timer->cancel();
    m_timer = runTimer(QPointer<GreetingModel>(this), m_clock, token);
}

void GreetingModel::finish()
{
    // `m_timer` is already empty while the cancel runs.
    if (auto timer = std::exchange(m_timer, std::nullopt))
        timer->cancel();
    setGreeting(std::nullopt);
    setShowsActivity(false);
    setSlow(false);
}

const std::optional<QString> &GreetingModel::greeting() const
{
    return m_greeting;
}

QString GreetingModel::greetingText() const
{
    return m_greeting.value_or(QString());
}

bool GreetingModel::hasGreeting() const
{
    return m_greeting.has_value();
}

bool GreetingModel::showsActivity() const
{
    return m_showsActivity;
}

bool GreetingModel::isSlow() const
{
    return m_isSlow;
}

QString GreetingModel::statusText() const
{
    return m_isSlow ? QStringLiteral("Still loading. Big libraries can take a moment.")
                    : QStringLiteral("Getting your shelves ready.");
}

void GreetingModel::setGreeting(std::optional<QString> greeting)
{
    if (m_greeting == greeting)
        return;
    m_greeting = std::move(greeting);
    Q_EMIT greetingChanged();
}

void GreetingModel::setShowsActivity(bool shows)
{
    if (m_showsActivity == shows)
        return;
    m_showsActivity = shows;
    Q_EMIT showsActivityChanged();
}

void GreetingModel::setSlow(bool slow)
{
    if (m_isSlow == slow)
        return;
    m_isSlow = slow;
    Q_EMIT isSlowChanged();
}

} // namespace zavelo
