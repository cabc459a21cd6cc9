/*
 * Answers time questions about guide entries and prints live streams without their URL. The caller
 * passes in the moment to judge by; nothing here reads the clock. `nowAndNext` filters, sorts and
 * then searches one list, while a stream's debug output goes through `toString`, which takes its
 * fields from `mirror`.
 */
#include "core/LiveTV.h"

#include <QDebug>
#include <algorithm>
#include <cmath>

namespace zavelo
{

std::optional<double> Programme::progress(Instant at) const
{
    const double length = end.secondsSince(start);
    if (!(length > 0))
        return std::nullopt;
    // From 20:00 to 21:00, 20:15 gives 0.25; moments outside are clamped to 0 or 1.
    double share = at.secondsSince(start) / length;
    if (!(share >= 0))
        share = 0;
    return std::min(share, 1.0);
}

qint64 Programme::minutesLeft(Instant at) const
{
    const double left = end.secondsSince(at);
    if (!(left > 0))
        return 0;
    // 61 seconds left count as 2 minutes and 1 second as 1, so 0 is kept for an ended programme.
    return qint64(std::ceil(left / 60));
}

QList<std::pair<QString, QString>> LiveStream::mirror() const
{
    return {
        {QStringLiteral("channelID"), channelID},
        {QStringLiteral("url"), QStringLiteral("<redacted>")},
    };
}

QString LiveStream::toString() const
{
    QStringList fields;
    for (const auto &[label, text] : mirror())
        fields.append(QStringLiteral("%1: %2").arg(label, text));
    return QStringLiteral("LiveStream(%1)").arg(fields.join(QStringLiteral(", ")));
}

QDebug operator<<(QDebug debug, const LiveStream &stream)
{
    QDebugStateSaver saver(debug);
    debug.noquote().nospace() << stream.toString();
    return debug;
}

namespace Guide
{

NowAndNext nowAndNext(const QList<Programme> &programmes, Instant moment)
{
    QList<Programme> upcoming;
    std::copy_if(programmes.cbegin(), programmes.cend(), std::back_inserter(upcoming), [&](const Programme &p) {
        // An entry ending exactly at the moment is already over.
        return p.end > moment;
    });
    std::stable_sort(upcoming.begin(), upcoming.end(), [](const Programme &a, const Programme &b) {
        return a.start < b.start;
    });

    NowAndNext result;
    // Of overlapping entries the earliest start wins; on equal starts, the stable sort keeps the
    // first listed.
    const auto onAir = std::find_if(upcoming.cbegin(), upcoming.cend(), [&](const Programme &p) {
        return p.start <= moment;
    });
    if (onAir != upcoming.cend())
        result.now = *onAir;

    // An entry that overlaps the one on air, or repeats it under the same id, is never what comes next.
    const Instant pivot = result.now ? result.now->end : moment;
    // With 20:00 to 21:00 on air, an entry from 20:30 is skipped and one from 21:00 is taken.
    const auto following = std::find_if(upcoming.cbegin(), upcoming.cend(), [&](const Programme &p) {
        return p.start >= pivot && (!result.now || p.id != result.now->id);
    });
    if (following != upcoming.cend())
        result.next = *following;
    return result;
}

} // namespace Guide

} // namespace zavelo
