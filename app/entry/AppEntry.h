#pragma once

#include "app/browser/InAppBrowser.h"
#include "app/model/AppModel.h"
#include "app/root/RootModel.h"
#include "app/root/WindowChrome.h"
#include "app/root/DirectUpdates.h"
#include "shell/SidebarController.h"
#include "shell/SidebarHidden.h"
#include "screens/signin/SignInScreenController.h"

#include <QObject>
#include <QVariantMap>
#include <functional>
#include <memory>

namespace zavelo
{

/// What the window lives with, built once and kept for the life of the process: the application model, the
/// sidebar-hidden flag and the sidebar controller, in that order, then the root model and the window chrome over
/// them. It keeps the sidebar controller and the flag in step.
class AppEntry : public QObject
{
    Q_OBJECT

public:
    AppEntry(LoadedCredentials credentials, AppModelSetup setup, std::function<void()> quit, QObject *parent = nullptr);
    ~AppEntry() override;

    AppModel &model()
    {
        return *m_model;
    }
    SidebarHidden &sidebarHidden()
    {
        return m_sidebarHidden;
    }
    SidebarController &sidebar()
    {
        return m_sidebar;
    }
    RootModel &root()
    {
        return m_root;
    }
    WindowChrome &chrome()
    {
        return m_chrome;
    }

    /// The window's required properties.
    QVariantMap windowProperties();
    /// The window's content appeared: the sidebar shows again, and the saved sign-in is restored unless a
    /// restore or a sign-out already runs.
    void contentAppeared();

private:
    std::unique_ptr<AppModel> m_model;
    SidebarHidden m_sidebarHidden;
    SidebarController m_sidebar;
    DirectUpdates m_updates;
    RootModel m_root;
    WindowChrome m_chrome;
    InAppBrowser m_browser;
    /// Absent while the sign-in model is a stand-in.
    std::unique_ptr<SignInScreenController> m_signInScreen;
};

} // namespace zavelo
