#pragma once

namespace zavelo
{

class FakeRouter;
struct FakeServerState;

/// The user's views, item lists and their filters, resume, next up, genres and movie recommendations over the
/// catalog, answering with the shapes of Jellyfin 10.9 to 10.11.
void addLibraryEndpoints(FakeRouter &router, FakeServerState &state);

} // namespace zavelo
