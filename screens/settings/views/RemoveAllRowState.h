#pragma once

#include "screens/browse/BrowseModel.h"
#include "screens/downloads/model/DownloadsModel.h"
#include "screens/settings/views/RemoveAllRowLook.h"
#include "ui/environment/Announcer.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace zavelo
{

/// The remove-all row over the browse model's downloads model: what it shows for the model's removal state, the
/// confirmation it opens, and what it announces when a removal starts and ends. The row holds no state of its
/// own; the removal runs on without it.
class RemoveAllRowState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zavelo::BrowseModel *browse READ browse WRITE setBrowse NOTIFY browseChanged)
    /// The browse model has a downloads model of the application's own.
    Q_PROPERTY(bool available READ available NOTIFY browseChanged)
    Q_PROPERTY(QString title READ title NOTIFY stateChanged)
    Q_PROPERTY(int titleRole READ titleRole NOTIFY stateChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY stateChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY stateChanged)
    Q_PROPERTY(bool enabled READ isEnabled NOTIFY stateChanged)
    /// The confirmation is open.
    Q_PROPERTY(bool confirming READ confirming NOTIFY stateChanged)
    Q_PROPERTY(QString alertMessage READ alertMessage NOTIFY stateChanged)
    Q_PROPERTY(QString alertTitle READ alertTitle CONSTANT)
    Q_PROPERTY(QString cancelTitle READ cancelTitle CONSTANT)
    Q_PROPERTY(QString confirmTitle READ confirmTitle CONSTANT)
    /// The last announcement, said through the window's announcer.
    Q_PROPERTY(QString announcement READ announcement NOTIFY announced)
    /// What the window says to assistive technology; without one nothing is said.
    Q_PROPERTY(zavelo::ui::Announcer *announcer READ announcer WRITE setAnnouncer NOTIFY announcerChanged)

public:
    using QObject::QObject;

    BrowseModel *browse() const;
    void setBrowse(BrowseModel *browse);
    bool available() const;
    QString title() const;
    int titleRole() const;
    QString subtitle() const;
    bool busy() const;
    bool isEnabled() const;
    bool confirming() const;
    QString alertMessage() const;
    QString alertTitle() const;
    QString cancelTitle() const;
    QString confirmTitle() const;
    QString announcement() const;
    ui::Announcer *announcer() const;
    void setAnnouncer(ui::Announcer *announcer);

    /// The row was activated: opens the confirmation when there is something to remove.
    Q_INVOKABLE void ask();
    /// "Remove Downloads".
    Q_INVOKABLE void confirm();
    /// The confirmation closed, however: still open in the model, it is a cancel.
    Q_INVOKABLE void alertClosed();

Q_SIGNALS:
    void browseChanged();
    void stateChanged();
    void announced();
    void announcerChanged();

private:
    DownloadsModel *downloads() const;
    RemoveAllState currentState() const;
    RemoveAllRowLook look() const;
    void followState();

    QPointer<BrowseModel> m_browse;
    QPointer<DownloadsModel> m_downloads;
    RemoveAllState::Kind m_kind = RemoveAllState::Kind::nothingToRemove;
    QString m_announcement;
    QPointer<ui::Announcer> m_announcer;
};

} // namespace zavelo
