#pragma once

#include "screens/topshelf/TopShelfSnapshot.h"

#include <QUrl>
#include <memory>
#include <optional>

namespace zavelo
{

class PreferenceFile;

/// Where the Top Shelf reader finds the published state: the snapshot in the app group's preference file, the
/// pictures in the group container's caches folder, and beside them the staging folders of runs under way.
///
/// A small value holding only the two places; every operation works on the file system directly and absorbs its
/// own failures. Main thread only, as the preference file is.
class TopShelfStore
{
public:
    /// The app group whose preference file and container the reader shares.
    static QString appGroup();
    /// The key of the snapshot's bytes in the group's preference file.
    static QString snapshotKey();
    static QString pictureFolderName();
    static QString stagingPrefix();

    /// `caches` is the container's "Library/Caches". Without a container the store does nothing at all, so the
    /// preference file is dropped too.
    TopShelfStore(std::shared_ptr<PreferenceFile> defaults, const std::optional<QString> &container);

    /// The group's store: the preference file "<group>.json" beside the application's own, and the container
    /// "<group>" in the user's cache folder (XDG_CACHE_HOME). Open it once and pass copies around: copies share the
    /// preference file, while two opened stores would overwrite each other's changes to it.
    static TopShelfStore openAppGroup();

    /// The stored snapshot of version 1 or 2 with at least one row, or none.
    std::optional<TopShelfSnapshot> read() const;

    /// The committed picture's file, when the name is valid and the file is there.
    std::optional<QUrl> pictureURL(const QString &name) const;
    bool hasPicture(const QString &name) const;

    /// A new, empty staging folder, or none.
    std::optional<QString> makeStaging() const;
    /// Deletes `staging` only when it is a staging folder directly in the caches folder.
    void discard(const QString &staging) const;

    /// Moves the snapshot's staged pictures in, writes the snapshot when its bytes differ, deletes the pictures it
    /// no longer names, and discards the staging folder, in that order, so that the reader never finds a snapshot
    /// naming a picture that is not there yet. True when anything stored changed.
    bool commit(const TopShelfSnapshot &snapshot, const std::optional<QString> &staging) const;

    /// Removes the snapshot, the picture folder and every staging folder.
    void clear() const;

    const std::optional<QString> &caches() const
    {
        return m_caches;
    }
    QString pictureFolder() const;

private:
    std::shared_ptr<PreferenceFile> m_defaults;
    std::optional<QString> m_caches;
};

} // namespace zavelo
