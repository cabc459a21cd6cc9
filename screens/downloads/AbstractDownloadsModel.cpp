/*
 * Supplies the defaults of a downloads model: no records, no service, and a server update that
 * completes without doing anything. `hasRecords` and `recordUserData` go through the virtual
 * `records()` and `service()`, so a subclass that overrides those two gets working versions of
 * both.
 */
#include "screens/downloads/AbstractDownloadsModel.h"

#include <algorithm>

namespace zavelo
{

AbstractDownloadsModel::~AbstractDownloadsModel() = default;

bool AbstractDownloadsModel::nothingDownloaded(const QList<DownloadRecord> &records)
{
    // An empty list gives true.
    return std::none_of(records.begin(), records.end(), [](const DownloadRecord &record) {
        return record.state.kind == DownloadState::Kind::downloaded;
    });
}

QList<DownloadRecord> AbstractDownloadsModel::records() const
{
    return {};
}

bool AbstractDownloadsModel::hasRecords() const
{
    return !records().isEmpty();
}

DownloadService *AbstractDownloadsModel::service() const
{
    return nullptr;
}

qint64 AbstractDownloadsModel::syncClock() const
{
    return m_syncClock;
}

qint64 AbstractDownloadsModel::raiseSyncClock()
{
    return ++m_syncClock;
}

void AbstractDownloadsModel::recordUserData(const UserData &userData, const QString &itemID)
{
    const auto held = records();
    const bool downloaded = std::any_of(held.begin(), held.end(), [&itemID](const DownloadRecord &record) {
        // Only the identifier is compared, so a record in any state counts, including one that has
        // not finished downloading.
        return record.id() == itemID;
    });
    if (downloaded && service())
        service()->updateUserData(itemID, userData);
}

Task<> AbstractDownloadsModel::applyServerUserData(QString, UserData, qint64)
{
    co_return;
}

void AbstractDownloadsModel::announceRecords()
{
    Q_EMIT recordsChanged();
    Q_EMIT recordsRead();
}

} // namespace zavelo
