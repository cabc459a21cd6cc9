/*
 * Supplies the English wording of the player's controls as plain return values; nothing here keeps
 * state, so a caller gets the same text each time, and only the picture-in-picture sentence
 * depends on an argument.
 */
#include "screens/player/PlayerTexts.h"

namespace zavelo
{

QString PlayerTexts::play()
{
    return QStringLiteral("Play");
}

QString PlayerTexts::pause()
{
    return QStringLiteral("Pause");
}

QString PlayerTexts::position()
{
    return QStringLiteral("Position");
}

QString PlayerTexts::volume()
{
    return QStringLiteral("Volume");
}

QString PlayerTexts::mute()
{
    return QStringLiteral("Mute");
}

QString PlayerTexts::unmute()
{
    return QStringLiteral("Unmute");
}

QString PlayerTexts::enterFullScreen()
{
    return QStringLiteral("Enter Full Screen");
}

QString PlayerTexts::exitFullScreen()
{
    return QStringLiteral("Exit Full Screen");
}

QString PlayerTexts::close()
{
    return QStringLiteral("Close");
}

QString PlayerTexts::audio()
{
    return QStringLiteral("Audio");
}

QString PlayerTexts::subtitles()
{
    return QStringLiteral("Subtitles");
}

QString PlayerTexts::pictureInPicture()
{
    return QStringLiteral("Picture in Picture");
}

QString PlayerTexts::backToTheApp()
{
    return QStringLiteral("Back to the App");
}

QString PlayerTexts::playingInPictureInPicture(const QString &title)
{
    // Trimming comes before the test, so a title of only spaces also gets the general sentence
    // instead of quotes around nothing, and “ Night ” is shown as “Night”.
    const QString trimmed = title.trimmed();
    if (trimmed.isEmpty())
        return QStringLiteral("This video is playing in Picture in Picture.");
    return QStringLiteral("“%1” is playing in Picture in Picture.").arg(trimmed);
}

} // namespace zavelo
