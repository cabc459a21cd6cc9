#pragma once

#include "tests/fakeserver/FakeJellyfinServer.h"

#include <QString>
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

} // namespace zavelo
