#pragma once

#include "core/PlaybackSettings.h"

#include <QList>
#include <QString>

namespace zavelo
{

/// The rows of the settings screen's "Playback" section.
enum class PlaybackRow { audioLanguage, subtitles, subtitleLanguage, autoplay, remember, skip };

/// The "Playback" rows for these settings: a subtitle language only matters while subtitles may come on for a
/// language of their own choosing.
QList<PlaybackRow> playbackRows(const PlaybackSettings &playback);

/// Shared by the settings rows and the choice pages.
QString subtitleModeTitle(SubtitleMode mode);
QString segmentSkipTitle(SegmentSkipMode mode);

/// "Device Language", else the English name of the language, else its code.
QString languageChoiceName(const LanguageChoice &choice);

/// The detail under the autoplay switch, with the countdown in whole seconds.
QString autoplayDetail();

/// "1.4 (212)"; the short version or the build alone when the other is empty.
QString appVersionText(const QString &shortVersion, const QString &build);
/// The version text of this build: the project's version and the build number the build was configured with.
QString bundleVersionText();

} // namespace zavelo
