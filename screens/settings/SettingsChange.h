#pragma once

namespace zavelo
{

/// Which group of settings an edit touched; the settings model tells its owner after every save.
enum class SettingsChange { playback, downloads, home };

} // namespace zavelo
