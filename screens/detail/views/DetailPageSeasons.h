#pragma once

#include "screens/detail/views/DetailPageContent.h"
#include "screens/detail/views/EpisodeRowsMemo.h"
#include "screens/detail/views/SeasonPagesModel.h"
#include "ui/containers/GadgetListModel.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace zavelo
{

class BrowseModel;
class DetailModel;

/// A show's seasons on its page: the season cards, the selected season's episodes (or the pager through every
/// season's), and what a row or card does when chosen.
class DetailPageSeasons : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by its title page")
    Q_PROPERTY(QString seasonsTitle READ seasonsTitle NOTIFY seasonsChanged)
    /// SeasonCardContent rows.
    Q_PROPERTY(zavelo::ui::CountedListModel *seasonCards READ seasonCards CONSTANT)
    Q_PROPERTY(EpisodesState episodesState READ episodesState NOTIFY episodesChanged)
    /// EpisodeRowContent rows of the selected season.
    Q_PROPERTY(zavelo::ui::CountedListModel *episodeRows READ episodeRows CONSTANT)
    /// One page per season, for the pager of a show with two seasons or more.
    Q_PROPERTY(zavelo::SeasonPagesModel *seasonPages READ seasonPages CONSTANT)
    Q_PROPERTY(bool showsPager READ showsPager NOTIFY seasonsChanged)
    Q_PROPERTY(QString selectedSeasonID READ selectedSeasonID NOTIFY seasonsChanged)
    /// The selected season's episode count, undefined when the server gave none.
    Q_PROPERTY(QVariant seasonChildCount READ seasonChildCount NOTIFY episodesChanged)
    /// Written by the season pager: it is moving between pages.
    Q_PROPERTY(bool pagerBusy MEMBER m_pagerBusy NOTIFY pagerBusyChanged)

public:
    /// What the selected season's episode area shows.
    enum class EpisodesState { rows, loading, empty, failed };
    Q_ENUM(EpisodesState)

    explicit DetailPageSeasons(QObject *parent = nullptr);

    void setModel(DetailModel *model);
    void setBrowse(BrowseModel *browse);

    QString seasonsTitle() const;
    ui::CountedListModel *seasonCards() const;
    static EpisodesState episodesStateOf(SeasonPageContent::Kind kind);
    SeasonPagesModel *seasonPages() const;
    /// A show with two seasons or more and a selected one pages through its seasons.
    bool showsPager() const;
    QString selectedSeasonID() const;
    /// `loading` while no season is selected.
    EpisodesState episodesState() const;
    ui::CountedListModel *episodeRows() const;
    QVariant seasonChildCount() const;

    Q_INVOKABLE void selectSeason(const QString &seasonID);
    Q_INVOKABLE void openEpisode(const QString &episodeID);
    Q_INVOKABLE void playEpisode(const QString &episodeID);
    /// The episode a focus request of the model asks to bring into view, taking the request; empty for none or a
    /// season request, which asks nothing of this page.
    Q_INVOKABLE QString takeEpisodeRequest();
    /// The row of that episode among the selected season's rows; -1 while it is not there.
    Q_INVOKABLE int rowIndex(const QString &episodeID) const;
    Q_INVOKABLE void retrySeason();

Q_SIGNALS:
    void seasonsChanged();
    void episodesChanged();
    void pagerBusyChanged();

private:
    DownloadsModel *downloads() const;
    void followSeasons();
    void followEpisodes();
    std::optional<Item> episodeWithID(const QString &id) const;
    std::optional<Item> selectedSeason() const;

    QPointer<DetailModel> m_model;
    QPointer<BrowseModel> m_browse;
    /// The downloads model this part follows.
    QPointer<DownloadsModel> m_downloads;
    bool m_pagerBusy = false;
    SeasonPagesModel *m_seasonPages;
    ui::GadgetListModel<SeasonCardContent> *m_seasonCards;
    ui::GadgetListModel<EpisodeRowContent> *m_episodeRows;
    EpisodeRowsMemo m_rowsMemo;
};

} // namespace zavelo
