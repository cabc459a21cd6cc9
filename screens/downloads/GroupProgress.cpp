#include "screens/downloads/GroupProgress.h"

#include "screens/texts/DownloadTexts.h"

#include <algorithm>
#include <cmath>

namespace zavelo
{

namespace
{

/// As a title's percentage takes it: nothing below zero (or unknown), whole past the end.
double clamped(double progress)
{
    return progress > 0 ? std::min(progress, 1.0) : 0.0;
}

} // namespace

std::optional<GroupProgress> GroupProgress::of(const QList<DownloadRecord> &episodes)
{
    using Kind = DownloadState::Kind;
    GroupProgress progress{episodes.size()};
    bool onItsWay = false;
    double sum = 0;
    for (const DownloadRecord &record : episodes) {
        switch (record.state.kind) {
        case Kind::downloaded:
            ++progress.downloaded;
            sum += 1;
            break;
        case Kind::downloading:
            onItsWay = true;
            sum += clamped(record.state.progress);
            break;
        case Kind::queued:
            onItsWay = true;
            break;
        case Kind::waitingForWiFi:
            sum += clamped(record.retainedProgress.value_or(0));
            break;
        case Kind::failed:
            break;
        }
    }
    if (!onItsWay)
        return std::nullopt;
    progress.fraction = sum / double(progress.count);
    return progress;
}

QString GroupProgress::statusLine() const
{
    // std::round takes halves away from zero, as a title's percentage does.
    return QStringLiteral("Downloading %1 of %2 · %3%")
        .arg(std::min(downloaded + 1, count))
        .arg(count)
        .arg(qint64(std::round(fraction * 100)));
}

QString groupLine(const std::optional<GroupProgress> &progress, qint64 episodeCount, qint64 byteSize)
{
    return progress ? progress->statusLine() : episodeCountAndSize(episodeCount, byteSize);
}

} // namespace zavelo
