/*
 * Keeps the list of downloads on disk twice, as one index and as a record file beside the media of
 * each finished item, so that a lost or damaged index can be rebuilt from the folders. load()
 * reads the index and turns to the folders when it is missing, empty, unreadable or only partly
 * decodable; save() writes the index first and the record files after it. An index that exists but
 * cannot be opened sets a flag shared by the copies of this value, and save() then leaves the
 * index alone until it can be read again or is gone.
 */
#include "downloads/DownloadIndex.h"

#include "core/Json.h"
#include "core/StoredFile.h"
#include "downloads/SafeIdentifier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>

namespace zavelo
{

namespace
{

// Absent means the file could not be opened; an empty file gives an empty array, so load() can
// tell the two apart.
std::optional<QByteArray> readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

/// The temporary files of writes killed before their rename, beside the index and the record files.
void removeKilledWrites(const QString &root, const QString &indexPath)
{
    removeStaleTemporaries(indexPath);
    // Hidden folders are listed too: on Unix a name that starts with a dot would otherwise be left
    // out, whatever isSafeIdentifier says of it.
    const auto names = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const auto &name : names) {
        if (isSafeIdentifier(name))
            removeStaleTemporaries(QDir(root).filePath(name + QStringLiteral("/record.json")));
    }
}

// Compares code points of the composed form, not UTF-16 units: U+1F600 is stored as a surrogate
// pair starting with D83D and would otherwise sort before U+FF5E. Composed and decomposed
// spellings of one name compare equal.
bool byIdentifier(const DownloadRecord &a, const DownloadRecord &b)
{
    return a.item.id.normalized(QString::NormalizationForm_C).toUcs4()
        < b.item.id.normalized(QString::NormalizationForm_C).toUcs4();
}

} // namespace

QString DownloadIndex::defaultRoot()
{
    auto base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (base.isEmpty())
        base = QDir::tempPath();
    return QDir(base).filePath(QStringLiteral("Downloads"));
}

DownloadIndex::DownloadIndex(QString root)
    : m_root(std::move(root))
    , m_shared(std::make_shared<Shared>())
{
}

QString DownloadIndex::indexPath() const
{
    return QDir(m_root).filePath(QStringLiteral("index.json"));
}

QList<DownloadRecord> DownloadIndex::load() const
{
    removeKilledWrites(m_root, indexPath());
    if (!QFileInfo::exists(indexPath()))
        return mergeRecovered({}, false);
    const auto bytes = readFile(indexPath());
    if (!bytes) {
        {
            // Set before anything else can save through a copy of this value: save() reads the
            // flag under the same lock and then holds the index back.
            QMutexLocker locker(&m_shared->lock);
            m_shared->unsafeToSave = true;
        }
        backupCorruptIndex();
        // Returned without a save, unlike the paths through mergeRecovered(), because a save could
        // replace the index that could not be read.
        return recoverFromFolders({});
    }
    const auto parsed = json::parse(*bytes);
    if (!parsed || !parsed.value().is_array())
        return mergeRecovered({}, true);
    QList<DownloadRecord> records;
    bool complete = true;
    for (const auto &element : parsed.value()) {
        auto record = decodeJson<DownloadRecord>(element);
        if (record)
            records.append(std::move(record).value());
        else
            complete = false;
    }
    // The folders are not searched when every entry decodes and there is at least one. With three
    // entries of which one fails, the two good ones are kept, the index is backed up, and the
    // folders may supply the third.
    if (complete)
        return records.isEmpty() ? mergeRecovered({}, false) : records;
    return mergeRecovered(std::move(records), true);
}

QList<DownloadRecord> DownloadIndex::mergeRecovered(QList<DownloadRecord> records, bool backup) const
{
    // The copy has to be made before save() below overwrites the damaged index.
    if (backup)
        backupCorruptIndex();
    QSet<QString> known;
    for (const auto &record : records)
        known.insert(record.item.id);
    // Items the index already gave are passed as known, so an index entry wins over its record
    // file and no identifier is added twice.
    const auto recovered = recoverFromFolders(known);
    records.append(recovered);
    // The index is rewritten only if it was damaged or the folders added something. A failed write
    // is ignored here, since the list in memory is still good to return.
    if (backup || !recovered.isEmpty())
        std::ignore = save(records);
    return records;
}

QList<DownloadRecord> DownloadIndex::recoverFromFolders(const QSet<QString> &known) const
{
    QList<DownloadRecord> recovered;
    const auto names = QDir(m_root).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const auto &name : names) {
        if (known.contains(name) || !isSafeIdentifier(name))
            continue;
        const auto bytes = readFile(QDir(m_root).filePath(name + QStringLiteral("/record.json")));
        if (!bytes)
            continue;
        auto record = parseJson<DownloadRecord>(*bytes);
        if (!record)
            continue;
        // A record file counts only in the folder named after its own item, so a folder copied
        // under another name is passed over.
        if (record->state != DownloadState::downloaded() || record->item.id != name)
            continue;
        // Tests the optional, not the size: a media file of 0 bytes is present, a missing one is
        // not.
        if (!mediaFileSize(name, record->fileName))
            continue;
        recovered.append(std::move(record).value());
    }
    std::stable_sort(recovered.begin(), recovered.end(), byIdentifier);
    return recovered;
}

void DownloadIndex::backupCorruptIndex() const
{
    // A copy that fails (the index vanished, or cannot be read) is ignored: the index itself stays in place.
    std::ignore = setAsideDamaged(indexPath(), SetAside::copy);
}

std::optional<StorageError> DownloadIndex::save(const QList<DownloadRecord> &records) const
{
    bool unsafe = false;
    {
        QMutexLocker locker(&m_shared->lock);
        unsafe = m_shared->unsafeToSave;
    }
    // An index that could not be read must not be replaced before it can be backed up. The record files are
    // still written meanwhile: a download that finishes in this run is then recovered at the next launch.
    bool writeIndex = true;
    if (unsafe) {
        // An index that has vanished meanwhile leaves nothing to protect, so it is written anew
        // and the flag is cleared, just as after a successful read.
        if (QFileInfo::exists(indexPath())) {
            if (readFile(indexPath()))
                backupCorruptIndex();
            else
                writeIndex = false;
        }
        if (writeIndex) {
            QMutexLocker locker(&m_shared->lock);
            m_shared->unsafeToSave = false;
        }
    }
    if (auto prepared = prepareRoot(); !prepared)
        return prepared.error();
    if (writeIndex) {
        Json list = Json::array();
        for (const auto &record : records)
            list.push_back(json::write(record));
        // A failed index write ends the save here; the record files are written only after the
        // index succeeded or was held back.
        if (auto failure = writeFileAtomically(indexPath(), json::serialize(list)))
            return failure;
    }
    return writeRecordFiles(records);
}

std::optional<StorageError> DownloadIndex::writeRecordFiles(const QList<DownloadRecord> &records) const
{
    std::optional<StorageError> firstFailure;
    for (const auto &record : records) {
        if (record.state != DownloadState::downloaded())
            continue;
        const auto id = record.item.id;
        const auto folder = itemFolder(id);
        if (!folder || !mediaFileSize(id, record.fileName))
            continue;
        // nlohmann's objects keep their keys sorted, which is the record file's form.
        const auto bytes = encodeJson(record);
        const auto path = QDir(*folder).filePath(QStringLiteral("record.json"));
        std::optional<QByteArray> cached;
        {
            // The lock covers only the lookup, and later the insert, so that no other holder waits
            // for a disk write.
            QMutexLocker locker(&m_shared->lock);
            if (m_shared->sidecars.contains(id))
                cached = m_shared->sidecars.value(id);
        }
        // Unchanged records cost no write. The file must also still exist, because the remembered
        // bytes outlive a folder that was removed and then downloaded again.
        if (cached == bytes && QFileInfo::exists(path))
            continue;
        if (auto failure = writeFileAtomically(path, bytes)) {
            if (!firstFailure)
                firstFailure = failure;
            continue;
        }
        QMutexLocker locker(&m_shared->lock);
        // Remembered only after a successful write, so a record that failed is tried again at the
        // next save.
        m_shared->sidecars.insert(id, bytes);
    }
    return firstFailure;
}

std::optional<QString> DownloadIndex::itemFolder(const QString &itemID) const
{
    if (!isSafeIdentifier(itemID))
        return std::nullopt;
    return QDir(m_root).filePath(itemID);
}

std::optional<QString> DownloadIndex::itemFile(const QString &itemID, const QString &fileName) const
{
    const auto folder = itemFolder(itemID);
    if (!folder || !isSafeIdentifier(fileName))
        return std::nullopt;
    return QDir(*folder).filePath(fileName);
}

std::optional<qint64> DownloadIndex::mediaFileSize(const QString &itemID, const QString &fileName) const
{
    const auto path = itemFile(itemID, fileName);
    if (!path)
        return std::nullopt;
    const QFileInfo info(*path);
    if (!info.isFile())
        return std::nullopt;
    return info.size();
}

Result<void, StorageError> DownloadIndex::createItemFolder(const QString &itemID) const
{
    auto prepared = prepareRoot();
    if (!prepared)
        return prepared;
    const auto folder = itemFolder(itemID);
    if (!folder)
        return StorageError{QStringLiteral("Refused an unsafe folder name")};
    if (auto failure = createFolder(*folder))
        return *failure;
    return {};
}

void DownloadIndex::removeItemFolder(const QString &itemID) const
{
    const auto folder = itemFolder(itemID);
    if (!folder)
        return;
    // The link test comes before isDir(), which follows links and would report a linked folder as
    // a real one. A plain file of that name is left in place.
    const QFileInfo info(*folder);
    // A link planted in the store must not lead the recursive removal elsewhere.
    if (info.isSymLink()) {
        QFile::remove(*folder);
        return;
    }
    if (info.isDir())
        QDir(*folder).removeRecursively();
}

Result<void, StorageError> DownloadIndex::prepareRoot() const
{
    // Linux has no backup exclusion flag to set on the folder.
    if (auto failure = createFolder(m_root))
        return *failure;
    return {};
}

} // namespace zavelo
