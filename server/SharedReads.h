#pragma once

#include "core/Result.h"
#include "core/async/Task.h"
#include "server/HttpExchange.h"

#include <functional>
#include <memory>
#include <vector>

namespace zavelo
{

/// The reads on their way to the server, shared by identical asks. Several screens often ask for the same
/// answer at once (Home and every open library read the user's libraries when the player closes); a GET that
/// equals one still on its way, to the header, waits for that one's answer instead of going out again. Any other
/// request goes out alone, and a read asked after it goes out afresh, so that it sees what the write changed.
///
/// A reader that gives up leaves the read to the others; the read itself stops when its last reader gave up.
/// Main thread only.
class SharedReads
{
public:
    using Send = std::function<Task<Result<ServerResponse>>(ServerRequest)>;

    Task<Result<ServerResponse>> send(ServerRequest request, const Send &send);

private:
    struct Read {
        ServerRequest request;
        Task<Result<ServerResponse>> answer;
        int readers = 0;
    };

    static Task<Result<ServerResponse>> awaitRead(std::shared_ptr<Read> read);

    /// Reads that a new ask may still join, oldest first.
    std::vector<std::shared_ptr<Read>> m_reads;
};

} // namespace zavelo
