#pragma once

#include "screens/downloads/model/DownloadsModel.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace zavelo
{

/// The account sheet of the offline downloads root. Whether it is up lives in the downloads model, so that the
/// window chrome and the Back command can tell; it is cleared when the root goes. "Sign Out" in the sheet only
/// closes it: the sign-out is asked for once the sheet has gone, and never after "Done" or any other dismissal.
class OfflineAccountState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zavelo::DownloadsModel *downloads READ downloads WRITE setDownloads NOTIFY downloadsChanged REQUIRED)
    /// Whether the root was given a sign-out action; without one, nothing asks for a sign-out.
    Q_PROPERTY(bool offersSignOut READ offersSignOut WRITE setOffersSignOut NOTIFY offersSignOutChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)

public:
    using QObject::QObject;
    ~OfflineAccountState() override;

    DownloadsModel *downloads() const;
    void setDownloads(DownloadsModel *downloads);
    bool offersSignOut() const;
    void setOffersSignOut(bool offers);
    bool shown() const;

    /// The account button.
    Q_INVOKABLE void open();
    /// "Done".
    Q_INVOKABLE void done();
    /// The panel's "Sign Out".
    Q_INVOKABLE void chooseSignOut();
    /// The sheet has gone, however it was closed.
    Q_INVOKABLE void closed();

Q_SIGNALS:
    void downloadsChanged();
    void offersSignOutChanged();
    void shownChanged();
    void signOutRequested();

private:
    void setShown(bool shown);

    QPointer<DownloadsModel> m_downloads;
    bool m_offersSignOut = false;
    bool m_signOutPending = false;
};

} // namespace zavelo
