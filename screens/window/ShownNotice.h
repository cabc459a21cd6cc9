#pragma once

#include "screens/browse/BrowseModel.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace zavelo
{

/// What one of the television root's notice layers tells the browse model. It keeps which notice the layer showed
/// last, so that the layer closed from outside (Escape) takes away only that notice and never a newer one raised
/// meanwhile.
class ShownNotice : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zavelo::BrowseModel *browse READ browse WRITE setBrowse NOTIFY browseChanged REQUIRED)
    /// The layer inside the account overlay, rather than the one over the browse layout.
    Q_PROPERTY(bool overAccount READ overAccount WRITE setOverAccount NOTIFY overAccountChanged REQUIRED)

public:
    using QObject::QObject;

    BrowseModel *browse() const;
    void setBrowse(BrowseModel *browse);
    bool overAccount() const;
    void setOverAccount(bool overAccount);

    /// The layer shows the browse model's current notice.
    Q_INVOKABLE void record();
    /// The layer was closed from outside: the notice goes when it is still the one recorded, under the same
    /// overlay; the record goes in any case.
    Q_INVOKABLE void closedFromOutside();
    /// The layer has gone from the screen, which the browse model waits for before it goes on.
    Q_INVOKABLE void coverGone();

Q_SIGNALS:
    void browseChanged();
    void overAccountChanged();

private:
    QPointer<BrowseModel> m_browse;
    bool m_overAccount = false;
    std::optional<qint64> m_shown;
};

} // namespace zavelo
