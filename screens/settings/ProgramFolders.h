#pragma once

#include <QString>

namespace zavelo
{

/// The folders where the program keeps the user's files, written as the privacy text shows them: the home folder
/// as "~". Removing the installed program leaves them in place.
struct ProgramFolders {
    /// The settings: the preference files' folder in the XDG configuration folder (~/.config/zavelo).
    QString settings;
    /// Downloads and the playback positions the server has not confirmed yet: the application's folder in the XDG
    /// data folder (~/.local/share/zavelo).
    QString data;

    /// The folders of this run, from the XDG locations and the application name.
    static ProgramFolders current();

    friend bool operator==(const ProgramFolders &, const ProgramFolders &) = default;
};

/// `path` with `home` at its start written "~"; any other path unchanged.
QString homeRelative(const QString &path, const QString &home);

} // namespace zavelo
