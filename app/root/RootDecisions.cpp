/*
 * Turns plain facts about the phase, the screen models and playback into what the window shows.
 * The functions work from their arguments alone and keep no state, so a caller has to ask again
 * after a change. The content chosen for a phase also feeds the toolbar rule.
 */
#include "app/root/RootDecisions.h"

#include <QStringList>

namespace zavelo::Root
{

Content content(SessionFlow::Phase phase, bool hasLibrary, bool hasDownloads)
{
    switch (phase) {
    case SessionFlow::Phase::restoring:
        return Content::canvas;
    case SessionFlow::Phase::signedOut:
        return Content::signIn;
    case SessionFlow::Phase::offline:
        return Content::offlinePanel;
    case SessionFlow::Phase::offlineDownloads:
        return hasDownloads ? Content::offlineDownloads : Content::canvas;
    case SessionFlow::Phase::ready:
        return hasLibrary ? Content::browse : Content::canvas;
    }
    // Reached only by a value outside the enumerators. Without a default case the compiler can
    // warn when a new phase is missing above.
    return Content::canvas;
}

Layer layer(bool hasLive, bool hasOnDemand)
{
    if (hasLive)
        return Layer::live;
    return hasOnDemand ? Layer::onDemand : Layer::none;
}

bool showsSplash(SessionFlow::Phase phase, bool splashFinished)
{
    return phase == SessionFlow::Phase::restoring || !splashFinished;
}

bool showsToolbar(bool showsSplash, bool greeting, Content content)
{
    return !showsSplash && !greeting && content != Content::canvas;
}

std::optional<QString> playerTitle(const NowPlayingMetadata &lines)
{
    QStringList parts;
    // Empty values are skipped so that no dash stands alone: "A", "" and "B" give "A — B".
    for (const NowPlayingItem &line : lines) {
        if (!line.value.isEmpty())
            parts.append(line.value);
    }
    if (parts.isEmpty())
        return std::nullopt;
    return parts.join(QStringLiteral(" \u2014 "));
}

std::optional<OfflineSignOutPrompt> signOutQuestion(const QList<DownloadRecord> &records)
{
    if (records.isEmpty())
        return std::nullopt;
    // Signed in, the sign-out itself sends the positions the server has not confirmed yet: only the downloads need
    // a word.
    return OfflineSignOutPrompt{false};
}

} // namespace zavelo::Root
