#pragma once

#include "downloads/DownloadPlanner.h"
#include "tests/fakeserver/MediaServer.h"

#include <QHash>

namespace zavelo
{

/// The application's planner as the engine sees it: plans made by the test, media addresses on the media server
/// with the current token.
class FakePlanner : public DownloadPlanner
{
public:
    explicit FakePlanner(MediaServer &server)
        : m_server(server)
    {
    }

    Task<Result<DownloadPlan>> plan(Item item) override;
    Task<Result<QUrl>> mediaURL(QString itemID, QString sourceID) override;

    /// The plan of a title: its media at "/media/<id>", the given pictures (served at "/art/<owner>-<kind>").
    DownloadPlan addTitle(Item item, QList<DownloadPlan::Picture> pictures = {}, QList<MediaSegment> segments = {});
    void failPlan(const QString &itemID, ZaveloError error);
    /// The length the server reports for the title's media file.
    void setMediaSize(const QString &itemID, qint64 size);
    QUrl pictureURL(const QString &ownerID, ArtworkKind kind) const;

    QString token = QStringLiteral("token-1");
    qsizetype planCalls = 0;
    qsizetype mediaURLCalls = 0;

private:
    MediaServer &m_server;
    QHash<QString, DownloadPlan> m_plans;
    std::map<QString, ZaveloError> m_failures;
};

} // namespace zavelo
