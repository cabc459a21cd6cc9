#pragma once

#include "screens/downloads/model/DownloadsModel.h"
#include "ui/environment/Announcer.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <tuple>

namespace zavelo
{

/// The confirmation of a season's or a whole show's removal that a downloads stack shows while the model has one
/// pending. The title outlives the pending removal, so a closing alert does not go blank; "Remove" removes what
/// was asked when it was pressed, and the announcement follows once the removal is over.
class SeasonDeletionAlertState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zavelo::DownloadsModel *model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(bool presented READ presented NOTIFY deletionChanged)
    Q_PROPERTY(QString title READ title NOTIFY deletionChanged)
    Q_PROPERTY(QString message READ message NOTIFY deletionChanged)
    Q_PROPERTY(QString cancelTitle READ cancelTitle CONSTANT)
    Q_PROPERTY(QString confirmTitle READ confirmTitle CONSTANT)
    /// The last announcement, said through the window's announcer.
    Q_PROPERTY(QString announcement READ announcement NOTIFY announced)
    /// What the window says to assistive technology; without one nothing is said.
    Q_PROPERTY(zavelo::ui::Announcer *announcer READ announcer WRITE setAnnouncer NOTIFY announcerChanged)

public:
    using QObject::QObject;

    DownloadsModel *model() const;
    void setModel(DownloadsModel *model);
    bool presented() const;
    QString title() const;
    /// The message of the pending removal; empty while none is pending.
    QString message() const;
    static QString cancelTitle();
    static QString confirmTitle();
    QString announcement() const;
    ui::Announcer *announcer() const;
    void setAnnouncer(ui::Announcer *announcer);

    /// "Remove": removes the pending season or show.
    Q_INVOKABLE void confirm();
    /// The alert closed, by either button or by Escape.
    Q_INVOKABLE void dismissed();

Q_SIGNALS:
    void modelChanged();
    void deletionChanged();
    void announced();
    void announcerChanged();

private:
    static Task<>
    removing(QPointer<SeasonDeletionAlertState> alert, QPointer<DownloadsModel> model, SeasonDeletion deletion);
    void followDeletion();

    QPointer<DownloadsModel> m_model;
    QString m_title;
    QString m_announcement;
    QPointer<ui::Announcer> m_announcer;
};

} // namespace zavelo
