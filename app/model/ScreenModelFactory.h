#pragma once

#include "screens/browse/AbstractBrowseModel.h"
#include "screens/downloads/AbstractDownloadsModel.h"
#include "screens/livetv/AbstractLiveTVModel.h"
#include "screens/settings/AbstractSettingsModel.h"
#include "screens/signin/AbstractSignInModel.h"

#include <functional>
#include <memory>

namespace zavelo
{

/// How the application model builds the screen models it owns. Each builder gives a model without a parent.
struct ScreenModelFactory {
    /// Absent: the application's own settings model.
    std::function<std::unique_ptr<AbstractSettingsModel>(std::shared_ptr<SettingsStore>,
                                                         AbstractSettingsModel::DeviceLanguages)>
        settings;
    /// Absent: the application's own sign-in model.
    std::function<std::unique_ptr<AbstractSignInModel>(SignInModelSetup)> signIn;
    /// Absent: the application's own live TV model.
    std::function<std::unique_ptr<AbstractLiveTVModel>(LiveTVModelSetup)> liveTV;
    /// Absent: the application's own browse model.
    std::function<std::unique_ptr<AbstractBrowseModel>(BrowseModelSetup)> browse;
    /// Absent: the application's own downloads model.
    std::function<std::unique_ptr<AbstractDownloadsModel>(DownloadService *, AbstractSettingsModel *, DownloadsQueries)>
        downloads;
};

} // namespace zavelo
