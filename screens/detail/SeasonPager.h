#pragma once

#include <QtGlobal>

namespace zavelo
{

namespace SeasonPager
{

/// The compact pager's fade record. The pager raises `token` whenever it starts a slide or a crossfade, cancels a
/// crossfade or resets, so that the completion of an older fade sees that it is stale.
struct Fade {
    qint64 token = 0;
    bool crossfading = false;

    friend bool operator==(const Fade &, const Fade &) = default;
};

} // namespace SeasonPager

} // namespace zavelo
