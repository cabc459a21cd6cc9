#pragma once

#include <QAccessible>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace zavelo::ui
{

/// The two accessibility settings that change how views move: Reduce Motion and whether a screen reader is
/// listening. One object for the whole application, read by views as `Motion.reduceMotion`.
///
/// Reduce Motion follows the desktop's "enable-animations" setting (read through the settings portal, so it
/// works inside and outside a sandbox); where nothing answers, motion is not reduced. The screen reader is on
/// while Qt's accessibility bridge is active. Tests write both.
class Motion : public QObject, private QAccessible::ActivationObserver
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool reduceMotion READ reduceMotion WRITE setReduceMotion NOTIFY reduceMotionChanged)
    Q_PROPERTY(bool screenReader READ screenReader WRITE setScreenReader NOTIFY screenReaderChanged)

public:
    /// The application's instance, made on first use on the main thread; a QCoreApplication must exist.
    static Motion *instance();
    static Motion *create(QQmlEngine *, QJSEngine *);
    ~Motion() override;

    bool reduceMotion() const;
    void setReduceMotion(bool reduceMotion);
    bool screenReader() const;
    void setScreenReader(bool screenReader);

Q_SIGNALS:
    void reduceMotionChanged();
    void screenReaderChanged();

private:
    explicit Motion(QObject *parent);
    void accessibilityActiveChanged(bool active) override;
    void applyAnimationsSetting(const QVariant &value);

    bool m_reduceMotion = false;
    bool m_screenReader = false;
};

} // namespace zavelo::ui
