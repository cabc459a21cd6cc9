#pragma once

#include "core/async/Task.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace zavelo
{

class BrowseModel;
class DetailModel;

/// The buttons under a title: play or why it cannot play, start over, the watched toggle and the way to the
/// episode's show. They act through the browse model, and run on after the page is gone, as the user asked.
class DetailPageActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by its title page")
    Q_PROPERTY(bool hasPrimary READ hasPrimary NOTIFY changed)
    Q_PROPERTY(QString primaryTitle READ primaryTitle NOTIFY changed)
    Q_PROPERTY(QString unplayableReason READ unplayableReason NOTIFY changed)
    Q_PROPERTY(bool hasFromStart READ hasFromStart NOTIFY changed)
    Q_PROPERTY(bool canPlayFromStart READ canPlayFromStart NOTIFY changed)
    /// The model's own title of starting over, as the television page shows it.
    Q_PROPERTY(QString fromStartTitle READ fromStartTitle NOTIFY changed)
    Q_PROPERTY(bool showsWatchedToggle READ showsWatchedToggle NOTIFY changed)
    Q_PROPERTY(bool played READ played NOTIFY changed)
    Q_PROPERTY(QString watchedTitle READ watchedTitle NOTIFY changed)
    Q_PROPERTY(bool showsGoToShow READ showsGoToShow NOTIFY changed)

public:
    explicit DetailPageActions(QObject *parent = nullptr);

    void setModel(DetailModel *model);
    void setBrowse(BrowseModel *browse);

    bool hasPrimary() const;
    QString primaryTitle() const;
    QString unplayableReason() const;
    bool hasFromStart() const;
    /// The browse model's pages can start a title only in its resume mode, so the button that starts a resumable
    /// title over stays off rather than resume it.
    bool canPlayFromStart() const;
    QString fromStartTitle() const;
    bool showsWatchedToggle() const;
    bool played() const;
    QString watchedTitle() const;
    bool showsGoToShow() const;

    Q_INVOKABLE void playPrimary();
    Q_INVOKABLE void playFromStart();
    /// Asks the server; a failure shows the model's message as a notice whose retry toggles again.
    Q_INVOKABLE void toggleWatched();
    Q_INVOKABLE void goToShow();

Q_SIGNALS:
    void changed();

private:
    static Task<> runWatchedAction(QPointer<DetailModel> model, QPointer<BrowseModel> browse);

    QPointer<DetailModel> m_model;
    QPointer<BrowseModel> m_browse;
};

} // namespace zavelo
