#pragma once

#include "platform/stores/PreferenceFile.h"

#include <QRect>
#include <memory>
#include <optional>

namespace zavelo
{

/// Where the window was left: its frame on the desktop ("windowFrame", the text "x y width height" in desktop
/// pixels, the frame the window had outside full screen) and whether it filled its screen ("windowFullScreen").
/// Main thread only.
class WindowFrameStore
{
public:
    explicit WindowFrameStore(std::shared_ptr<PreferenceFile> defaults);

    /// Absent when none was saved, or the text is not four whole numbers with a width and a height above 0.
    std::optional<QRect> frame() const;
    void setFrame(const QRect &frame);

    /// False when not saved.
    bool fullScreen() const;
    void setFullScreen(bool fullScreen);

private:
    std::shared_ptr<PreferenceFile> m_defaults;
};

} // namespace zavelo
