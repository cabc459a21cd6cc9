#pragma once

#include <QList>
#include <QMetaMethod>
#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>
#include <utility>

namespace zavelo
{

/// One notifying signal of one object: a change that a derivation depends on.
struct ChangeSource {
    QPointer<const QObject> sender;
    QMetaMethod signal;

    template<class Sender, class Signal>
    static ChangeSource of(const Sender *sender, Signal signal)
    {
        return ChangeSource{sender, QMetaMethod::fromSignal(signal)};
    }
};

/// Collects the signals a read depends on. Outside QML and QProperty, Qt tracks no dependencies, so every read names
/// what it reads, as it reads it: `tracker.read(session, &PlaybackSession::stateChanged)`.
class ChangeTracker
{
public:
    template<class Sender, class Signal>
    void read(const Sender *sender, Signal signal)
    {
        if (sender)
            m_sources.append(ChangeSource::of(sender, signal));
    }
    void read(const ChangeSource &source)
    {
        if (source.sender)
            m_sources.append(source);
    }
    void read(const QList<ChangeSource> &sources)
    {
        for (const auto &source : sources)
            read(source);
    }

    const QList<ChangeSource> &sources() const
    {
        return m_sources;
    }

private:
    QList<ChangeSource> m_sources;
};

/// The untyped part of SignalBinding: the one-shot connections and the coalesced pass.
class SignalBindingBase : public QObject
{
    Q_OBJECT

public:
    bool stopped() const
    {
        return m_stopped;
    }
    /// Ends the binding: no pass runs after this, not even one already scheduled.
    void stop();

protected:
    explicit SignalBindingBase(QObject *parent);
    /// Reads under `tracker` and keeps the value for applyRead().
    virtual void read(ChangeTracker &tracker) = 0;
    /// Applies the value of the last read().
    virtual void applyRead() = 0;
    /// One pass: read, connect to what the read named, apply.
    void pass();

private Q_SLOTS:
    void changed();

private:
    void scheduledPass();
    void disconnectAll();

    QList<QMetaObject::Connection> m_connections;
    bool m_scheduled = false;
    bool m_stopped = false;
};

/// Re-runs a read whenever something it read changed and hands each new value to `apply`, until stopped or
/// destroyed. The first value is applied before the constructor returns. A change schedules one queued pass;
/// further changes before it runs are coalesced into it, and `apply` never runs inside the change itself, so a
/// change that `apply` makes is picked up by a later pass. The value applied is the state when the pass runs.
template<class T>
class SignalBinding final : public SignalBindingBase
{
public:
    SignalBinding(std::function<T(ChangeTracker &)> read,
                  std::function<void(const T &)> apply,
                  QObject *parent = nullptr)
        : SignalBindingBase(parent)
        , m_read(std::move(read))
        , m_apply(std::move(apply))
    {
        pass();
    }

protected:
    void read(ChangeTracker &tracker) override
    {
        m_value = m_read(tracker);
    }
    void applyRead() override
    {
        m_apply(*m_value);
    }

private:
    std::function<T(ChangeTracker &)> m_read;
    std::function<void(const T &)> m_apply;
    std::optional<T> m_value;
};

} // namespace zavelo
