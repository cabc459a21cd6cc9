#pragma once

#include "app/model/SessionFlow.h"
#include "core/DownloadRecord.h"
#include "playback/NowPlayingMetadata.h"
#include "screens/settings/OfflineSignOutPrompt.h"

#include <QList>
#include <QObject>
#include <optional>

namespace zavelo::Root
{

Q_NAMESPACE

/// What fills the window under the splash and the player.
enum class Content { canvas, signIn, offlinePanel, offlineDownloads, browse };
Q_ENUM_NS(Content)

/// The layer above everything while a session exists.
enum class Layer { none, live, onDemand };
Q_ENUM_NS(Layer)

/// The content of a phase; a phase whose screen model has not landed yet shows only the canvas.
Content content(SessionFlow::Phase phase, bool hasLibrary, bool hasDownloads);
/// A live session wins over an on-demand one that is still closing.
Layer layer(bool hasLive, bool hasOnDemand);
/// The splash stays until its entrance has ended and the phase has left restoring, whichever comes last.
bool showsSplash(SessionFlow::Phase phase, bool splashFinished);
/// The toolbar row's items come with the content they act on: never over the splash, the greeting or the bare
/// canvas.
bool showsToolbar(bool showsSplash, bool greeting, Content content);
/// The window's title while a player shows: the lines of what plays, the title first, joined by a dash; none when
/// they say nothing.
std::optional<QString> playerTitle(const NowPlayingMetadata &lines);
/// What "Sign Out" in the signed-in window asks first: nothing without downloads on the device; with them, the
/// question that says they stay, since signing out leaves them where they are.
std::optional<OfflineSignOutPrompt> signOutQuestion(const QList<DownloadRecord> &records);

} // namespace zavelo::Root
