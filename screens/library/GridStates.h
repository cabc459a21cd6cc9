#pragma once

#include <QObject>

namespace zavelo
{

/// The states of a library grid as QML reads them.
namespace GridStates
{
Q_NAMESPACE

/// What the item list shows.
enum class State { loading, grid, empty, unreachable };
Q_ENUM_NS(State)

/// Whether an index list (collections, genres) was read at least once.
enum class ListLoad { unloaded, loaded };
Q_ENUM_NS(ListLoad)

} // namespace GridStates

} // namespace zavelo
