#pragma once

namespace zavelo
{

/// Which group of settings the user changed.
enum class SettingsChange { playback, downloads, home };

} // namespace zavelo
