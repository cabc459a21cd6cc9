/*
 * Supplies the English texts of playback controls and announcements, and works out how much of an
 * item has been played. A position that is missing or not above zero counts as not started, so the
 * titles fall back to "Play" and playedFraction() to no value. Clock times, fractions and
 * countdowns use whole seconds. No function keeps state, so they can be called in any order.
 */
#include "screens/texts/PlaybackTexts.h"

#include "screens/texts/ItemTexts.h"

#include <algorithm>

namespace zavelo
{

QString clockText(Duration duration)
{
    const qint64 whole = duration.wholeSeconds();
    const qint64 seconds = std::max<qint64>(whole, 0);
    const qint64 hours = seconds / 3600;
    const qint64 minutes = (seconds - hours * 3600) / 60;
    // Seconds are padded to two digits, and minutes too once hours are shown: 65 seconds give
    // "1:05" and 3661 give "1:01:01".
    const QString secondsText = QStringLiteral("%1").arg(seconds % 60, 2, 10, QLatin1Char('0'));
    if (whole >= 3600)
        return QStringLiteral("%1:%2:%3").arg(hours).arg(minutes, 2, 10, QLatin1Char('0')).arg(secondsText);
    return QStringLiteral("%1:%2").arg(minutes).arg(secondsText);
}

QString resumeTitle(const std::optional<Duration> &position)
{
    if (position && *position > Duration{})
        return QStringLiteral("Resume ") + clockText(*position);
    return QStringLiteral("Play");
}

QString playButtonTitle(const Item &item)
{
    const bool resumes = item.userData.position && *item.userData.position > Duration{};
    const QString title = resumes ? QStringLiteral("Resume") : QStringLiteral("Play");
    const auto code = episodeCode(item);
    return code ? title + QLatin1Char(' ') + *code : title;
}

std::optional<double> playedFraction(const std::optional<Duration> &position, const std::optional<Duration> &runtime)
{
    if (!position || !runtime || *position <= Duration{} || *runtime <= Duration{})
        return std::nullopt;
    const qint64 runtimeSeconds = runtime->wholeSeconds();
    // A runtime can be above zero and still hold no whole second, which would make the division
    // below one by zero.
    if (runtimeSeconds < 1)
        return std::nullopt;
    // The cap covers a position beyond the end: 900 of 3600 seconds give 0.25, while 3700 of 3600
    // give 1.0.
    return std::min(double(position->wholeSeconds()) / double(runtimeSeconds), 1.0);
}

QString nextEpisodeCountdownText(const std::optional<Duration> &remaining)
{
    if (!remaining)
        return QStringLiteral("Next episode");
    const qint64 seconds = remaining->wholeSeconds();
    // Only exactly 1 takes the singular, so the countdown can end on "0 seconds".
    return QStringLiteral("Next episode in %1 ").arg(seconds)
        + (seconds == 1 ? QStringLiteral("second") : QStringLiteral("seconds"));
}

QString playNextTitle(bool countdownRuns)
{
    return countdownRuns ? QStringLiteral("Play Now") : QStringLiteral("Play");
}

QString playNextHint()
{
    return QStringLiteral("Plays the next episode");
}

QString skipTitle(MediaSegment::Kind kind)
{
    // Any kind other than the intro is worded as credits, here and in skipHint(), so a new kind
    // needs a branch in both.
    return kind == MediaSegment::Kind::intro ? QStringLiteral("Skip Intro") : QStringLiteral("Skip Credits");
}

QString skipHint(MediaSegment::Kind kind)
{
    return kind == MediaSegment::Kind::intro ? QStringLiteral("Skips to the end of the intro")
                                             : QStringLiteral("Skips to the end of the credits");
}

QString skipAvailableText(MediaSegment::Kind kind)
{
    return skipTitle(kind) + QStringLiteral(" available");
}

QString preparingText()
{
    return QStringLiteral("Preparing video…");
}

} // namespace zavelo
