#pragma once

#include "screens/home/topshelf/TopShelfPictureFetcher.h"
#include "screens/home/topshelf/TopShelfSink.h"
#include "screens/home/topshelf/TopShelfStore.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

namespace zavelo
{

/// Turns what Home's shelves offer into a committed Top Shelf snapshot with pictures: it picks each row's picture,
/// keeps pictures already committed, fetches the missing ones into a staging folder, commits through the store and
/// tells its owner when the published state changed.
///
/// Publications overlap (a new one can start while an older one awaits the network), so each runs under a ticket.
/// A ticket goes stale when the account changes (epoch), on a withdraw or sign-out (floor serial) and when a newer
/// ticket committed (committed serial). Main thread only.
class TopShelfPublication : public QObject, public TopShelfSink
{
    Q_OBJECT

public:
    TopShelfPublication(TopShelfStore store,
                        TopShelfPictureFetcher fetcher,
                        qint64 pictureWidth,
                        std::function<std::optional<QString>()> serverName,
                        std::function<void()> didChange,
                        QObject *parent = nullptr);

    std::optional<TopShelfTicket> begin() override;
    Task<TopShelfPublishOutcome>
    publish(const TopShelfRow::Content &content, const TopShelfTicket &ticket, ArtworkSource &artwork) override;

    bool isOpen() const
    {
        return m_account.has_value();
    }
    /// Another account voids every ticket issued so far; the store keeps the old snapshot until the next commit.
    void open(const QString &account);
    /// Clears the store when the ticket's account and epoch are still current, as when the server refused them.
    void clearRow(const TopShelfTicket &ifCurrent);
    /// Sign-out: no account, every ticket void, the store cleared.
    void retire();
    bool isStale(const TopShelfTicket &ticket) const;

private:
    struct Plan {
        std::optional<ArtworkRef> ref;
        std::optional<QString> name;
    };
    struct Committed {
        struct Row {
            bool wantsPicture = false;
            std::optional<QString> picture;
            bool noTag = false;
        };
        QString account;
        TopShelfRow::Content content;
        std::optional<QString> serverName;
        QList<Row> rows;
    };
    /// One run's state across its suspension.
    struct Run;

    static Plan planPicture(const Item &item);
    bool isUnchanged(const TopShelfRow::Content &content,
                     const TopShelfTicket &ticket,
                     const std::optional<QString> &serverName) const;
    static Task<TopShelfPublishOutcome>
    fetchAndCommit(QPointer<TopShelfPublication> self,
                   TopShelfStore store,
                   std::shared_ptr<Run> run,
                   QList<Task<std::optional<TopShelfPictureFetcher::Fetched>>> fetches);
    TopShelfPublishOutcome commit(const Run &run);

    TopShelfStore m_store;
    TopShelfPictureFetcher m_fetcher;
    qint64 m_pictureWidth;
    std::function<std::optional<QString>()> m_serverName;
    std::function<void()> m_didChange;
    std::optional<QString> m_account;
    qint64 m_epoch = 0;
    qint64 m_serial = 0;
    qint64 m_committedSerial = 0;
    qint64 m_floorSerial = 0;
    std::optional<Committed> m_committed;
};

} // namespace zavelo
