#pragma once

#include <QString>
#include <QStringList>

namespace zavelo
{

/// Which kinds of track the player's tracks button offers.
struct OfferedTrackKinds {
    bool audio = false;
    bool subtitles = false;
};

/// The tracks button's state as far as its texts go: usable, or disabled on the direct or the remux route (a
/// remuxed stream changes tracks only while paused).
enum class TracksButtonMode { enabled, disabledDirect, disabledRemux };

QString tracksButtonTitle(OfferedTrackKinds kinds, TracksButtonMode mode);
/// The empty string while disabled on the direct route.
QString tracksButtonHint(OfferedTrackKinds kinds, TracksButtonMode mode);
/// The words voice input accepts for the button.
QStringList tracksButtonInputLabels(OfferedTrackKinds kinds);

} // namespace zavelo
