/*
 * Drives one button for the downloads of all the episodes a show's page has on show. Signals from
 * the page's parts and the downloads model lead to refresh(), which drops the cached summary; the
 * next getter to need it works it out again. activate() either starts the downloads at once or
 * remembers the episodes and asks for a dialog, whose consent arrives through confirm(). Starting
 * runs in coroutines that report a failure as a notice, with a retry where there are episodes to
 * ask for again.
 */
#include "screens/detail/views/SeasonDownload.h"

#include "screens/browse/BrowseModel.h"
#include "screens/browse/BrowseNavigator.h"
#include "screens/browse/NoticeCentre.h"
#include "screens/detail/views/DetailPageDownload.h"
#include "screens/detail/views/DetailPageSeasons.h"
#include "screens/downloads/model/DownloadsModel.h"
#include "screens/texts/ErrorTexts.h"

namespace zavelo
{

ui::DownloadButtonState seasonButtonState(SeasonDownloadStatus status, double progress)
{
    switch (status) {
    case SeasonDownloadStatus::notDownloaded:
        return ui::DownloadRules::settled(ui::DownloadKind::Idle);
    case SeasonDownloadStatus::downloading:
        return ui::DownloadRules::progress(progress);
    case SeasonDownloadStatus::waiting:
        return ui::DownloadRules::settled(ui::DownloadKind::WaitingForWiFi);
    case SeasonDownloadStatus::failed:
        return ui::DownloadRules::settled(ui::DownloadKind::Failed);
    case SeasonDownloadStatus::downloaded:
        return ui::DownloadRules::settled(ui::DownloadKind::Downloaded);
    }
    // Reached only by a value outside the enumerators, as each case above returns.
    return {};
}

SeasonDownload::SeasonDownload(QObject *parent)
    : QObject(parent)
{
}

DetailPage *SeasonDownload::page() const
{
    return m_page;
}

void SeasonDownload::setPage(DetailPage *page)
{
    if (m_page == page)
        return;
    m_page = page;
    if (m_page) {
        connect(m_page->seasons(), &DetailPageSeasons::episodesChanged, this, &SeasonDownload::refresh);
        connect(m_page->download(), &DetailPageDownload::changed, this, &SeasonDownload::refresh);
        if (DetailModel *model = m_page->model())
            connect(model, &DetailModel::isSwitchingSeasonChanged, this, &SeasonDownload::refresh);
        // downloads() finds its model through m_page, so this has to come after the new page is
        // stored.
        if (DownloadsModel *model = downloads())
            connect(model, &DownloadsModel::seasonStartsChanged, this, &SeasonDownload::refresh);
    }
    Q_EMIT pageChanged();
    // Drops the summary worked out for the former page and tells the bindings to read again.
    refresh();
}

void SeasonDownload::refresh()
{
    // Forgotten before the signal: the page's bindings read the properties while it is being sent.
    m_summary.reset();
    Q_EMIT changed();
}

DownloadsModel *SeasonDownload::downloads() const
{
    BrowseModel *browse = m_page ? m_page->browse() : nullptr;
    // The cast gives null when the navigator holds no downloads model, and the callers take that
    // as having no downloads.
    return browse ? qobject_cast<DownloadsModel *>(browse->navigator().downloads()) : nullptr;
}

const SeasonDownloadSummary &SeasonDownload::summary() const
{
    // Each of the control's texts and its state reads the summary, a pass over every episode of the season and its
    // download; the inputs all come with a signal that `changed` follows.
    if (!m_summary) {
        DownloadsModel *model = downloads();
        m_summary = model && m_page && m_page->model() ? model->seasonDownloadState(m_page->model()->episodes())
                                                       : SeasonDownloadSummary();
    }
    return *m_summary;
}

bool SeasonDownload::shown() const
{
    if (!downloads() || !m_page || !m_page->model())
        return false;
    // With two seasons or more the control keeps its place even while the episode list is empty; a
    // single season needs at least one episode.
    return m_page->model()->seasons().size() >= 2 || !m_page->model()->episodes().isEmpty();
}

bool SeasonDownload::placeholder() const
{
    return !m_page || m_page->seasons()->episodesState() != DetailPageSeasons::EpisodesState::rows;
}

bool SeasonDownload::placeholderVisible() const
{
    return m_page && m_page->seasons()->episodesState() == DetailPageSeasons::EpisodesState::loading;
}

ui::DownloadButtonState SeasonDownload::buttonState() const
{
    // Leaves before the summary is asked for, so a placeholder never costs a pass over the
    // episodes.
    if (placeholder())
        return {};
    const SeasonDownloadSummary season = summary();
    return seasonButtonState(season.status(), season.progress());
}

QString SeasonDownload::label() const
{
    return placeholder() ? QStringLiteral("Download Season") : summary().label();
}

QString SeasonDownload::detail() const
{
    return placeholder() ? QStringLiteral("Loading") : summary().caption();
}

bool SeasonDownload::switching() const
{
    return m_page && m_page->model() && m_page->model()->isSwitchingSeason();
}

ConfirmationWording SeasonDownload::wording() const
{
    return seasonDownloadWording(m_removing);
}

void SeasonDownload::activate(bool pagerBusy)
{
    DownloadsModel *model = downloads();
    if (pagerBusy || switching() || placeholder() || !model)
        return;
    // A copy, not a reference: a refresh() set off by the signals below would destroy the cached
    // summary while it is still being read.
    const SeasonDownloadSummary season = summary();
    switch (season.status()) {
    case SeasonDownloadStatus::downloading:
    case SeasonDownloadStatus::waiting:
    case SeasonDownloadStatus::downloaded:
        // The episodes are kept from this moment, so that confirm() acts on the season the dialog
        // named even if the page has since moved to another.
        m_confirming = season.episodes;
        m_removing = season.status() == SeasonDownloadStatus::downloaded;
        // Sent before the request, so that the dialog opens with the words for this activation.
        Q_EMIT wordingChanged();
        Q_EMIT confirmRequested();
        return;
    case SeasonDownloadStatus::notDownloaded:
    case SeasonDownloadStatus::failed:
        std::ignore = runStart(model, m_page->browse(), season.episodes);
        return;
    }
}

void SeasonDownload::confirm()
{
    DownloadsModel *model = downloads();
    if (!model)
        return;
    // m_removing was set along with the episodes, so the action matches the wording shown even if
    // the downloads have since finished.
    if (m_removing)
        std::ignore = model->removeEpisodeDownloads(m_confirming);
    else
        std::ignore = model->cancelEpisodeDownloads(m_confirming);
}

// Needs a live browse model: both coroutines check it just before the call, with no suspension in
// between.
void SeasonDownload::showFailure(QPointer<DownloadsModel> downloads,
                                 QPointer<BrowseModel> browse,
                                 const SeasonStartFailure &failure)
{
    std::function<void()> retry;
    if (!failure.items.isEmpty()) {
        // The episodes are copied and the models held by QPointer, because the retry may be run
        // long after this call, when either model could be gone.
        retry = [downloads, browse, missing = failure.items] {
            std::ignore = runMissing(downloads, browse, missing);
        };
    }
    browse->notices().show(errorMessage(failure.error), failure.error, std::move(retry));
}

// Static and with its arguments by value, so that the coroutine's frame owns all it needs and does
// not rely on this control after a suspension.
Task<> SeasonDownload::runStart(QPointer<DownloadsModel> downloads, QPointer<BrowseModel> browse, QList<Item> episodes)
{
    if (!downloads)
        co_return;
    const auto failure =
        co_await downloads->startDownloads(downloads->seasonDownloadState(episodes).episodesToDownload());
    // The browse model is checked after the wait because it may have been destroyed meanwhile;
    // without it there is nowhere to show the notice.
    if (!failure || !browse)
        co_return;
    showFailure(downloads, browse, *failure);
}

// The retry's path: it passes on the failed episodes as they are, without a summary to choose
// among them. Failing again shows a new notice whose retry holds the new failure's episodes.
Task<>
SeasonDownload::runMissing(QPointer<DownloadsModel> downloads, QPointer<BrowseModel> browse, QList<Item> episodes)
{
    if (!downloads)
        co_return;
    const auto failure = co_await downloads->downloadMissingEpisodes(episodes);
    if (!failure || !browse)
        co_return;
    showFailure(downloads, browse, *failure);
}

} // namespace zavelo
