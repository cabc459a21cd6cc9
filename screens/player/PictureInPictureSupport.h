#pragma once

namespace zavelo
{

/// Picture in picture is a window of our own, offered wherever the session holds the audio.
inline constexpr bool pictureInPictureSupported = true;

} // namespace zavelo
