/*
 * Keeps the published state in two places that cannot change in one step: the snapshot's bytes
 * under a preference key, and the picture files in a folder. A run asks for a staging folder,
 * fills it and hands it to commit(), or gives it up through discard(). The order of steps in
 * commit() and clear() keeps the snapshot from naming pictures that were pruned or removed before
 * it. Picture names taken from a snapshot are validated before they become part of a path.
 */
#include "screens/home/topshelf/TopShelfStore.h"

#include "platform/stores/PreferenceFile.h"
#include "screens/home/topshelf/TopShelfPictureName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>
#include <QUuid>

namespace zavelo
{

namespace
{

/// QDir::removeRecursively() on a link empties the folder the link points to: a link goes as a file.
void removeEntry(const QString &path)
{
    const QFileInfo info(path);
    // isDir() follows links, so a link to a folder must be caught by isSymLink() first. A path
    // that does not exist lands here too, and the remove simply fails.
    if (info.isSymLink() || !info.isDir())
        QFile::remove(path);
    else
        QDir(path).removeRecursively();
}

// An entry with an invalid picture name neither moves a staged file nor protects one from the
// prune in commit(). A picture shared by several entries appears once.
QSet<QString> keptPictures(const TopShelfSnapshot &snapshot)
{
    QSet<QString> names;
    for (const auto &entry : snapshot.allEntries())
        if (entry.picture && TopShelfPictureName::isValid(*entry.picture))
            names.insert(*entry.picture);
    return names;
}

} // namespace

QString TopShelfStore::sharedName()
{
    return QStringLiteral("top-shelf");
}

QString TopShelfStore::snapshotKey()
{
    return QStringLiteral("topShelf.snapshot.v1");
}

QString TopShelfStore::pictureFolderName()
{
    return QStringLiteral("TopShelf");
}

QString TopShelfStore::stagingPrefix()
{
    return QStringLiteral("TopShelf-staging-");
}

TopShelfStore::TopShelfStore(std::shared_ptr<PreferenceFile> file, const std::optional<QString> &folder)
{
    // Both members stay empty together here. With a folder the file pointer may still be null, so
    // the methods test the members they use.
    if (!folder)
        return;
    m_file = std::move(file);
    // discard() compares parent folders with this text, so it has to be absolute and clean. It
    // also keeps its meaning if the working directory changes later.
    m_folder = QDir::cleanPath(QDir().absoluteFilePath(*folder));
}

TopShelfStore TopShelfStore::openShared()
{
    const QString folder = QFileInfo(PreferenceFile::standardPath()).absolutePath();
    auto file = std::make_shared<PreferenceFile>(folder + QLatin1Char('/') + sharedName() + QStringLiteral(".json"));
    // The generic cache location carries no application name, so another process can arrive at the
    // same path.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return TopShelfStore(std::move(file), cache + QStringLiteral("/zavelo/") + sharedName());
}

QString TopShelfStore::pictureFolder() const
{
    // Callers test m_folder first: joining "/" and a name to the empty string would point at the
    // root of the file system.
    return m_folder ? *m_folder + QLatin1Char('/') + pictureFolderName() : QString();
}

std::optional<TopShelfSnapshot> TopShelfStore::read() const
{
    if (!m_file)
        return std::nullopt;
    const auto data = m_file->data(snapshotKey());
    if (!data)
        return std::nullopt;
    auto snapshot = decodeTopShelfSnapshot(*data);
    if (!snapshot || (snapshot->version != 1 && snapshot->version != 2) || snapshot->sections().isEmpty())
        return std::nullopt;
    return snapshot;
}

std::optional<QUrl> TopShelfStore::pictureURL(const QString &name) const
{
    // The name is checked before it is joined to the folder, so an invalid one does not reach the
    // file system.
    if (!m_folder || !TopShelfPictureName::isValid(name))
        return std::nullopt;
    const QString path = pictureFolder() + QLatin1Char('/') + name;
    if (!QFileInfo::exists(path))
        return std::nullopt;
    return QUrl::fromLocalFile(path);
}

bool TopShelfStore::hasPicture(const QString &name) const
{
    return pictureURL(name).has_value();
}

std::optional<QString> TopShelfStore::makeStaging() const
{
    if (!m_folder)
        return std::nullopt;
    // The platform's standard form of a UUID: 36 characters, upper-case.
    const QString name = stagingPrefix() + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    // A fresh UUID gives each run a folder of its own, so overlapping runs do not mix their
    // pictures. mkpath() also creates the store's folder when it is missing.
    const QString path = *m_folder + QLatin1Char('/') + name;
    if (!QDir().mkpath(path))
        return std::nullopt;
    return path;
}

void TopShelfStore::discard(const QString &staging) const
{
    if (!m_folder)
        return;
    // The path is cleaned before it is compared, so ".." cannot disguise the target:
    // "<folder>/TopShelf-staging-X/../TopShelf" becomes "<folder>/TopShelf", which lacks the
    // prefix and is left alone. A path one level deeper has a different parent and is refused as
    // well.
    const QFileInfo info(QDir::cleanPath(QDir().absoluteFilePath(staging)));
    if (QDir::cleanPath(info.absolutePath()) != *m_folder || !info.fileName().startsWith(stagingPrefix()))
        return;
    removeEntry(info.absoluteFilePath());
}

bool TopShelfStore::commit(const TopShelfSnapshot &snapshot, const std::optional<QString> &staging) const
{
    if (!m_file || !m_folder)
        return false;
    bool changed = false;
    // Serves twice: it says which staged files to move in, and which files the prune spares.
    const QSet<QString> keep = keptPictures(snapshot);
    const QString pictures = pictureFolder();
    // Moves and the prune below act inside the folder: a link would take them to the folder it points to.
    if (QFileInfo(pictures).isSymLink())
        removeEntry(pictures);
    QDir().mkpath(pictures);

    if (staging) {
        for (const auto &name : keep) {
            const QString staged = *staging + QLatin1Char('/') + name;
            // Not an error: an entry may name a picture that an earlier commit already moved in.
            if (!QFileInfo::exists(staged))
                continue;
            const QString target = pictures + QLatin1Char('/') + name;
            // QFile::rename never replaces a file.
            QFile::remove(target);
            if (QFile::rename(staged, target))
                changed = true;
        }
    }

    const auto current = m_file->data(snapshotKey());
    // The stored snapshot may still name pictures the new one does not: while it is the one on disk, they stay.
    bool written = true;
    if (!snapshot.entries.isEmpty() || !snapshot.recentEntries.isEmpty()) {
        const auto bytes = encodeTopShelfSnapshot(snapshot);
        // Comparing bytes is enough because equal snapshots encode alike. With nothing stored the
        // two differ, so the first commit writes.
        if (bytes && bytes != current) {
            written = m_file->set(snapshotKey(), *bytes);
            changed = true;
        }
    } else {
        written = m_file->remove(snapshotKey());
        if (current)
            changed = true;
    }

    // After a failed write the list is empty and nothing is pruned. If the old snapshot named a
    // and b and the new one names b and c, a goes only once the new one is written. QDir::System
    // includes broken links, and subfolders are not listed.
    const QStringList listed =
        written ? QDir(pictures).entryList(QDir::Files | QDir::System | QDir::Hidden) : QStringList();
    for (const auto &name : listed)
        if (!keep.contains(name) && QFile::remove(pictures + QLatin1Char('/') + name))
            changed = true;

    // Comes after the moves, since it also deletes staged files that the snapshot does not name.
    if (staging)
        discard(*staging);
    return changed;
}

void TopShelfStore::clear() const
{
    // The snapshot goes first, so that a reader arriving in between does not find entries whose
    // pictures were just deleted.
    if (m_file)
        m_file->remove(snapshotKey());
    if (!m_folder)
        return;
    removeEntry(pictureFolder());
    // The prefix also matches the folders of runs still under way, so they lose their staged
    // pictures.
    const QStringList staged =
        QDir(*m_folder).entryList({stagingPrefix() + QLatin1Char('*')},
                                  QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const auto &name : staged)
        removeEntry(*m_folder + QLatin1Char('/') + name);
}

} // namespace zavelo
