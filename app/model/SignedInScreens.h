#pragma once

#include <memory>

namespace zavelo
{

class AbstractBrowseModel;
class AbstractDownloadsModel;
class DownloadService;
class JellyfinClient;

/// The screen models and the download engine as the application model holds them now, for the objects that act on
/// them without owning them: the session flow builds and drops the signed-in ones, playback shows its errors and
/// refreshes through them. The browse model comes and goes with the server session; read it at each use.
class SignedInScreens
{
public:
    virtual ~SignedInScreens() = default;

    /// Null while no server session is signed in.
    virtual AbstractBrowseModel *library() const = 0;
    virtual AbstractDownloadsModel *downloads() const = 0;
    virtual DownloadService *downloadService() const = 0;

    /// Builds the browse model, with live TV, over `client` and shows it in place of any earlier one.
    virtual void buildSignedInModels(const std::shared_ptr<JellyfinClient> &client) = 0;
    /// Drops the browse model as its session ends.
    virtual void dropSignedInModels() = 0;
    /// Lets the download engine start what is queued.
    virtual void pumpDownloads() = 0;
};

} // namespace zavelo
