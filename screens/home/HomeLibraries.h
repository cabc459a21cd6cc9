#pragma once

#include "core/Library.h"
#include "core/Result.h"
#include "core/async/Task.h"
#include "screens/home/HomeVisibilityStore.h"

#include <functional>
#include <memory>
#include <optional>

namespace zavelo
{

/// Which of the server's libraries the sidebar and Home show.
namespace HomeLibraries
{

struct Resolved {
    QList<Library> visible;
    /// Always a subsequence of `visible`.
    QList<Library> onHome;

    friend bool operator==(const Resolved &, const Resolved &) = default;
};

/// Without a stored choice, a server with movies or shows shows only those; home videos and music videos wait
/// until the user asks for them. A server with neither shows everything.
bool visibleByDefault(const Library &library, bool anyMoviesOrShows);

/// Asks the store library by library, in order; absent when `isCurrent` answers false after one of the answers.
/// A store failure ends the whole resolution with that error.
Task<Result<std::optional<Resolved>>>
resolve(QList<Library> libraries, std::shared_ptr<HomeVisibilityStore> store, std::function<bool()> isCurrent);

} // namespace HomeLibraries

} // namespace zavelo
