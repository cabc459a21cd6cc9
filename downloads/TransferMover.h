#pragma once

#include "downloads/TransferSession.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <functional>

namespace zavelo
{

/// Decides on which of the two sessions a transfer runs and puts every start, cancel, listing and move in one
/// chain, so that a permission change cannot interleave with a start or a cancel. Remembers cancelled items, so
/// that a late start or restart does not bring them back.
///
/// Main thread: the sessions run inside the process on Qt's network objects, so the chain needs no lock.
class TransferMover : public QObject
{
    Q_OBJECT

public:
    TransferMover(TransferSession &wifi, TransferSession &cellular, QObject *parent = nullptr);

    Task<> start(QString transferID, QUrl url);
    Task<> cancel(QList<QString> itemIDs);
    Task<QSet<QString>> activeTransferIDs();
    Task<> setAllowsCellular(bool allowed);
    /// After a transfer failed: true when a transfer moved to the other session was queued to start over from
    /// its first address (once per move).
    bool restartInterrupted(const QString &transferID);
    /// A finished transfer needs no second start.
    void forgetOrigin(const QString &transferID);

private:
    static Task<> runAfter(std::optional<Task<>> previous, std::function<Task<>()> operation);
    static Task<> beginTransfer(QPointer<TransferMover> mover, QString transferID, QUrl url);
    static Task<> cancelTransfers(QPointer<TransferMover> mover, QSet<QString> items);
    static Task<QSet<QString>> collected(Task<> collecting, std::shared_ptr<QSet<QString>> ids);
    static Task<> collectActiveIDs(QPointer<TransferMover> mover, std::shared_ptr<QSet<QString>> ids);
    static Task<> switchSessions(QPointer<TransferMover> mover, bool allowed);
    static Task<> restartTransfer(QPointer<TransferMover> mover, QString transferID, QUrl url);

    Task<> enqueue(std::function<Task<>()> operation);
    bool isCancelled(const QString &transferID) const;
    TransferSession &chosenSession() const;

    TransferSession &m_wifi;
    TransferSession &m_cellular;
    std::optional<Task<>> m_tail;
    bool m_allowsCellular = false;
    QSet<QString> m_cancelledItems;
    QHash<QString, QUrl> m_origins;
};

} // namespace zavelo
