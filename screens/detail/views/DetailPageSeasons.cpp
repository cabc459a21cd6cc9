/*
 * Turns the title model's seasons and episodes into the list models its page shows, and passes
 * choices made there on to the model, the navigator or the action runner. Model signals lead to
 * followSeasons and followEpisodes, which refill lists that live as long as this object and then
 * announce the change. Rows are built through a memo that shares its store with the pager's pages.
 * Most answers about episodes start from selectedSeason, so they agree on which season is meant.
 */
#include "screens/detail/views/DetailPageSeasons.h"

#include "core/HoldSource.h"
#include "screens/browse/BrowseModel.h"
#include "screens/browse/BrowseNavigator.h"
#include "screens/browse/ItemActionRunner.h"
#include "screens/detail/DetailModel.h"
#include "screens/detail/views/DetailPageTexts.h"
#include "screens/downloads/model/DownloadsModel.h"
#include "shell/Route.h"

namespace zavelo
{

DetailPageSeasons::DetailPageSeasons(QObject *parent)
    : QObject(parent)
    , m_seasonPages(new SeasonPagesModel(this))
    , m_seasonCards(new ui::GadgetListModel<SeasonCardContent>(this))
    , m_episodeRows(new ui::GadgetListModel<EpisodeRowContent>(this))
{
    // One shared object goes to both the memo for the selected season's rows and the pager's
    // pages, before either has built a row.
    const auto sharedRows = std::make_shared<EpisodeRowsMemo::Shared>();
    m_rowsMemo.share(sharedRows);
    m_seasonPages->shareRows(sharedRows);
}

void DetailPageSeasons::setModel(DetailModel *model)
{
    if (!holdSource(m_model, model, this))
        return;
    if (m_model) {
        connect(m_model, &DetailModel::seasonsChanged, this, &DetailPageSeasons::followSeasons);
        connect(m_model, &DetailModel::selectedSeasonItemChanged, this, &DetailPageSeasons::followSeasons);
        // The first two signals also reach followSeasons, connected earlier and therefore run
        // first, so the cards are up to date before the episodes follow. The listed signals must
        // all have the same type for this loop to compile.
        for (const auto signal : {&DetailModel::seasonsChanged,
                                  &DetailModel::selectedSeasonItemChanged,
                                  &DetailModel::episodesChanged,
                                  &DetailModel::rowCacheChanged,
                                  &DetailModel::failedSeasonIDChanged,
                                  &DetailModel::shownSeasonChanged})
            connect(m_model, signal, this, &DetailPageSeasons::followEpisodes);
    }
    // Runs for a null model too: the pages let go of the old model, and both lists are refilled
    // from nothing.
    m_seasonPages->setModel(m_model);
    followSeasons();
    followEpisodes();
}

void DetailPageSeasons::setBrowse(BrowseModel *browse)
{
    m_browse = browse;
    if (!holdSource(m_downloads, downloads(), this))
        return;
    if (m_downloads) {
        connect(m_downloads, &AbstractDownloadsModel::recordsChanged, this, [this] {
            // Rows carry a downloaded mark, so remembered ones have to go before the list is
            // refilled, or it could get rows with the old marks.
            m_rowsMemo.forget();
            followEpisodes();
        });
    }
    // Rows remembered so far were marked from the former downloads model, so they are dropped
    // before the pages and the list turn to the new one.
    m_rowsMemo.forget();
    m_seasonPages->setDownloads(downloads());
    followEpisodes();
}

DownloadsModel *DetailPageSeasons::downloads() const
{
    return m_browse ? qobject_cast<DownloadsModel *>(m_browse->navigator().downloads()) : nullptr;
}

QString DetailPageSeasons::seasonsTitle() const
{
    return seasonShelfTitle(m_model ? m_model->seasons().size() : 0);
}

ui::CountedListModel *DetailPageSeasons::seasonCards() const
{
    return m_seasonCards;
}

void DetailPageSeasons::followSeasons()
{
    // The selected mark is part of each card, so a mere change of selection rebuilds the cards as
    // well. The `zavelo::` is needed because the member of the same name hides the free function.
    m_seasonCards->setRows(m_model ? zavelo::seasonCards(m_model->seasons(), selectedSeasonID())
                                   : QList<SeasonCardContent>());
    Q_EMIT seasonsChanged();
}

std::optional<Item> DetailPageSeasons::selectedSeason() const
{
    if (!m_model || !m_model->selectedSeasonItem())
        return std::nullopt;
    // Matches by ID and returns the entry from the seasons list, not the model's selected item. A
    // selection the list does not contain counts as none here, although selectedSeasonID still
    // reports it. A returned season also implies a model, which is why callers use `m_model`
    // without testing it again.
    const QString id = m_model->selectedSeasonItem()->id;
    for (const Item &season : m_model->seasons()) {
        if (season.id == id)
            return season;
    }
    return std::nullopt;
}

DetailPageSeasons::EpisodesState DetailPageSeasons::episodesState() const
{
    const auto season = selectedSeason();
    return episodesStateOf(season ? m_model->page(*season).kind() : SeasonPageContent::Kind::loading);
}

SeasonPagesModel *DetailPageSeasons::seasonPages() const
{
    return m_seasonPages;
}

bool DetailPageSeasons::showsPager() const
{
    return m_model && m_model->seasons().size() >= 2 && m_model->selectedSeasonItem();
}

QString DetailPageSeasons::selectedSeasonID() const
{
    return m_model && m_model->selectedSeasonItem() ? m_model->selectedSeasonItem()->id : QString();
}

DetailPageSeasons::EpisodesState DetailPageSeasons::episodesStateOf(SeasonPageContent::Kind kind)
{
    switch (kind) {
    case SeasonPageContent::Kind::rows:
        return EpisodesState::rows;
    case SeasonPageContent::Kind::loading:
        return EpisodesState::loading;
    case SeasonPageContent::Kind::empty:
        return EpisodesState::empty;
    case SeasonPageContent::Kind::failed:
        return EpisodesState::failed;
    }
    // Satisfies the compiler for a value outside the enumerators; the cases above cover the named
    // ones.
    return EpisodesState::loading;
}

ui::CountedListModel *DetailPageSeasons::episodeRows() const
{
    return m_episodeRows;
}

void DetailPageSeasons::followEpisodes()
{
    const auto season = selectedSeason();
    // Without a season the page counts as empty, so the list is cleared, whereas episodesState
    // reports loading for the same case.
    const SeasonPageContent page = season ? m_model->page(*season) : SeasonPageContent::empty();
    // A loading season yields no rows at all, which leaves the list untouched; an empty season
    // yields an empty list, which clears it. The signal below goes out either way, since the state
    // can change while the rows stay.
    if (auto rows = m_rowsMemo.rows(page, downloads()))
        m_episodeRows->setRows(std::move(*rows));
    Q_EMIT episodesChanged();
}

QVariant DetailPageSeasons::seasonChildCount() const
{
    const auto season = selectedSeason();
    // An invalid QVariant reaches QML as undefined, which keeps an unknown count apart from a
    // known 0.
    return season && season->childCount ? QVariant::fromValue(*season->childCount) : QVariant();
}

void DetailPageSeasons::selectSeason(const QString &seasonID)
{
    if (m_model)
        m_model->chooseSeason(seasonID, false);
}

std::optional<Item> DetailPageSeasons::episodeWithID(const QString &id) const
{
    // Only the selected season is searched, so openEpisode and playEpisode do nothing for an
    // episode of another season or one no longer listed.
    const auto season = selectedSeason();
    if (!season)
        return std::nullopt;
    const SeasonPageContent content = m_model->page(*season);
    for (const Item &episode : content.rows()) {
        if (episode.id == id)
            return episode;
    }
    return std::nullopt;
}

void DetailPageSeasons::openEpisode(const QString &episodeID)
{
    if (m_browse && episodeWithID(episodeID))
        m_browse->navigator().push(Route::detail(episodeID));
}

void DetailPageSeasons::playEpisode(const QString &episodeID)
{
    if (!m_browse)
        return;
    if (const auto episode = episodeWithID(episodeID))
        m_browse->actions().play(*episode, PlaybackStartMode::resume);
}

QString DetailPageSeasons::takeEpisodeRequest()
{
    if (!m_model || !m_model->focusRequest())
        return {};
    // Copied before the model clears its request, since kind and ID are still read afterwards. A
    // season request is cleared as well, though the answer for it is empty, so a second call finds
    // nothing.
    const DetailFocusRequest request = *m_model->focusRequest();
    m_model->clearFocusRequest();
    return request.kind() == DetailFocusRequest::Kind::episode ? request.id() : QString();
}

int DetailPageSeasons::rowIndex(const QString &episodeID) const
{
    const auto season = selectedSeason();
    if (!season)
        return -1;
    // Searches the season's content and not `m_episodeRows`, which may still hold the previous
    // season's rows while this one loads.
    const SeasonPageContent content = m_model->page(*season);
    for (qsizetype i = 0; i < content.rows().size(); ++i) {
        if (content.rows().at(i).id == episodeID)
            return int(i);
    }
    return -1;
}

void DetailPageSeasons::retrySeason()
{
    if (m_model)
        m_model->retryFailedSeason();
}

} // namespace zavelo
