#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zavelo
{

/// The update dialog's state and texts: checking, up to date, an update available, installing, installed, or a
/// failure with the package manager's own words. The updater moves it from state to state; the dialog shows it
/// while `shown` and answers through `accept` and `dismiss`.
class UpdateOffer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the updater")
    Q_PROPERTY(State state READ state NOTIFY changed)
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QString details READ details NOTIFY changed)
    Q_PROPERTY(QString acceptText READ acceptText NOTIFY changed)
    Q_PROPERTY(QString dismissText READ dismissText NOTIFY changed)

public:
    enum class State { checking, upToDate, available, installing, installed, checkFailed, installFailed };
    Q_ENUM(State)

    using QObject::QObject;

    State state() const
    {
        return m_state;
    }
    bool shown() const
    {
        return m_shown;
    }
    /// Whether the package manager is at work: the dialog shows an activity indicator.
    bool busy() const;
    QString message() const;
    /// The package manager's words about a failure, shown as plain text; empty otherwise.
    QString details() const
    {
        return m_details;
    }
    /// The button that goes on ("Install Update"); empty when there is none.
    QString acceptText() const;
    /// The button that closes the dialog; empty while nothing may close it.
    QString dismissText() const;

    /// "Install Update": asks the updater to install the offered version.
    Q_INVOKABLE void accept();
    /// Closing the dialog, by its button or the window's: a check is given up, an install goes on.
    Q_INVOKABLE void dismiss();

    void showChecking();
    void showUpToDate();
    void showAvailable(const QString &version);
    void showInstalling();
    void showInstalled();
    void showCheckFailed(const QString &details);
    void showInstallFailed(const QString &details);

Q_SIGNALS:
    void changed();
    void installRequested();
    /// The user closed the dialog during a check.
    void checkAbandoned();

private:
    void show(State state, const QString &version = {}, const QString &details = {});

    State m_state = State::checking;
    bool m_shown = false;
    QString m_version;
    QString m_details;
};

} // namespace zavelo
