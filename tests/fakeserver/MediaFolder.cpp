/*
 * Scans a folder once and turns its file names into answers. Films stay on disk: each is
 * registered with a separate MediaServer, and the catalog server answers its stream path with a
 * 302 to that address. Pictures and the live file are read into memory and become forced responses
 * of the catalog server, so later changes to those files do not show. The file server has to
 * listen before film addresses are built, because they contain its port.
 */
#include "tests/fakeserver/MediaFolder.h"

#include "tests/fakeserver/FakeJellyfinServer.h"
#include "tests/fakeserver/LiveEndpoints.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QRegularExpression>

namespace zavelo
{

namespace
{

const QString liveFile = QStringLiteral("live.mkv");
// Fixed id under which serve() adds the Live TV view to the catalog.
const QString liveView = QStringLiteral("9d8c7b6a5f4e3d2c1b0a998877665544");

std::optional<QByteArray> contents(const QString &path, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    return file.readAll();
}

} // namespace

MediaFolder::MediaFolder(FakeJellyfinServer &server)
    : m_server(server)
{
}

// Registration goes file by file, so a failure part way returns false with the earlier films and
// pictures still registered.
bool MediaFolder::serve(const QString &folder, QString &error)
{
    const QDir dir(folder);
    if (!dir.exists() || !dir.isReadable()) {
        error = QStringLiteral("cannot read the folder %1").arg(folder);
        return false;
    }
    // Films are served by a file server of their own, which answers byte ranges as a player seeks; the catalog's
    // stream address sends the player there.
    if (!m_files.listen()) {
        error = QStringLiteral("cannot listen for the films");
        return false;
    }
    // Both patterns are anchored and take lower-case hex digits only, so a name with upper-case
    // digits or a `.jpeg` ending matches neither and is skipped.
    static const QRegularExpression film(QStringLiteral(R"(^([0-9a-f]{32})\.mkv$)"));
    static const QRegularExpression picture(QStringLiteral(R"(^([0-9a-f]{32})-(Primary|Backdrop|Thumb)\.jpg$)"));
    const auto names = dir.entryList(QDir::Files | QDir::Readable, QDir::Name);
    for (const auto &name : names) {
        const auto path = dir.filePath(name);
        const auto filmName = film.match(name);
        const auto pictureName = picture.match(name);
        if (filmName.hasMatch()) {
            MediaServer::Resource resource;
            resource.file = path;
            resource.contentType = "video/x-matroska";
            m_files.setResource(u'/' + name, resource);
            // The address carries no token: none is set on the file server here, so it accepts
            // requests without `ApiKey`.
            m_server.redirect(QStringLiteral("/Videos/%1/stream").arg(filmName.captured(1)),
                              302,
                              m_files.url(u'/' + name));
        } else if (pictureName.hasMatch()) {
            const auto bytes = contents(path, error);
            if (!bytes)
                return false;
            m_server.forceResponse(
                QStringLiteral("/Items/%1/Images/%2").arg(pictureName.captured(1), pictureName.captured(2)),
                200,
                *bytes,
                "image/jpeg");
        } else if (name == liveFile) {
            const auto bytes = contents(path, error);
            if (!bytes)
                return false;
            // Both channels get the same bytes. The path ends in `.m3u8` but the body is the
            // Matroska file itself, which the content type announces.
            for (const auto &channel : {liveid::newsChannel, liveid::moviesChannel})
                m_server.forceResponse(QStringLiteral("/videos/%1/live.m3u8").arg(channel),
                                       200,
                                       *bytes,
                                       "video/x-matroska");
            m_server.catalog().add(QJsonObject{{QStringLiteral("Name"), QStringLiteral("Live TV")},
                                               {QStringLiteral("Id"), liveView},
                                               {QStringLiteral("Type"), QStringLiteral("CollectionFolder")},
                                               {QStringLiteral("CollectionType"), QStringLiteral("livetv")},
                                               {QStringLiteral("IsFolder"), true},
                                               {QStringLiteral("ImageTags"), QJsonObject()}});
        }
    }
    return true;
}

} // namespace zavelo
