#pragma once

#include "core/Duration.h"
#include "core/async/Clock.h"
#include "core/async/Task.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

namespace zavelo::ui
{

class Motion;

/// What the window says to assistive technology. Qt 6.4 has no announcements, and on Linux a screen reader
/// speaks an alert message whose name changes: every announcement becomes the name of the window's one
/// alert-message item (`Announcements`), and saying the same text again tells the screen reader again.
///
/// AT-SPI reports nothing about the speech itself, so when it ends is an estimate: an announcement counts as
/// spoken once its speaking time has passed, and as cut short when a newer one replaces it first. Main thread only.
class Announcer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the application model")
    /// The last announcement: the alert item's name.
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    /// The alert item that speaks; it writes itself here.
    Q_PROPERTY(QQuickItem *item READ item WRITE setItem NOTIFY itemChanged)

public:
    /// `motion` says whether a screen reader listens.
    Announcer(std::shared_ptr<Clock> clock, const Motion &motion, QObject *parent = nullptr);
    ~Announcer() override;

    QString text() const
    {
        return m_text;
    }
    QQuickItem *item() const
    {
        return m_item;
    }
    void setItem(QQuickItem *item);

    /// Says the text; answers whether a screen reader listens, and only then does `finished` follow.
    Q_INVOKABLE bool announce(const QString &text);

    /// How long a screen reader takes to say the text at a common speaking rate, within bounds.
    static Duration speakingTime(const QString &text);

Q_SIGNALS:
    void textChanged();
    void itemChanged();
    /// A listened announcement ended: spoken after its speaking time, or not when a newer one cut it short.
    void finished(const QString &text, bool success);

private:
    void interrupt();
    static Task<> speak(QPointer<Announcer> announcer, std::shared_ptr<Clock> clock, Duration time, int generation);

    std::shared_ptr<Clock> m_clock;
    const Motion &m_motion;
    QString m_text;
    QPointer<QQuickItem> m_item;
    /// The announcement a screen reader is taken to be saying, with its generation.
    std::optional<QString> m_speaking;
    int m_generation = 0;
    std::optional<Task<>> m_speech;
};

} // namespace zavelo::ui
