#pragma once

#include "tests/fakeserver/FakeJellyfinServer.h"

#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QTest>
#include <algorithm>

namespace zavelo
{

/// How many playback reports the server took at an endpoint ("/Sessions/Playing", ".../Stopped").
inline qsizetype reportsTo(const FakeJellyfinServer &server, const QString &endpoint)
{
    const auto reports = server.playbackReports();
    return std::count_if(reports.begin(), reports.end(), [&](const PlaybackReport &report) {
        return report.endpoint == endpoint;
    });
}

/// Waits until the server has heard nothing new for a while: the reads that one event started have all come.
inline bool waitForQuiet(const FakeJellyfinServer &server)
{
    constexpr qint64 quietMs = 2000;
    qsizetype heard = -1;
    QElapsedTimer since;
    return QTest::qWaitFor(
        [&] {
            const auto now = server.requests().size();
            if (now != heard) {
                heard = now;
                since.start();
            }
            return since.elapsed() >= quietMs;
        },
        30'000);
}

/// The requests from `first` on, one a line, for a failure's message.
inline QString heardFrom(const FakeJellyfinServer &server, qsizetype first)
{
    QStringList lines;
    const auto requests = server.requests().mid(first);
    for (const auto &request : requests)
        lines.append(QString::fromLatin1(request.method) + u' ' + request.path + u'?'
                     + QString::fromLatin1(request.rawQuery));
    return lines.join(u'\n');
}

/// How many requests from `first` on went to a path ending so.
inline qsizetype askedFrom(const FakeJellyfinServer &server, qsizetype first, const QString &ending)
{
    const auto requests = server.requests().mid(first);
    return std::count_if(requests.begin(), requests.end(), [&](const RecordedRequest &request) {
        return request.path.endsWith(ending);
    });
}

} // namespace zavelo
