#pragma once

#include "screens/browse/BrowseModel.h"
#include "shell/DestinationForm.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace zavelo
{

/// The page stack of one place, bound to the browse model's routes of its destination: whenever those change it
/// tells the stack how many route pages to keep and which to push, and a page the user leaves is written back
/// as the shortened routes. The routes themselves live only in the browse model; this keeps the list the stack
/// shows, to tell what changed.
class DestinationRoutes : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zavelo::BrowseModel *browse READ browse WRITE setBrowse NOTIFY browseChanged REQUIRED)
    Q_PROPERTY(
        zavelo::DestinationForm destination READ destination WRITE setDestination NOTIFY destinationChanged REQUIRED)
    /// How many route pages the stack shows.
    Q_PROPERTY(int depth READ depth NOTIFY followed)

public:
    explicit DestinationRoutes(QObject *parent = nullptr);

    BrowseModel *browse() const;
    void setBrowse(BrowseModel *browse);
    DestinationForm destination() const;
    void setDestination(const DestinationForm &destination);
    int depth() const;

    /// The stack is complete: from now on it follows the routes, starting with the ones there already.
    Q_INVOKABLE void start();
    /// The user left the top page: the routes lose their last one.
    Q_INVOKABLE void pop();

Q_SIGNALS:
    void browseChanged();
    void destinationChanged();
    /// The stack keeps its first `keep` route pages and pushes one page per route of `push` (Route values).
    void followed(int keep, const QVariantList &push);

private:
    void follow();

    QPointer<BrowseModel> m_browse;
    Destination m_destination;
    RouteStack m_shown;
    bool m_started = false;
};

} // namespace zavelo
