#include "app/view/SignedInRoot.h"

#include "platform/AppVersion.h"

namespace zavelo::view
{

SignedInRoot::SignedInRoot(QObject *parent)
    : QObject(parent)
{
}

AppModel *SignedInRoot::app() const
{
    return m_app;
}

void SignedInRoot::setApp(AppModel *app)
{
    if (m_app == app)
        return;
    if (m_app)
        disconnect(m_app, nullptr, this, nullptr);
    m_app = app;
    if (m_app)
        connect(m_app, &AppModel::libraryChanged, this, &SignedInRoot::followLibrary);
    Q_EMIT appChanged();
    followLibrary();
}

BrowseModel *SignedInRoot::browse() const
{
    return m_browse;
}

bool SignedInRoot::browsing() const
{
    return m_browse != nullptr;
}

QString SignedInRoot::serverAddress() const
{
    return m_app ? m_app->session().savedServerAddress() : QString();
}

QString SignedInRoot::version()
{
    return appVersion();
}

TitleRowSlot *SignedInRoot::titleRow() const
{
    return m_app ? &m_app->titleRow() : nullptr;
}

void SignedInRoot::followLibrary()
{
    auto *browse = m_app ? qobject_cast<BrowseModel *>(m_app->library()) : nullptr;
    if (m_browse == browse)
        return;
    if (m_browse)
        disconnect(m_browse, nullptr, this, nullptr);
    m_browse = browse;
    if (m_browse)
        connect(m_browse, &BrowseModel::destinationsChanged, this, &SignedInRoot::prune);
    // A view that is loaded only while there is a model, and binds it, hears that the model is gone before its own
    // bindings do: told in the other order, they could read the model as null while the view is still there.
    if (m_browse) {
        Q_EMIT browseChanged();
        Q_EMIT browsingChanged();
    } else {
        Q_EMIT browsingChanged();
        Q_EMIT browseChanged();
    }
}

void SignedInRoot::prune()
{
    if (!m_app || !m_browse)
        return;
    const auto destinations = m_browse->destinations();
    const QSet<Destination> places(destinations.begin(), destinations.end());
    m_app->titleRow().prune([&places](const TitleRow::Stack &stack) {
        return stack.isKept(true, false, places);
    });
}

} // namespace zavelo::view
