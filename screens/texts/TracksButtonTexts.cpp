/*
 * Chooses the title, hint and voice labels of the player's tracks button from the track kinds on
 * offer and the button's mode. In the remux mode the title and the hint both come from
 * pauseText(), so they ask for the same thing. In the other two modes the title names the tracks.
 * The voice labels ignore the mode.
 */
#include "screens/texts/TracksButtonTexts.h"

namespace zavelo
{

namespace
{

QString pauseText(OfferedTrackKinds kinds)
{
    if (kinds.audio && kinds.subtitles)
        return QStringLiteral("Pause to change the audio or subtitles");
    if (kinds.audio)
        return QStringLiteral("Pause to change the audio");
    // Reached for subtitles alone, and also when neither kind is offered.
    return QStringLiteral("Pause to change subtitles");
}

QString enabledTitle(OfferedTrackKinds kinds)
{
    if (kinds.audio && !kinds.subtitles)
        return QStringLiteral("All Audio Tracks");
    if (kinds.subtitles && !kinds.audio)
        return QStringLiteral("All Subtitles");
    // Reached when both kinds are offered, and also when neither is.
    return QStringLiteral("All Audio and Subtitles");
}

} // namespace

QString tracksButtonTitle(OfferedTrackKinds kinds, TracksButtonMode mode)
{
    return mode == TracksButtonMode::disabledRemux ? pauseText(kinds) : enabledTitle(kinds);
}

QString tracksButtonHint(OfferedTrackKinds kinds, TracksButtonMode mode)
{
    switch (mode) {
    case TracksButtonMode::enabled:
        if (kinds.audio && kinds.subtitles)
            return QStringLiteral("Changes the audio or subtitles.");
        if (kinds.audio)
            return QStringLiteral("Changes the audio.");
        return QStringLiteral("Changes the subtitles.");
    case TracksButtonMode::disabledDirect:
        return QString();
    case TracksButtonMode::disabledRemux:
        return pauseText(kinds) + QLatin1Char('.');
    }
    Q_UNREACHABLE();
}

QStringList tracksButtonInputLabels(OfferedTrackKinds kinds)
{
    // The full title leads and the shorter words follow: audio alone gives "All Audio Tracks",
    // "Audio" and "Tracks".
    QStringList labels{enabledTitle(kinds)};
    if (kinds.audio)
        labels.append(QStringLiteral("Audio"));
    if (kinds.subtitles)
        labels.append(QStringLiteral("Subtitles"));
    labels.append(QStringLiteral("Tracks"));
    return labels;
}

} // namespace zavelo
