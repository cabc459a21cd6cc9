#include "screens/detail/views/DetailPage.h"

#include "artwork/PreferredArtwork.h"
#include "screens/browse/BrowseModel.h"
#include "screens/browse/BrowseNavigator.h"
#include "screens/browse/ItemActionRunner.h"
#include "screens/browse/NoticeCentre.h"
#include "screens/detail/DetailModel.h"
#include "screens/detail/views/DetailPageRules.h"
#include "screens/detail/views/DetailPageTexts.h"
#include "screens/downloads/model/DownloadsModel.h"
#include "screens/texts/ErrorTexts.h"
#include "screens/texts/ItemTexts.h"
#include "shell/Route.h"

namespace zavelo
{

DetailPage::DetailPage(QObject *parent)
    : QObject(parent)
    , m_seasonPages(new SeasonPagesModel(this))
    , m_scrollPlace(new DetailScrollPlace(this))
    , m_seasonCards(new ui::GadgetListModel<SeasonCardContent>(this))
    , m_cast(new ui::GadgetListModel<CastCardContent>(this))
    , m_episodeRows(new ui::GadgetListModel<EpisodeRowContent>(this))
{
    connect(this, &DetailPage::titleChanged, this, &DetailPage::secondPaneChanged);
    const auto sharedRows = std::make_shared<EpisodeRowsMemo::Shared>();
    m_rowsMemo.share(sharedRows);
    m_seasonPages->shareRows(sharedRows);
}

DetailPage::~DetailPage()
{
    if (m_load)
        m_load->cancel();
}

BrowseModel *DetailPage::browse() const
{
    return m_browse;
}

void DetailPage::setBrowse(BrowseModel *browse)
{
    if (m_browse == browse)
        return;
    if (m_browse)
        disconnect(m_browse, nullptr, this, nullptr);
    m_browse = browse;
    if (DownloadsModel *model = downloads()) {
        connect(model, &AbstractDownloadsModel::recordsChanged, this, &DetailPage::downloadChanged);
        connect(model, &DownloadsModel::unsupportedAlertChanged, this, &DetailPage::downloadChanged);
        connect(model, &AbstractDownloadsModel::recordsChanged, this, &DetailPage::followDownloaded);
        connect(model, &AbstractDownloadsModel::recordsChanged, this, [this] {
            m_rowsMemo.forget();
            followEpisodes();
        });
    }
    m_rowsMemo.forget();
    m_seasonPages->setDownloads(downloads());
    Q_EMIT browseChanged();
    Q_EMIT downloadChanged();
    followDownloaded();
    followEpisodes();
}

DetailModel *DetailPage::model() const
{
    return m_model;
}

void DetailPage::setModel(DetailModel *model)
{
    if (m_model == model)
        return;
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    m_scrollPlace->setModel(model);
    if (m_model) {
        connect(m_model, &DetailModel::itemChanged, this, &DetailPage::titleChanged);
        for (const auto signal : {&DetailModel::actionsChanged,
                                  &DetailModel::itemChanged,
                                  &DetailModel::sourcesChanged,
                                  &DetailModel::playTargetChanged,
                                  &DetailModel::playTargetSourceChanged,
                                  &DetailModel::playTargetSourceEpisodeIDChanged})
            connect(m_model, signal, this, &DetailPage::actionsChanged);
        connect(m_model, &DetailModel::actionsChanged, this, &DetailPage::downloadChanged);
        connect(m_model, &DetailModel::itemChanged, this, &DetailPage::downloadChanged);
        connect(m_model, &DetailModel::seasonsChanged, this, &DetailPage::followSeasons);
        connect(m_model, &DetailModel::selectedSeasonItemChanged, this, &DetailPage::followSeasons);
        connect(m_model, &DetailModel::peopleChanged, this, &DetailPage::followCast);
        connect(m_model, &DetailModel::stateChanged, this, &DetailPage::followDownloaded);
        for (const auto signal : {&DetailModel::seasonsChanged,
                                  &DetailModel::selectedSeasonItemChanged,
                                  &DetailModel::episodesChanged,
                                  &DetailModel::rowCacheChanged,
                                  &DetailModel::failedSeasonIDChanged,
                                  &DetailModel::shownSeasonChanged})
            connect(m_model, signal, this, &DetailPage::followEpisodes);
    }
    m_seasonPages->setModel(m_model);
    Q_EMIT modelChanged();
    Q_EMIT titleChanged();
    Q_EMIT actionsChanged();
    followSeasons();
    followCast();
    followEpisodes();
    followDownloaded();
    startLoad();
}

void DetailPage::classBegin()
{
}

void DetailPage::componentComplete()
{
    m_complete = true;
    startLoad();
}

void DetailPage::startLoad()
{
    if (!m_complete || !m_model)
        return;
    if (m_load)
        m_load->cancel();
    m_load = m_model->load();
}

bool DetailPage::hasItem() const
{
    return m_model && m_model->item();
}

QVariant DetailPage::itemValue() const
{
    return hasItem() ? QVariant::fromValue(*m_model->item()) : QVariant();
}

QString DetailPage::name() const
{
    return hasItem() ? m_model->item()->name : QString();
}

QString DetailPage::seriesLine() const
{
    if (!hasItem() || m_model->item()->kind != ItemKind::episode)
        return {};
    return m_model->item()->seriesName.value_or(QString());
}

QString DetailPage::overview() const
{
    if (!hasItem())
        return {};
    return trimmedOverview(*m_model->item()).value_or(QString());
}

bool DetailPage::hasBackdrop() const
{
    return hasItem() && hasMastheadPicture(*m_model->item());
}

QStringList DetailPage::backdropKinds() const
{
    QStringList names;
    if (hasItem()) {
        for (const ArtworkKind kind : mastheadArtworkKinds(m_model->item()->kind))
            names.append(artworkKindName(kind));
    }
    return names;
}

bool DetailPage::isShow() const
{
    return hasItem() && m_model->item()->kind == ItemKind::show;
}

bool DetailPage::hasSecondPane() const
{
    return hasItem() && zavelo::hasSecondPane(*m_model->item(), !m_model->people().isEmpty());
}

bool DetailPage::hasPrimary() const
{
    const auto primary = m_model ? m_model->primary() : std::nullopt;
    return primary && primary->kind() == DetailPrimary::Kind::play;
}

QString DetailPage::primaryTitle() const
{
    return hasPrimary() ? m_model->primary()->title() : QString();
}

QString DetailPage::unplayableReason() const
{
    const auto primary = m_model ? m_model->primary() : std::nullopt;
    return primary && primary->kind() == DetailPrimary::Kind::unplayable ? primary->reason() : QString();
}

bool DetailPage::hasFromStart() const
{
    const auto action = m_model ? m_model->fromBeginning() : std::nullopt;
    return action && action->kind() == DetailPrimary::Kind::play;
}

bool DetailPage::canPlayFromStart() const
{
    return hasFromStart() && m_browse;
}

QString DetailPage::fromStartTitle() const
{
    return hasFromStart() ? m_model->fromBeginning()->title() : QString();
}

bool DetailPage::showsWatchedToggle() const
{
    return m_model && m_model->isWatchable();
}

bool DetailPage::played() const
{
    return hasItem() && m_model->item()->userData.played;
}

QString DetailPage::watchedTitle() const
{
    return watchedToggleTitle(played());
}

bool DetailPage::showsGoToShow() const
{
    return hasItem() && m_model->item()->kind == ItemKind::episode && m_model->item()->seriesID.has_value();
}

DownloadsModel *DetailPage::downloads() const
{
    return m_browse ? qobject_cast<DownloadsModel *>(m_browse->navigator().downloads()) : nullptr;
}

QString DetailPage::itemID() const
{
    return m_model ? m_model->itemID() : QString();
}

bool DetailPage::showsDownloaded() const
{
    return m_showsDownloaded;
}

void DetailPage::followDownloaded()
{
    DownloadsModel *model = downloads();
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

void DetailPage::downloadedRemoved()
{
    if (m_browse && m_model)
        m_browse->navigator().popIfTop(Route::detail(m_model->itemID()));
}

bool DetailPage::showsDownload() const
{
    return downloads() && m_model && m_model->offersDownload();
}

ui::DownloadButtonState DetailPage::downloadState() const
{
    DownloadsModel *model = downloads();
    return model && m_model ? model->state(m_model->itemID()) : ui::DownloadButtonState();
}

ConfirmationWording DetailPage::downloadWording() const
{
    DownloadsModel *model = downloads();
    const auto record = model && m_model ? model->record(m_model->itemID()) : std::nullopt;
    return titleDownloadWording(record ? std::optional(record->state.kind) : std::nullopt);
}

QString DetailPage::unsupportedMessage() const
{
    DownloadsModel *model = downloads();
    const auto alert = model ? model->unsupportedAlert() : std::nullopt;
    if (!alert || !m_model || alert->item.id != m_model->itemID())
        return {};
    return unsupportedDownloadMessage(alert->reason);
}

QString DetailPage::unsupportedTitle()
{
    return unsupportedDownloadTitle();
}

void DetailPage::download()
{
    DownloadsModel *model = downloads();
    if (!model || !hasItem())
        return;
    switch (model->state(m_model->item()->id).kind) {
    case ui::DownloadKind::Progress:
    case ui::DownloadKind::WaitingForWiFi:
    case ui::DownloadKind::Downloaded:
        Q_EMIT confirmDownloadRequested();
        return;
    case ui::DownloadKind::Idle:
    case ui::DownloadKind::Failed:
        std::ignore = runDownload(m_model, m_browse);
        return;
    }
}

Task<> DetailPage::runDownload(QPointer<DetailModel> model, QPointer<BrowseModel> browse)
{
    auto *downloads = browse ? qobject_cast<DownloadsModel *>(browse->navigator().downloads()) : nullptr;
    if (!model || !downloads || !model->item())
        co_return;
    const auto failure = co_await downloads->requestDownload(*model->item(), model->downloadOffer());
    if (!failure || !browse)
        co_return;
    browse->notices().show(errorMessage(*failure), *failure, [model, browse] {
        std::ignore = runDownload(model, browse);
    });
}

void DetailPage::removeDownload()
{
    DownloadsModel *model = downloads();
    if (model && m_model && model->service())
        std::ignore = model->service()->remove(m_model->itemID());
}

void DetailPage::dismissUnsupported()
{
    if (DownloadsModel *model = downloads())
        model->dismissUnsupportedAlert();
}

QString DetailPage::seasonsTitle() const
{
    return seasonShelfTitle(m_model ? m_model->seasons().size() : 0);
}

ui::CountedListModel *DetailPage::seasonCards() const
{
    return m_seasonCards;
}

void DetailPage::followSeasons()
{
    m_seasonCards->setRows(m_model ? zavelo::seasonCards(m_model->seasons(), selectedSeasonID())
                                   : QList<SeasonCardContent>());
    Q_EMIT seasonsChanged();
}

ui::CountedListModel *DetailPage::cast() const
{
    return m_cast;
}

void DetailPage::followCast()
{
    m_cast->setRows(m_model ? castCards(m_model->people()) : QList<CastCardContent>());
    Q_EMIT secondPaneChanged();
}

std::optional<Item> DetailPage::selectedSeason() const
{
    if (!m_model || !m_model->selectedSeasonItem())
        return std::nullopt;
    const QString id = m_model->selectedSeasonItem()->id;
    for (const Item &season : m_model->seasons()) {
        if (season.id == id)
            return season;
    }
    return std::nullopt;
}

DetailPage::EpisodesState DetailPage::episodesState() const
{
    const auto season = selectedSeason();
    return episodesStateOf(season ? m_model->page(*season).kind() : SeasonPageContent::Kind::loading);
}

SeasonPagesModel *DetailPage::seasonPages() const
{
    return m_seasonPages;
}

bool DetailPage::showsPager() const
{
    return m_model && m_model->seasons().size() >= 2 && m_model->selectedSeasonItem();
}

QString DetailPage::selectedSeasonID() const
{
    return m_model && m_model->selectedSeasonItem() ? m_model->selectedSeasonItem()->id : QString();
}

DetailPage::EpisodesState DetailPage::episodesStateOf(SeasonPageContent::Kind kind)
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
    return EpisodesState::loading;
}

ui::CountedListModel *DetailPage::episodeRows() const
{
    return m_episodeRows;
}

void DetailPage::followEpisodes()
{
    const auto season = selectedSeason();
    const SeasonPageContent page = season ? m_model->page(*season) : SeasonPageContent::empty();
    if (auto rows = m_rowsMemo.rows(page, downloads()))
        m_episodeRows->setRows(std::move(*rows));
    Q_EMIT episodesChanged();
}

QVariant DetailPage::seasonChildCount() const
{
    const auto season = selectedSeason();
    return season && season->childCount ? QVariant::fromValue(*season->childCount) : QVariant();
}

void DetailPage::play(const Item &item)
{
    if (m_browse)
        m_browse->actions().play(item, PlaybackStartMode::resume);
}

void DetailPage::playPrimary()
{
    if (hasPrimary())
        play(m_model->primary()->item());
}

void DetailPage::playFromStart()
{
    if (canPlayFromStart())
        m_browse->actions().play(m_model->fromBeginning()->item(), PlaybackStartMode::beginning);
}

void DetailPage::toggleWatched()
{
    std::ignore = runWatchedAction(m_model, m_browse);
}

Task<> DetailPage::runWatchedAction(QPointer<DetailModel> model, QPointer<BrowseModel> browse)
{
    if (!model)
        co_return;
    co_await model->toggleWatched();
    if (!model || !browse || !model->message())
        co_return;
    browse->notices().showText(*model->message(), [model, browse] {
        std::ignore = runWatchedAction(model, browse);
    });
}

void DetailPage::goToShow()
{
    if (m_browse && hasItem())
        m_browse->navigator().goToShow(*m_model->item());
}

void DetailPage::selectSeason(const QString &seasonID)
{
    if (m_model)
        m_model->chooseSeason(seasonID, false);
}

void DetailPage::openPerson(int index)
{
    if (!m_browse || !m_model || index < 0 || index >= m_model->people().size())
        return;
    const Person person = m_model->people().at(index);
    m_browse->personModel(person.id, person.name, person.imageTag);
    m_browse->navigator().push(Route::person(person.id, person.name));
}

std::optional<Item> DetailPage::episodeWithID(const QString &id) const
{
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

void DetailPage::openEpisode(const QString &episodeID)
{
    if (m_browse && episodeWithID(episodeID))
        m_browse->navigator().push(Route::detail(episodeID));
}

void DetailPage::playEpisode(const QString &episodeID)
{
    if (const auto episode = episodeWithID(episodeID))
        play(*episode);
}

QString DetailPage::takeEpisodeRequest()
{
    if (!m_model || !m_model->focusRequest())
        return {};
    const DetailFocusRequest request = *m_model->focusRequest();
    m_model->clearFocusRequest();
    return request.kind() == DetailFocusRequest::Kind::episode ? request.id() : QString();
}

int DetailPage::rowIndex(const QString &episodeID) const
{
    const auto season = selectedSeason();
    if (!season)
        return -1;
    const SeasonPageContent content = m_model->page(*season);
    for (qsizetype i = 0; i < content.rows().size(); ++i) {
        if (content.rows().at(i).id == episodeID)
            return int(i);
    }
    return -1;
}

void DetailPage::retry()
{
    if (m_model)
        m_model->reload();
}

void DetailPage::retrySeason()
{
    if (m_model)
        m_model->retryFailedSeason();
}

} // namespace zavelo
