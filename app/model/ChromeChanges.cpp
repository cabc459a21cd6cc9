/*
 * Funnels the signals that affect the window chrome into one changed() signal. The app model and
 * its sign-in model are connected once, in the constructor. The library and downloads models can
 * be replaced, so their connections are kept in lists that are dropped and rebuilt whenever the
 * app model announces a change.
 */
#include "app/model/ChromeChanges.h"

#include "app/model/AppModel.h"
#include "screens/home/AbstractHomeModel.h"

namespace zavelo
{

namespace
{

void disconnectAll(QList<QMetaObject::Connection> &connections)
{
    for (const auto &connection : std::as_const(connections))
        QObject::disconnect(connection);
    connections.clear();
}

} // namespace

ChromeChanges::ChromeChanges(AppModel &model, QObject *parent)
    : QObject(parent)
    , m_model(model)
{
    connect(&model, &AppModel::phaseChanged, this, &ChromeChanges::changed);
    connect(&model, &AppModel::playbackChanged, this, &ChromeChanges::changed);
    connect(&model, &AppModel::livePlaybackChanged, this, &ChromeChanges::changed);
    // Reconnects before announcing, so the new library is already followed when listeners react to
    // changed().
    connect(&model, &AppModel::libraryChanged, this, [this] {
        followLibrary();
        Q_EMIT changed();
    });
    connect(&model, &AppModel::downloadsChanged, this, [this] {
        followDownloads();
        Q_EMIT changed();
    });
    connect(model.signIn(), &AbstractSignInModel::stepChanged, this, &ChromeChanges::changed);
    connect(model.signIn(), &AbstractSignInModel::helpChanged, this, &ChromeChanges::changed);
    // Picks up models that exist already, without waiting for a change signal.
    followLibrary();
    followDownloads();
}

void ChromeChanges::followLibrary()
{
    // Runs even when there is no new library. Following the same one twice would otherwise connect
    // it twice and emit changed() twice for one change.
    disconnectAll(m_library);
    auto *library = m_model.library();
    if (!library)
        return;
    m_library = {
        connect(library, &AbstractBrowseModel::currentPathChanged, this, &ChromeChanges::changed),
        connect(library, &AbstractBrowseModel::accountShownChanged, this, &ChromeChanges::changed),
        connect(library, &AbstractBrowseModel::accountDepthChanged, this, &ChromeChanges::changed),
        connect(library, &AbstractBrowseModel::isRefreshingChanged, this, &ChromeChanges::changed),
    };
    // Kept in the same list, so home's connection is dropped together with its library's.
    if (auto *home = library->home())
        m_library.append(connect(home, &AbstractHomeModel::isReloadingChanged, this, &ChromeChanges::changed));
}

void ChromeChanges::followDownloads()
{
    disconnectAll(m_downloads);
    auto *downloads = m_model.downloads();
    if (!downloads)
        return;
    m_downloads = {
        connect(downloads, &AbstractDownloadsModel::pathChanged, this, &ChromeChanges::changed),
        connect(downloads, &AbstractDownloadsModel::offlineAccountShownChanged, this, &ChromeChanges::changed),
    };
}

} // namespace zavelo
