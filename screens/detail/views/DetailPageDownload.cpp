/*
 * Serves a title page's download button, confirmation, alert and offline copy from two sources:
 * the title's model and the downloads model reached through the browse navigator. Signals of
 * either source come out again as `changed`, and the getters work their answers out from the
 * models on every read. Only `m_showsDownloaded` is stored, because its next value depends on its
 * last one; followDownloaded keeps it up to date. A request from the button either asks for
 * confirmation or starts a coroutine that reports its own failure.
 */
#include "screens/detail/views/DetailPageDownload.h"

#include "core/HoldSource.h"
#include "screens/browse/BrowseModel.h"
#include "screens/browse/BrowseNavigator.h"
#include "screens/browse/NoticeCentre.h"
#include "screens/detail/DetailModel.h"
#include "screens/downloads/model/DownloadsModel.h"
#include "screens/texts/ErrorTexts.h"
#include "shell/Route.h"

namespace zavelo
{

DetailPageDownload::DetailPageDownload(QObject *parent)
    : QObject(parent)
{
}

void DetailPageDownload::setModel(DetailModel *model)
{
    // Connections and signals follow only when holdSource answers true; otherwise the ones already
    // in place go on serving.
    if (!holdSource(m_model, model, this))
        return;
    if (m_model) {
        connect(m_model, &DetailModel::actionsChanged, this, &DetailPageDownload::changed);
        connect(m_model, &DetailModel::itemChanged, this, &DetailPageDownload::changed);
        connect(m_model, &DetailModel::stateChanged, this, &DetailPageDownload::followDownloaded);
    }
    Q_EMIT changed();
    // The new model may already be unreachable, with no stateChanged left to come, so the state is
    // read once here.
    followDownloaded();
}

void DetailPageDownload::setBrowse(BrowseModel *browse)
{
    // Assigned before the next line, since downloads() looks through `m_browse`.
    m_browse = browse;
    if (!holdSource(m_downloads, downloads(), this))
        return;
    if (m_downloads) {
        connect(m_downloads, &AbstractDownloadsModel::recordsChanged, this, &DetailPageDownload::changed);
        connect(m_downloads, &DownloadsModel::unsupportedAlertChanged, this, &DetailPageDownload::changed);
        // A record that appears while the server is out of reach can bring up the copy, so records
        // matter here as much as the title's state does.
        connect(m_downloads, &AbstractDownloadsModel::recordsChanged, this, &DetailPageDownload::followDownloaded);
    }
    Q_EMIT changed();
    followDownloaded();
}

DownloadsModel *DetailPageDownload::downloads() const
{
    // The cast gives null both for a navigator without a downloads model and for one whose model
    // is of another type.
    return m_browse ? qobject_cast<DownloadsModel *>(m_browse->navigator().downloads()) : nullptr;
}

QString DetailPageDownload::itemID() const
{
    return m_model ? m_model->itemID() : QString();
}

bool DetailPageDownload::showsDownloaded() const
{
    return m_showsDownloaded;
}

void DetailPageDownload::followDownloaded()
{
    DownloadsModel *model = downloads();
    // Takes in both null checks, so the expression for `shows` may dereference the two pointers
    // behind its `&&`. It is also the only way back to false: once the state is no longer
    // unreachable, an earlier true counts for nothing.
    const bool unreachable = model && m_model && m_model->state() == DetailModel::State::unreachable;
    // Once shown, the copy stays while the server stays out of reach, even when its record goes: a removal asked
    // for on the copy ends after the record has gone, and only the copy's page can then take the title's page off
    // the path.
    const bool shows = unreachable && (m_showsDownloaded || model->record(m_model->itemID()).has_value());
    if (shows == m_showsDownloaded)
        return;
    m_showsDownloaded = shows;
    Q_EMIT downloadedChanged();
}

void DetailPageDownload::downloadedRemoved()
{
    if (m_browse && m_model)
        m_browse->navigator().popIfTop(Route::detail(m_model->itemID()));
}

bool DetailPageDownload::showsDownload() const
{
    return downloads() && m_model && m_model->offersDownload();
}

ui::DownloadButtonState DetailPageDownload::downloadState() const
{
    DownloadsModel *model = downloads();
    return model && m_model ? model->state(m_model->itemID()) : ui::DownloadButtonState();
}

ConfirmationWording DetailPageDownload::downloadWording() const
{
    DownloadsModel *model = downloads();
    // Without a record the wording function gets nullopt and picks the wording for that case
    // itself.
    const auto record = model && m_model ? model->record(m_model->itemID()) : std::nullopt;
    return titleDownloadWording(record ? std::optional(record->state.kind) : std::nullopt);
}

QString DetailPageDownload::unsupportedMessage() const
{
    DownloadsModel *model = downloads();
    const auto alert = model ? model->unsupportedAlert() : std::nullopt;
    // The downloads model holds alerts for whichever item was refused, so one raised for another
    // title reads as empty here.
    if (!alert || !m_model || alert->item.id != m_model->itemID())
        return {};
    return unsupportedDownloadMessage(alert->reason);
}

QString DetailPageDownload::unsupportedTitle()
{
    return unsupportedDownloadTitle();
}

void DetailPageDownload::request()
{
    DownloadsModel *model = downloads();
    // The item itself has to be loaded, not just its ID known, because the download is requested
    // with the whole item.
    if (!model || !m_model || !m_model->item())
        return;
    switch (model->state(m_model->item()->id).kind) {
    case ui::DownloadKind::Progress:
    case ui::DownloadKind::WaitingForWiFi:
    case ui::DownloadKind::Downloaded:
        // Nothing is removed yet: the page asks first, and removeDownload does the work once
        // confirmed.
        Q_EMIT confirmRequested();
        return;
    case ui::DownloadKind::Idle:
    case ui::DownloadKind::Failed:
        std::ignore = runDownload(m_model, m_browse);
        return;
    }
}

// Static, with guarded pointers taken by value: the coroutine touches no member, so it can outlast
// the page object that started it, and the title or browse model may go away while it waits.
Task<> DetailPageDownload::runDownload(QPointer<DetailModel> model, QPointer<BrowseModel> browse)
{
    auto *downloads = browse ? qobject_cast<DownloadsModel *>(browse->navigator().downloads()) : nullptr;
    if (!model || !downloads || !model->item())
        co_return;
    const auto failure = co_await downloads->requestDownload(*model->item(), model->downloadOffer());
    // An empty result means there is no failure to show. `browse` is tested again because it may
    // have been destroyed during the wait, and the notice needs it.
    if (!failure || !browse)
        co_return;
    // The retry starts from the top with the same guarded pointers, so it does nothing if the
    // title or the browse model is gone by then.
    browse->notices().show(errorMessage(*failure), *failure, [model, browse] {
        std::ignore = runDownload(model, browse);
    });
}

void DetailPageDownload::removeDownload()
{
    DownloadsModel *model = downloads();
    if (model && m_model && model->service())
        std::ignore = model->service()->remove(m_model->itemID());
}

void DetailPageDownload::dismissUnsupported()
{
    if (DownloadsModel *model = downloads())
        model->dismissUnsupportedAlert();
}

} // namespace zavelo
