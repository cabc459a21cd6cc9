#pragma once

namespace zavelo
{

class FakeRouter;
struct FakeServerState;

/// The playback reports, kept for the tests to read, and the direct stream of a video.
void addSessionEndpoints(FakeRouter &router, FakeServerState &state);

} // namespace zavelo
