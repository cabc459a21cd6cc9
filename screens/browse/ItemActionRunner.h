#pragma once

#include "core/Item.h"
#include "core/async/Task.h"
#include "playback/session/PlaybackState.h"
#include "screens/downloads/UnsupportedDownload.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QUuid>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>

Q_MOC_INCLUDE("screens/home/ItemContextActions.h")

namespace zavelo
{

class BrowseNavigator;
class ItemContextActions;
class MediaLibrary;
class NoticeCentre;

/// What the cards and pages of the browsing screens do with a title: play it (a show from its next episode), mark
/// it watched, download it, and the context menu that offers these.
///
/// Main thread only. A quick play counts its requests, so that a later one makes an earlier show lookup stale; a
/// download read carries a token, so that one item is read once at a time.
class ItemActionRunner final : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the browse model")
    /// The item context menu of the cards, carried out here.
    Q_PROPERTY(zavelo::ItemContextActions *contextActions READ contextActions CONSTANT)
    /// An UnsupportedDownload while the alert shows; undefined otherwise.
    Q_PROPERTY(QVariant menuUnsupported READ menuUnsupportedValue NOTIFY menuUnsupportedChanged)

public:
    /// `afterWatchedSaved` runs once the server confirmed a watched change of the item, and is waited for.
    ItemActionRunner(std::shared_ptr<MediaLibrary> library,
                     BrowseNavigator *navigator,
                     NoticeCentre *notices,
                     std::function<Task<>(QString)> afterWatchedSaved,
                     QObject *parent = nullptr);
    ~ItemActionRunner() override;

    /// The item context menu of the cards, carried out here.
    ItemContextActions *contextActions() const;

    /// A collection or a folder opens; a season does nothing; anything else plays as `quickPlay`.
    Task<> playOrOpen(Item item);
    /// `quickPlay` for a movie, a video or an episode; nothing for anything else.
    Task<> playIfPlayable(Item item);
    /// Plays from the resume point; a show plays its next episode, or opens its page when there is none.
    Task<> quickPlay(Item item);
    /// A quick play for an item QML holds, started without waiting.
    Q_INVOKABLE void startQuickPlay(const QVariant &item);
    /// Plays the title as it is, from its resume point or from the beginning.
    void play(const Item &item, PlaybackStartMode mode);
    /// Shows the change at once and saves it; a failed save puts back what the server last confirmed.
    Task<> setWatched(Item item, bool watched);
    /// Reads the title and downloads it, or explains why it cannot be downloaded.
    Task<> startDownload(Item item);

    /// Why the title of the latest download request cannot be downloaded, while the alert shows.
    const std::optional<UnsupportedDownload> &menuUnsupported() const;
    /// The alert closed.
    Q_INVOKABLE void clearMenuUnsupported();

Q_SIGNALS:
    void playRequested(const zavelo::Item &item, zavelo::PlaybackStartMode mode);
    /// The title's user data changed on this device.
    void userDataChanged(const zavelo::UserData &userData, const QString &itemID);
    void menuUnsupportedChanged();
    /// The server refused the session's token.
    void unauthorized();

private:
    /// The last watched state the server confirmed for a title, and the watched saves of it still running.
    struct WatchedSaves {
        UserData confirmed;
        QList<qint64> running;
        /// A failed save put `confirmed` back on screen while an earlier save still ran.
        bool restored = false;
    };

    // Coroutines: free of `this`, they check the runner after every wait.
    static Task<> runQuickPlay(QPointer<ItemActionRunner> runner, Item item);
    static Task<> runSetWatched(QPointer<ItemActionRunner> runner, Item item, bool watched);
    static Task<> runStartDownload(QPointer<ItemActionRunner> runner, Item item);

    void setMenuUnsupported(const std::optional<UnsupportedDownload> &unsupported);
    QVariant menuUnsupportedValue() const;

    std::shared_ptr<MediaLibrary> m_library;
    BrowseNavigator *m_navigator;
    NoticeCentre *m_notices;
    std::function<Task<>(QString)> m_afterWatchedSaved;
    std::unique_ptr<ItemContextActions> m_contextActions;
    qint64 m_quickPlays = 0;
    QHash<QString, QUuid> m_downloadReads;
    std::optional<UnsupportedDownload> m_menuUnsupported;
    QHash<QString, WatchedSaves> m_watchedSaves;
    qint64 m_watchedSerial = 0;
};

} // namespace zavelo
