#include "tests/screens/downloads/support/FakeDownloadService.h"

#include <QFileInfo>
#include <algorithm>

namespace zavelo::test
{

FakeDownloadService::~FakeDownloadService()
{
    for (const auto &call : downloads)
        call.give(Result<void>(ZaveloError::unreachable()));
    for (const auto &call : batches)
        call.give({});
    for (const auto &call : removals)
        call.give(true);
    for (const auto &call : removeAlls)
        call.give(true);
}

void FakeDownloadService::notify()
{
    for (const auto &subscriber : m_updates)
        subscriber.yield(DownloadChange{});
}

void FakeDownloadService::setRecords(QList<DownloadRecord> records)
{
    held = std::move(records);
    notify();
}

QList<DownloadRecord> FakeDownloadService::records() const
{
    return held;
}

std::optional<DownloadState> FakeDownloadService::state(const QString &itemID) const
{
    for (const DownloadRecord &record : held) {
        if (record.id() == itemID)
            return record.state;
    }
    return std::nullopt;
}

std::optional<QUrl> FakeDownloadService::fileURL(const QString &) const
{
    return std::nullopt;
}

std::optional<QUrl> FakeDownloadService::pictureURL(const QString &itemID, ArtworkKind kind) const
{
    ++pictureLookups;
    const QString file = pictureFolder + u'/' + itemID + u'/' + artworkKey(itemID, kind) + QStringLiteral(".img");
    if (pictureFolder.isEmpty() || !QFileInfo::exists(file))
        return std::nullopt;
    return QUrl::fromLocalFile(file);
}

Task<Result<void>> FakeDownloadService::download(Item item)
{
    Call<Result<void>> call(item.id);
    downloads.append(call);
    co_return co_await call;
}

Task<QList<DownloadStartFailure>> FakeDownloadService::downloadItems(QList<Item> items)
{
    Call<QList<DownloadStartFailure>> call(QStringLiteral("batch"));
    batches.append(call);
    batchItems.append(items);
    co_return co_await call;
}

Task<> FakeDownloadService::remove(QString itemID)
{
    const auto removal = removeItems(QList<QString>{std::move(itemID)});
    co_await removal;
}

Task<> FakeDownloadService::removeItems(QList<QString> itemIDs)
{
    Call<bool> call(QStringLiteral("remove"));
    removals.append(call);
    removedIDs.append(itemIDs);
    const bool done = co_await call;
    Q_UNUSED(done);
    held.removeIf([&itemIDs](const DownloadRecord &record) {
        return itemIDs.contains(record.id());
    });
    notify();
}

Task<> FakeDownloadService::removeAll()
{
    Call<bool> call(QStringLiteral("remove all"));
    removeAlls.append(call);
    const bool done = co_await call;
    Q_UNUSED(done);
    held.clear();
    notify();
}

Task<> FakeDownloadService::setAllowsCellular(bool)
{
    co_return;
}

void FakeDownloadService::networkChanged(DownloadNetwork)
{
}

Task<> FakeDownloadService::pump()
{
    co_return;
}

void FakeDownloadService::updateUserData(const QString &itemID, const UserData &userData)
{
    userDataWrites.append({itemID, userData});
    for (DownloadRecord &record : held) {
        if (record.id() == itemID)
            record.item.userData = userData;
    }
    notify();
}

void FakeDownloadService::updateSegments(const QString &, const QList<MediaSegment> &)
{
}

AsyncStream<DownloadChange> FakeDownloadService::updates()
{
    m_updates.push_back(AsyncStream<DownloadChange>::Continuation::keepingNewest());
    return m_updates.back().stream();
}

std::optional<StorageError> FakeDownloadService::storageProblem() const
{
    return problem;
}

} // namespace zavelo::test
