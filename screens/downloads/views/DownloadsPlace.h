#pragma once

#include "screens/browse/BrowseModel.h"
#include "screens/downloads/model/DownloadsModel.h"

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <tuple>

namespace zavelo
{

/// What a downloads page of the window needs from the browse model, which QML cannot reach: its downloads model,
/// the server probe each time the page comes on screen, and the downloads stack that the page's rows push onto.
class DownloadsPlace : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zavelo::BrowseModel *browse READ browse WRITE setBrowse NOTIFY browseChanged)
    /// Null while the browse model has no downloads model of the application's own.
    Q_PROPERTY(zavelo::DownloadsModel *downloads READ downloads NOTIFY browseChanged)

public:
    using QObject::QObject;

    BrowseModel *browse() const;
    void setBrowse(BrowseModel *browse);
    DownloadsModel *downloads() const;

    /// The page came on screen: a server that now refuses the saved sign-in signs the user out.
    Q_INVOKABLE void appeared();
    /// Opens `route` (a Route) on the downloads stack.
    Q_INVOKABLE void push(const QVariant &route);

Q_SIGNALS:
    void browseChanged();

private:
    QPointer<BrowseModel> m_browse;
};

} // namespace zavelo
