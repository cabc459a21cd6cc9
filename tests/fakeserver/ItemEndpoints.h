#pragma once

namespace zavelo
{

class FakeRouter;
struct FakeServerState;

/// The user's item query (as a person's titles use it), one item in full, the seasons and episodes of a series, the
/// watched state, an item's ancestors and its media segments, answering over the catalog with the shapes and statuses
/// of Jellyfin 10.10 and 10.11.
void addItemEndpoints(FakeRouter &router, FakeServerState &state);

} // namespace zavelo
