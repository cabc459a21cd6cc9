#include "screens/downloads/model/DownloadsModel.h"

#include "screens/downloads/DownloadProgress.h"

namespace zavelo
{

void DownloadsModel::recordUserData(const UserData &userData, const QString &itemID)
{
    if (!record(itemID))
        return;
    ++m_ownerWrites[itemID];
    m_service.updateUserData(itemID, userData);
}

Task<> DownloadsModel::applyServerUserData(QString itemID, UserData userData, qint64 stamp)
{
    return applyingServerUserData(QPointer<DownloadsModel>(this), std::move(itemID), std::move(userData), stamp);
}

/// The one wait is for the unsent position; a local write, a floor mark or another answer may arrive meanwhile,
/// and the record may go, so each is checked again after it.
Task<>
DownloadsModel::applyingServerUserData(QPointer<DownloadsModel> model, QString itemID, UserData userData, qint64 stamp)
{
    if (!model->record(itemID) || stamp < model->m_syncFloor.value(itemID))
        co_return;
    const qint64 writes = model->m_ownerWrites.value(itemID);
    std::optional<Duration> unsent;
    if (const auto unsentPosition = model->m_queries.unsentPosition) {
        const auto position = co_await unsentPosition(itemID);
        unsent = position;
    }
    if (!model || model->m_ownerWrites.value(itemID) != writes || stamp < model->m_syncFloor.value(itemID))
        co_return;
    const auto held = model->record(itemID);
    if (!held)
        co_return;
    model->m_syncFloor[itemID] = std::max(model->m_syncFloor.value(itemID), stamp);
    const UserData &stored = held->item.userData;
    const auto merged =
        DownloadProgress::merge(UserData{stored.played, stored.position, std::nullopt}, userData, unsent);
    model->m_service.updateUserData(itemID, merged);
}

void DownloadsModel::markSyncFloor(const QList<QString> &itemIDs)
{
    const qint64 floor = raiseSyncClock();
    for (const QString &itemID : itemIDs)
        m_syncFloor.insert(itemID, floor);
}

} // namespace zavelo
