/*
 * Fetches pictures and shares them between records. A picture is known by a key made of its owner
 * and kind, so several records can list the same one while a single item's folder holds the file.
 * One map names the item now asking for a key, another the items that have already asked, which
 * lets the next record try after a failure. When a record goes, its files move to another record
 * that uses them.
 */
#include "downloads/Downloader.h"
#include "downloads/ImageSignature.h"
#include "downloads/SafeIdentifier.h"
#include "downloads/TransferTarget.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace zavelo
{

namespace
{

struct KeyParts {
    QString ownerID;
    ArtworkKind kind;
};

/// A key read back: the owner before its last "-", a kind's raw name after it.
std::optional<KeyParts> splitKey(const QString &key)
{
    // The last dash is the separator, because an owner may contain dashes itself: "12-34-x" gives
    // the owner "12-34" and the raw name "x".
    const auto dash = key.lastIndexOf(u'-');
    if (dash < 0)
        return std::nullopt;
    const auto kind = json::fromRawValue<ArtworkKind>(QStringView(key).mid(dash + 1));
    if (!kind)
        return std::nullopt;
    return KeyParts{key.left(dash), *kind};
}

} // namespace

bool Downloader::needsPicture(const DownloadRecord &record, const QString &key) const
{
    return record.pictures && record.pictures->contains(key) && !m_picturesTried.value(key).contains(record.item.id);
}

bool Downloader::usesPicture(const DownloadRecord &record, const QString &key) const
{
    // A record that has a picture list is judged by it alone. One without a list uses a picture if
    // its owner is the item itself, its season or its series.
    if (record.pictures)
        return record.pictures->contains(key);
    const auto parts = splitKey(key);
    if (!parts)
        return false;
    return parts->ownerID == record.item.id || parts->ownerID == record.seasonID
        || parts->ownerID == record.item.seriesID;
}

Task<>
Downloader::requestPicture(QPointer<Downloader> self, QString itemID, QString ownerID, ArtworkKind kind, QUrl url)
{
    if (!isSafeIdentifier(ownerID) || !isSafeIdentifier(itemID))
        co_return;
    const auto key = artworkKey(ownerID, kind);
    // Both marks are set before the first await, so that a search running meanwhile does not ask
    // for the same key again.
    self->m_picturesInFlight.insert(key, itemID);
    self->m_picturesTried[key].insert(itemID);
    const auto id = transferID(itemID, ownerID, kind);
    self->m_transferSessions.insert(id, self->currentSession());
    auto &transport = self->m_transport;
    co_await transport.start(id, url);
    if (!self)
        co_return;
    // The item may have been removed while the start was suspended, and the removal's own cancel
    // may have come too early for this transfer, so it is cancelled here.
    if (self->m_removed.contains(itemID) || !self->record(itemID)) {
        const QList<QString> cancelled{itemID};
        co_await transport.cancel(cancelled);
        if (!self)
            co_return;
        if (self->m_picturesInFlight.value(key) == itemID)
            self->m_picturesInFlight.remove(key);
    }
}

Task<> Downloader::requestMissingPictures(QPointer<Downloader> self)
{
    if (!self)
        co_return;
    QSet<QString> unique;
    for (const auto &record : self->m_stored) {
        if (record.pictures) {
            for (auto it = record.pictures->cbegin(); it != record.pictures->cend(); ++it)
                unique.insert(it.key());
        }
    }
    // The keys are copied out first, because the stored records can change during the awaits
    // below; sorting gives a fixed order.
    auto keys = QList<QString>(unique.begin(), unique.end());
    std::sort(keys.begin(), keys.end());
    for (const auto &key : keys) {
        if (!self)
            co_return;
        if (self->m_picturesInFlight.contains(key) || self->pictureFile(key))
            continue;
        const auto parts = splitKey(key);
        if (!parts)
            continue;
        // Searched afresh for each key. If two records list a series picture and the first has
        // already tried it, the second is chosen.
        const auto asker = std::find_if(self->m_stored.cbegin(), self->m_stored.cend(), [&](const auto &record) {
            return self->needsPicture(record, key);
        });
        if (asker == self->m_stored.cend())
            continue;
        const auto itemID = asker->item.id;
        const auto url = asker->pictures->value(key);
        co_await requestPicture(self, itemID, parts->ownerID, parts->kind, url);
    }
}

// The removed record must already be out of m_stored, or it could be found as its own heir, and
// its folder must still exist.
void Downloader::handOverPictures(const DownloadRecord &removed)
{
    for (auto it = removed.artwork.cbegin(); it != removed.artwork.cend(); ++it) {
        const auto &key = it.key();
        const auto source = m_index.itemFile(removed.item.id, it.value());
        if (!source || !QFileInfo(*source).isFile() || pictureFile(key))
            continue;
        const auto heir = std::find_if(m_stored.begin(), m_stored.end(), [&](const auto &record) {
            return usesPicture(record, key);
        });
        if (heir == m_stored.end())
            continue;
        const auto target = m_index.itemFile(heir->item.id, it.value());
        if (!target)
            continue;
        // QFile::rename does not overwrite an existing file, so an old one has to go first.
        QFile::remove(*target);
        if (!QFile::rename(*source, *target))
            continue;
        heir->artwork.insert(key, it.value());
    }
}

void Downloader::dropInvalidPictures()
{
    for (auto &record : m_stored) {
        for (auto it = record.artwork.begin(); it != record.artwork.end();) {
            const auto path = m_index.itemFile(record.item.id, it.value());
            if (path && isImageFile(*path)) {
                ++it;
                continue;
            }
            // An entry whose file is missing or is no image is dropped, which lets a later search
            // ask for the picture again.
            if (path)
                QFile::remove(*path);
            it = record.artwork.erase(it);
        }
    }
}

} // namespace zavelo
