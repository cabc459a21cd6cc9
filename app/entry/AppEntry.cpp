#include "app/entry/AppEntry.h"

#include "screens/browse/BrowseModel.h"
#include "screens/browse/BrowseNavigator.h"
#include "screens/signin/SignInModel.h"
#include "ui/theme/ZaveloTheme.h"

#include <QCoreApplication>

namespace zavelo
{

namespace
{

/// The sidebar's rows keep the desktop preset's colours, whatever theme the window carries.
SidebarPlaceRowColors sidebarColors()
{
    using ui::ColorRole;
    const auto theme = ui::ZaveloTheme::desktop();
    return {theme.roleColor(ColorRole::MacSidebarSelection),
            theme.roleColor(ColorRole::AccentTint),
            theme.roleColor(ColorRole::ContentPrimary)};
}

} // namespace

AppEntry::AppEntry(LoadedCredentials credentials, AppModelSetup setup, std::function<void()> quit, QObject *parent)
    : QObject(parent)
    , m_model(std::make_unique<AppModel>(std::move(credentials), std::move(setup)))
    , m_sidebar(sidebarColors())
    , m_root(*m_model)
    , m_chrome(*m_model, m_sidebarHidden, m_updates, std::move(quit), [model = m_model.get()] {
        // A stand-in browse model names no destination: the toolbar then reads the home stack while ready.
        const auto *browse = qobject_cast<BrowseModel *>(model->library());
        return browse ? std::optional(browse->navigator().destination()) : std::nullopt;
    })
{
    if (auto *signIn = dynamic_cast<SignInModel *>(m_model->signIn()))
        m_signInScreen =
            std::make_unique<SignInScreenController>(signIn, m_model->session().accountFactory(), m_model->clock());
    if (m_signInScreen)
        connect(m_signInScreen.get(), &SignInScreenController::linkRequested, &m_browser, &InAppBrowser::handleOpenURL);
    // Each signed-in session has a browse model of its own, whose pages ask for links the same way.
    const auto followLinks = [this] {
        if (auto *browse = qobject_cast<BrowseModel *>(m_model->library()))
            connect(browse,
                    &BrowseModel::linkRequested,
                    &m_browser,
                    &InAppBrowser::handleOpenURL,
                    Qt::UniqueConnection);
    };
    followLinks();
    connect(m_model.get(), &AppModel::libraryChanged, this, followLinks);
    // Work on other threads and requests still on their way when the event loop has ended finish now, so no task waits
    // on them past the models it reads.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] {
        m_model->abortRequests();
    });
    connect(&m_sidebarHidden, &SidebarHidden::hiddenChanged, this, [this] {
        m_sidebar.setHidden(m_sidebarHidden.hidden());
    });
}

AppEntry::~AppEntry() = default;

QVariantMap AppEntry::windowProperties()
{
    return {
        {QStringLiteral("rootModel"), QVariant::fromValue(&m_root)},
        {QStringLiteral("app"), QVariant::fromValue(m_model.get())},
        {QStringLiteral("greeting"), QVariant::fromValue<QObject *>(m_model->greeting())},
        {QStringLiteral("chrome"), QVariant::fromValue(&m_chrome)},
        {QStringLiteral("sidebar"), QVariant::fromValue(&m_sidebar)},
        {QStringLiteral("signInScreen"), QVariant::fromValue<QObject *>(m_signInScreen.get())},
    };
}

void AppEntry::contentAppeared()
{
    m_sidebarHidden.setHidden(false);
    // The user's own hiding or showing reaches the flag only when it differs, so the controller is not asked twice.
    connect(&m_sidebar, &SidebarController::hiddenByUser, &m_sidebarHidden, [this](bool hidden) {
        if (m_sidebarHidden.hidden() != hidden)
            m_sidebarHidden.setHidden(hidden);
    });
    m_root.retry();
}

} // namespace zavelo
