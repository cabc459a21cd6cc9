#pragma once

#include "app/view/DesktopColorScheme.h"
#include "core/Result.h"
#include "platform/stores/PreferenceFile.h"
#include "screens/settings/AppIconControl.h"

#include <QObject>
#include <QPointer>
#include <memory>

namespace zavelo
{

/// The application icon on this desktop: the icon every window of the application shows, chosen among the
/// designs' versions and kept in the preferences ("windowIconName"; absent while the primary icon is in use). An
/// automatic version shows its light or dark picture as the desktop's colour scheme asks, and changes with it.
///
/// Only X11 window managers show a window's own icon; Wayland compositors take the icon from the desktop file.
/// Main thread only.
class WindowIconControl : public QObject
{
    Q_OBJECT

public:
    /// Shows the stored icon at once.
    explicit WindowIconControl(std::shared_ptr<PreferenceFile> defaults, QObject *parent = nullptr);

    /// What the settings model works through; it calls back here only while this object lives.
    AppIconControl control();

    bool supported() const;
    IconName current() const;
    /// Refused for a name no design holds, or a picture that does not load; the icon in use stays.
    Result<void> set(const IconName &name);

private:
    static Task<Result<void>> apply(QPointer<WindowIconControl> self, IconName name);
    bool show(const IconName &name);

    std::shared_ptr<PreferenceFile> m_defaults;
    DesktopColorScheme m_scheme;
};

} // namespace zavelo
