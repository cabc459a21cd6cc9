#pragma once

#include "core/async/Task.h"
#include "screens/home/topshelf/TopShelfLink.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

namespace zavelo
{

/// Decides for each Top Shelf link whether to act on it now, hold it until the application can, or drop it; when it
/// acts it first clears what stands in the way (covers, a running player, unsent positions). A link can arrive at any
/// moment, so after every wait the delivery checks that no newer link, play request or navigation overtook it.
///
/// Main thread only. Whoever installs it calls `deliver()` after every received link and whenever the phase, the
/// splash or the account changes, so that a held link gets its turn.
class TopShelfDelivery : public QObject
{
    Q_OBJECT

public:
    /// The installer maps its own phases onto these.
    enum class Phase { restoring, signedOut, offline, ready };
    enum class Decision { hold, drop, act };

    /// What the delivery asks of the application.
    struct Actions {
        std::function<Phase()> phase;
        std::function<bool()> splashFinished;
        /// The key of the signed-in account.
        std::function<std::optional<QString>()> account;
        std::function<bool()> playerShowing;
        /// The number of the latest play request.
        std::function<qint64()> playRequest;
        /// Changes whenever the user navigates.
        std::function<qint64()> browseRevision;
        /// Ends when the sheets and notices that cover the content are gone.
        std::function<Task<>()> dismissCovers;
        /// Outdates every pending play request; the new play-request number.
        std::function<qint64()> supersedePlays;
        std::function<Task<>()> closePlayer;
        /// Ends when unsent playback positions were sent.
        std::function<Task<>()> settleFlush;
        /// Opens the linked title's page.
        std::function<void(const TopShelfLink &)> open;
        std::function<Task<>(const QString &itemID)> play;
    };

    explicit TopShelfDelivery(Actions actions, QObject *parent = nullptr);

    /// A valid link replaces the held one and outdates a running delivery; anything else is ignored.
    void receive(const QString &url);
    /// Drops the held link and outdates a running delivery.
    void invalidate();

    Decision decide(const TopShelfLink &link) const;
    static Decision
    decide(Phase phase, bool splashFinished, const QString &linkAccount, const std::optional<QString> &account);

    /// Acts on the held link, if any.
    Task<> deliver();

    const std::optional<TopShelfLink> &held() const
    {
        return m_held;
    }
    qint64 generation() const
    {
        return m_generation;
    }

private:
    static Task<> run(QPointer<TopShelfDelivery> self);

    Actions m_actions;
    std::optional<TopShelfLink> m_held;
    qint64 m_generation = 0;
};

} // namespace zavelo
