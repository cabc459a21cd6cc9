#pragma once

#include "screens/downloads/model/DownloadsModel.h"

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace zavelo
{

/// The page stack of the offline downloads pages, bound to the downloads model's path: whenever the path changes
/// it tells the stack how many route pages to keep and which to push. The pages push by appending to the path,
/// and leaving the top page takes the path's last route off, so the path stays the one truth that the Back
/// command and the records' pruning also change.
class OfflineRoutes : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zavelo::DownloadsModel *downloads READ downloads WRITE setDownloads NOTIFY downloadsChanged REQUIRED)

public:
    using QObject::QObject;

    DownloadsModel *downloads() const;
    void setDownloads(DownloadsModel *downloads);

    /// The stack is complete: from now on it follows the path, starting with the routes there already.
    Q_INVOKABLE void start();
    /// Appends `route` (a Route) to the path.
    Q_INVOKABLE void push(const QVariant &route);
    /// The user left the top page: the path loses its last route.
    Q_INVOKABLE void pop();

Q_SIGNALS:
    void downloadsChanged();
    /// The stack keeps its first `keep` route pages and pushes one page per route of `push` (Route values).
    void followed(int keep, const QVariantList &push);

private:
    void follow();

    QPointer<DownloadsModel> m_downloads;
    RouteStack m_shown;
    bool m_started = false;
};

} // namespace zavelo
