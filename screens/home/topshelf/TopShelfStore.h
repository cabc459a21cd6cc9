#pragma once

#include "screens/home/topshelf/TopShelfSnapshot.h"

#include <QUrl>
#include <memory>
#include <optional>

namespace zavelo
{

class PreferenceFile;

/// Where the Top Shelf reader finds the published state: the snapshot in a preference file of its own, the
/// pictures in a cache folder, and beside them the staging folders of runs under way.
///
/// A small value holding only the two places; every operation works on the file system directly and absorbs its
/// own failures. Main thread only, as the preference file is.
class TopShelfStore
{
public:
    /// The name of the preference file and of the cache folder that the reader shares.
    static QString sharedName();
    /// The key of the snapshot's bytes in the shared preference file.
    static QString snapshotKey();
    static QString pictureFolderName();
    static QString stagingPrefix();

    /// `folder` holds the pictures and the staging folders. Without a folder the store does nothing at all, so the
    /// preference file is dropped too.
    TopShelfStore(std::shared_ptr<PreferenceFile> file, const std::optional<QString> &folder);

    /// The shared store: the preference file "<name>.json" beside the application's own, and the folder
    /// "zavelo/<name>" in the user's cache folder (XDG_CACHE_HOME). Open it once and pass copies around: copies
    /// share the preference file, while two opened stores would overwrite each other's changes to it.
    static TopShelfStore openShared();

    /// The stored snapshot of version 1 or 2 with at least one row, or none.
    std::optional<TopShelfSnapshot> read() const;

    /// The committed picture's file, when the name is valid and the file is there.
    std::optional<QUrl> pictureURL(const QString &name) const;
    bool hasPicture(const QString &name) const;

    /// A new, empty staging folder, or none.
    std::optional<QString> makeStaging() const;
    /// Deletes `staging` only when it is a staging folder directly in the store's folder.
    void discard(const QString &staging) const;

    /// Moves the snapshot's staged pictures in, writes the snapshot when its bytes differ, deletes the pictures it
    /// no longer names, and discards the staging folder, in that order, so that the reader never finds a snapshot
    /// naming a picture that is not there yet. True when anything stored changed.
    bool commit(const TopShelfSnapshot &snapshot, const std::optional<QString> &staging) const;

    /// Removes the snapshot, the picture folder and every staging folder.
    void clear() const;

    const std::optional<QString> &folder() const
    {
        return m_folder;
    }
    QString pictureFolder() const;

private:
    std::shared_ptr<PreferenceFile> m_file;
    std::optional<QString> m_folder;
};

} // namespace zavelo
