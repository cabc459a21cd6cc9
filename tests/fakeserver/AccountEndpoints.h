#pragma once

namespace zavelo
{

class FakeRouter;
struct FakeServerState;

/// The server check, Quick Connect, password sign-in, the current user and sign-out, answering with the
/// shapes and statuses of Jellyfin 10.9 to 10.11.
void addAccountEndpoints(FakeRouter &router, FakeServerState &state);

} // namespace zavelo
