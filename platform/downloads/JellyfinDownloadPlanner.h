#pragma once

#include "downloads/DownloadPlanner.h"
#include "server/JellyfinClient.h"

#include <functional>
#include <memory>

namespace zavelo
{

/// The download planner over the server client. It keeps no client of its own and asks the application for the
/// current one at every call, so it follows sign-in and sign-out. Main thread; it keeps no state, so any number of
/// plans may run at once.
class JellyfinDownloadPlanner final : public DownloadPlanner
{
public:
    /// The signed-in client, or null.
    using CurrentClient = std::function<JellyfinClient *()>;
    /// A new client for the saved server and the stored token, or null.
    using SavedLoginClient = std::function<std::unique_ptr<JellyfinClient>()>;
    using IsSigningOut = std::function<bool()>;

    JellyfinDownloadPlanner(CurrentClient client, SavedLoginClient savedLoginClient, IsSigningOut isSigningOut);

    /// The title read fresh from the server (only the item's id is used), its first media source when that plays
    /// directly, the library it is filed under, its pictures and its intro and credits.
    Task<Result<DownloadPlan>> plan(Item item) override;
    /// The source's static stream with the access token; refused while a sign-out runs.
    Task<Result<QUrl>> mediaURL(QString itemID, QString sourceID) override;

    /// A stored transfer address with the current access token put back, for the transfer sessions that resume a
    /// download of an earlier run: their registries never keep the token. Only an address on the current server
    /// gets it; without a token, or while a sign-out runs, the address is given back as it is.
    QUrl authorize(const QUrl &stored) const;

private:
    /// The signed-in client, else a client for the saved login; `owned` keeps the latter alive.
    JellyfinClient *clientForMedia(std::unique_ptr<JellyfinClient> &owned) const;

    CurrentClient m_client;
    SavedLoginClient m_savedLoginClient;
    IsSigningOut m_isSigningOut;
};

} // namespace zavelo
