#pragma once

#include "core/Artwork.h"
#include "core/Item.h"
#include "core/LiveTV.h"
#include "core/PlaybackSettings.h"
#include "core/ZaveloError.h"
#include "core/async/Task.h"
#include "core/contracts/MediaLibrary.h"
#include "core/contracts/PreferenceStores.h"
#include "playback/session/PlaybackState.h"
#include "screens/browse/LiveOrigin.h"
#include "screens/livetv/AbstractLiveTVModel.h"
#include "screens/settings/SettingsChange.h"

#include <QByteArray>
#include <QObject>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

namespace zavelo
{

class AbstractDownloadsModel;
class AbstractHomeModel;
class AbstractSettingsModel;
class ServerReachability;

/// What the browse model of a signed-in session is built from.
struct BrowseModelSetup {
    std::shared_ptr<MediaLibrary> library;
    std::shared_ptr<LibraryPreferenceStore> libraryPreferences;
    std::shared_ptr<LibraryVisibilityStore> libraryVisibility;
    std::shared_ptr<LibraryOrderStore> libraryOrder;
    /// Absent when the server has no live TV model to offer.
    std::unique_ptr<AbstractLiveTVModel> liveTV;
    /// The home settings, once the settings are loaded.
    std::function<Task<HomeSettings>()> homeSettings;
    /// The bytes at a picture's address; none on any error.
    std::function<Task<std::optional<QByteArray>>(QUrl)> loadArtwork;
    ServerReachability *reachability = nullptr;
    /// Forgets the position of a title not yet sent to the server. A request rather than a signal: a watched
    /// change waits for it before the refresh that sends the stored positions, or the old position would be sent.
    /// Absent: nothing is stored.
    std::function<Task<>(QString)> discardPendingReport;
    /// The send of stored positions now running, if any. A refresh reads the server after it, so that it shows
    /// those positions and the send needs no refresh of its own. Absent: nothing is sent.
    std::function<std::optional<Task<>>()> positionsInFlight;
};

/// The browse model of a signed-in session, as the application model wires and drives it.
class AbstractBrowseModel : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~AbstractBrowseModel() override;

    /// Setting it hooks the downloads model's record changes; a later one replaces it.
    virtual void setDownloads(AbstractDownloadsModel *downloads) = 0;
    virtual void setSettings(AbstractSettingsModel *settings) = 0;

    virtual AbstractHomeModel *home() const = 0;

    virtual std::optional<ArtworkRef> avatar() const = 0;
    /// Setting an equal value does not notify.
    virtual void setAvatar(std::optional<ArtworkRef> avatar) = 0;
    virtual bool signingOut() const = 0;
    virtual void setSigningOut(bool signingOut) = 0;
    virtual bool playerIsShowing() const = 0;
    /// Also tells the home and live TV models whether a player covers them.
    virtual void setPlayerIsShowing(bool showing) = 0;

    /// The number of routes of the current destination.
    virtual qsizetype currentPathCount() const = 0;
    virtual bool accountShown() const = 0;
    virtual qsizetype accountDepth() const = 0;
    virtual bool isRefreshing() const = 0;

    /// Nothing while a player shows; else one step back in the account overlay or the current destination.
    virtual void goBack() = 0;
    /// Opens the account overlay on the settings page while no player shows.
    virtual void openSettings() = 0;
    virtual Task<> settingsChanged(SettingsChange change) = 0;
    /// Shows the error's user text as the notice, with a retry action when given.
    virtual void showError(const ZaveloError &error, std::function<void()> retry) = 0;
    /// A full refresh unless a player shows, home reloads or a refresh runs.
    virtual Task<> refreshIfIdle() = 0;
    /// A quiet refresh unless a player shows, or a refresh waits to read what the positions being sent changed.
    virtual Task<> refreshUnlessPlaying() = 0;
    /// Runs the action, then a refresh that also reports reachability.
    virtual Task<> runThenRefresh(std::function<Task<>()> action) = 0;
    /// After a player closed: a refresh of the browse data, or else a reload of the live TV model.
    virtual Task<> playerClosed(bool refreshHome) = 0;
    /// After the live player closed; a channel started from the live TV page gives that page the focus back.
    virtual void liveClosed(bool startedFromHome) = 0;

Q_SIGNALS:
    /// A card or page asked to play a title.
    void playRequested(const zavelo::Item &item, zavelo::PlaybackStartMode mode);
    /// Home's band or the live TV page asked to play a channel.
    void liveRequested(const zavelo::Channel &channel, zavelo::LiveOrigin origin);
    /// A refresh that reports reachability found the server again.
    void serverReached();
    /// The server refused the session's token; the application may destroy this model in the slot.
    void unauthorized();
    void avatarChanged();
    void signingOutChanged();
    void currentPathChanged();
    void accountShownChanged();
    void accountDepthChanged();
    void isRefreshingChanged();
};

} // namespace zavelo
