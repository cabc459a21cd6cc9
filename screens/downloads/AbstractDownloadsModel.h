#pragma once

#include "core/DownloadRecord.h"
#include "core/Duration.h"
#include "core/async/Task.h"
#include "core/contracts/DownloadService.h"
#include "playback/session/PlaybackState.h"

#include <QList>
#include <QObject>
#include <functional>
#include <optional>

namespace zavelo
{

class AbstractSettingsModel;

/// What the downloads pages ask of the application; a query left empty answers nothing, or 0.
struct DownloadsQueries {
    /// The position of an item that the server has not confirmed yet.
    std::function<Task<std::optional<Duration>>(QString)> unsentPosition;
    /// The application's session counter.
    std::function<qint64()> sessionGeneration;
};

/// The downloads pages' model as the application model wires it.
class AbstractDownloadsModel : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~AbstractDownloadsModel() override;

    virtual bool offline() const = 0;
    /// Setting the value it already has does not notify.
    virtual void setOffline(bool offline) = 0;
    /// The number of routes of the downloads pages' path.
    virtual qsizetype pathCount() const = 0;
    virtual void removeLastRoute() = 0;
    virtual bool offlineAccountShown() const = 0;
    /// Items whose positions the server has just accepted: their records sync from here on.
    virtual void markSyncFloor(const QList<QString> &itemIDs) = 0;

    /// True when no record is in the downloaded state.
    static bool nothingDownloaded(const QList<DownloadRecord> &records);

    // What the browse model reads and calls. A model without a download service lists nothing.
    virtual QList<DownloadRecord> records() const;
    bool hasRecords() const;
    virtual DownloadService *service() const;
    /// The read sequence of title reads: a user data read from the server loses against a local write made after
    /// its read was sent.
    qint64 syncClock() const;
    /// Raises the read sequence; gives the new value.
    qint64 raiseSyncClock();
    /// A title's user data changed on this device: a downloaded copy keeps it until the server has it.
    virtual void recordUserData(const UserData &userData, const QString &itemID);
    /// User data the server gave for the read of `sequence`; a newer local write wins.
    virtual Task<> applyServerUserData(QString itemID, UserData userData, qint64 sequence);

Q_SIGNALS:
    /// The user played a downloaded copy, to be played from its file.
    void playRequested(const zavelo::DownloadRecord &record, zavelo::PlaybackStartMode mode);
    /// The user played a downloaded title while the server is reachable: it plays from the server.
    void playOnlineRequested(const QString &itemID, zavelo::PlaybackStartMode mode);
    /// The server refused the session's token; the application may destroy this model in the slot.
    void unauthorized();
    void recordsChanged();
    /// After `recordsChanged`, and whenever the records were read again, whether or not they changed.
    void recordsRead();
    void offlineChanged();
    void pathChanged();
    void offlineAccountShownChanged();

protected:
    /// Emits `recordsChanged`, then `recordsRead`.
    void announceRecords();

private:
    qint64 m_syncClock = 0;
};

} // namespace zavelo
