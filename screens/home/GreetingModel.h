#pragma once

#include "core/async/Task.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <optional>

namespace zavelo
{

class AbstractHomeModel;
class Clock;

/// The greeting that covers the window after a sign-in while home loads its first shelves, with an activity
/// indicator after 2 seconds and a note for slow libraries after 8.
class GreetingModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool hasGreeting READ hasGreeting NOTIFY greetingChanged)
    Q_PROPERTY(QString greeting READ greetingText NOTIFY greetingChanged)
    Q_PROPERTY(bool showsActivity READ showsActivity NOTIFY showsActivityChanged)
    Q_PROPERTY(bool isSlow READ isSlow NOTIFY isSlowChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY isSlowChanged)

public:
    explicit GreetingModel(std::shared_ptr<Clock> clock, QObject *parent = nullptr);
    ~GreetingModel() override;

    /// Greets `name` until `home` reports the end of its next load or the greeting is reset or replaced.
    void greet(const QString &name, AbstractHomeModel *home);
    /// Ends any greeting at once.
    void reset();

    const std::optional<QString> &greeting() const;
    /// The greeting, or the empty text when none is shown.
    QString greetingText() const;
    bool hasGreeting() const;
    bool showsActivity() const;
    bool isSlow() const;
    QString statusText() const;

Q_SIGNALS:
    void greetingChanged();
    void showsActivityChanged();
    void isSlowChanged();

private:
    static Task<> runTimer(QPointer<GreetingModel> model, std::shared_ptr<Clock> clock, qint64 token);
    void startTimer(qint64 token);
    void finish();
    void setGreeting(std::optional<QString> greeting);
    void setShowsActivity(bool shows);
    void setSlow(bool slow);

    std::shared_ptr<Clock> m_clock;
    std::optional<QString> m_greeting;
    bool m_showsActivity = false;
    bool m_isSlow = false;
    /// Bumped by every greet and reset, so that a stale timer leaves a newer greeting alone.
    qint64 m_token = 0;
    QMetaObject::Connection m_homeLoad;
    std::optional<Task<>> m_timer;
};

} // namespace zavelo
