#pragma once

#include "shell/Route.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace zavelo
{

/// Which page a pushed route opens: collections, genres and folders are all library grids.
class RoutePages : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum class Page { detail, library, downloadedShow, downloadedSeason, person };
    Q_ENUM(Page)

    using QObject::QObject;

    static Page pageOf(Route::Kind kind);
    /// The page of a Route value; `detail` for anything else, which the stacks never hold.
    Q_INVOKABLE static zavelo::RoutePages::Page of(const QVariant &route);
};

} // namespace zavelo
