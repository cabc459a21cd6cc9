#pragma once

#include "tests/fakeserver/MediaServer.h"

#include <QString>

namespace zavelo
{

class FakeJellyfinServer;

/// Serves the files of a folder as the media of the server's catalog, named by the items' ids:
///
///     <id>.mkv             the file of item <id>, played from any point
///     <id>-<kind>.jpg      its picture of that kind (Primary, Backdrop, Thumb)
///     live.mkv             what every live TV channel shows; the user's views then include Live TV
///
/// Other files are left alone.
class MediaFolder
{
public:
    explicit MediaFolder(FakeJellyfinServer &server);

    /// False with a reason when the folder cannot be read, a file is unreadable, or the file server cannot listen.
    bool serve(const QString &folder, QString &error);

private:
    FakeJellyfinServer &m_server;
    MediaServer m_files;
};

} // namespace zavelo
