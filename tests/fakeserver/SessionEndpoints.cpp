/*
 * Registers the playback report endpoints and the video stream on a router. The handlers keep a
 * reference to the shared state, which must therefore outlive the router's use of them.
 */
#include "tests/fakeserver/SessionEndpoints.h"

#include "tests/fakeserver/FakeRouter.h"
#include "tests/fakeserver/FakeServerState.h"
#include "tests/fakeserver/JsonBody.h"

namespace zavelo
{

namespace
{

/// The bytes served as any video until the server learns real media.
constexpr QByteArrayView placeholderVideo = "zavelo fake video stream";

// The three report paths share this handler; the stored endpoint tells them apart. A refused body
// returns early and leaves no report behind.
void addPlaybackReport(FakeRouter &router, FakeServerState &state, const QString &endpoint)
{
    router.add("POST", endpoint, FakeRouter::Access::signedIn, [&state, endpoint](const FakeCall &call) {
        if (auto refusal = bodyRefusal(call.request))
            return *refusal;
        state.playbackReports.append({endpoint, bodyObject(call.request)});
        return FakeReply::empty(204);
    });
}

} // namespace

void addSessionEndpoints(FakeRouter &router, FakeServerState &state)
{
    addPlaybackReport(router, state, QStringLiteral("/Sessions/Playing"));
    addPlaybackReport(router, state, QStringLiteral("/Sessions/Playing/Progress"));
    addPlaybackReport(router, state, QStringLiteral("/Sessions/Playing/Stopped"));

    router.add("GET",
               QStringLiteral("/Videos/([^/]+)/stream"),
               FakeRouter::Access::signedIn,
               [&state](const FakeCall &call) {
                   const auto film = state.films.constFind(call.captures.value(0));
                   // An id without a registered film still answers 200 with the placeholder bytes,
                   // and the Range header plays no part then. A registered film passes that header
                   // on to FakeReply::file().
                   if (film == state.films.cend())
                       return FakeReply{200, "video/mp4", placeholderVideo.toByteArray(), {}};
                   return FakeReply::file(film->first, film->second, call.request.header("Range"));
               });
}

} // namespace zavelo
