#include "screens/player/TransportButtons.h"

#include "screens/player/PlayerTexts.h"

namespace zavelo
{

TransportButton TransportButtons::playPause(bool paused)
{
    return paused ? TransportButton{PlayerTexts::play(), QStringLiteral("play.fill")}
                  : TransportButton{PlayerTexts::pause(), QStringLiteral("pause.fill")};
}

TransportButton TransportButtons::mute(bool muted)
{
    return muted ? TransportButton{PlayerTexts::unmute(), QStringLiteral("speaker.slash.fill")}
                 : TransportButton{PlayerTexts::mute(), QStringLiteral("speaker.wave.2.fill")};
}

TransportButton TransportButtons::fullScreen(bool fullScreen)
{
    return fullScreen
        ? TransportButton{PlayerTexts::exitFullScreen(), QStringLiteral("arrow.down.right.and.arrow.up.left")}
        : TransportButton{PlayerTexts::enterFullScreen(), QStringLiteral("arrow.up.left.and.arrow.down.right")};
}

TransportButton TransportButtons::pictureInPicture()
{
    return {PlayerTexts::pictureInPicture(), QStringLiteral("pip.enter")};
}

TransportButton TransportButtons::close()
{
    return {PlayerTexts::close(), QStringLiteral("xmark")};
}

} // namespace zavelo
