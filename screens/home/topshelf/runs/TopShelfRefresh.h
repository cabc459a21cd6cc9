#pragma once

#include "core/PlaybackSettings.h"
#include "core/Result.h"
#include "core/async/Task.h"
#include "core/contracts/FreshSource.h"
#include "screens/home/HomeVisibilityStore.h"
#include "screens/home/topshelf/TopShelfPublication.h"
#include "screens/home/topshelf/TopShelfRow.h"

#include <QPointer>
#include <memory>

namespace zavelo
{

/// The Top Shelf's two rows read straight from the server, by Home's own rules, and published from there.
namespace TopShelfRefresh
{

/// The continue list and the recently added cards of the libraries shown on Home. Every read must succeed: a refused
/// sign-in stops the other reads and wins, otherwise the first failure to arrive is the answer.
Task<Result<TopShelfRow::Content>>
run(std::shared_ptr<FreshSource> source, std::shared_ptr<HomeVisibilityStore> visibility, HomeSettings settings);

/// One refresh of the engine's snapshot under a new ticket. Nothing without a source or an account; a failed read
/// leaves the snapshot as it is, a refused sign-in included.
Task<> refresh(QPointer<TopShelfPublication> publication,
               std::shared_ptr<FreshSource> source,
               std::shared_ptr<HomeVisibilityStore> visibility,
               HomeSettings settings);

} // namespace TopShelfRefresh

} // namespace zavelo
