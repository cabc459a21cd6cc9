#pragma once

#include "core/async/Task.h"
#include "screens/detail/views/DetailPageContent.h"
#include "screens/detail/views/DetailScrollPlace.h"
#include "screens/detail/views/DownloadDialogTexts.h"
#include "screens/detail/views/EpisodeRowsMemo.h"
#include "screens/detail/views/SeasonPagesModel.h"
#include "ui/components/DownloadButtonState.h"
#include "ui/containers/GadgetListModel.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The models are only pointed at here: their headers bring in most of the browse and downloads layers, which the
// page's includers do not need.
Q_MOC_INCLUDE("screens/browse/BrowseModel.h")
Q_MOC_INCLUDE("screens/detail/DetailModel.h")
Q_MOC_INCLUDE("screens/downloads/model/DownloadsModel.h")

namespace zavelo
{

class BrowseModel;
class DetailModel;
class DownloadsModel;

/// What the compact title page shows of its detail model, and what its controls do through the browse model.
/// It starts the model's load once the page is built and cancels that load when the page goes; retries and the
/// other actions run on after the page is gone, as the user asked for them.
class DetailPage : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(zavelo::BrowseModel *browse READ browse WRITE setBrowse NOTIFY browseChanged REQUIRED)
    Q_PROPERTY(zavelo::DetailModel *model READ model WRITE setModel NOTIFY modelChanged REQUIRED)

    Q_PROPERTY(bool hasItem READ hasItem NOTIFY titleChanged)
    Q_PROPERTY(QVariant item READ itemValue NOTIFY titleChanged)
    Q_PROPERTY(QString name READ name NOTIFY titleChanged)
    Q_PROPERTY(QString seriesLine READ seriesLine NOTIFY titleChanged)
    Q_PROPERTY(QString overview READ overview NOTIFY titleChanged)
    Q_PROPERTY(bool hasBackdrop READ hasBackdrop NOTIFY titleChanged)
    Q_PROPERTY(QStringList backdropKinds READ backdropKinds NOTIFY titleChanged)
    Q_PROPERTY(bool isShow READ isShow NOTIFY titleChanged)
    /// A window divided by a hinge shows the title in a second pane beside or below the first.
    Q_PROPERTY(bool hasSecondPane READ hasSecondPane NOTIFY secondPaneChanged)

    Q_PROPERTY(bool hasPrimary READ hasPrimary NOTIFY actionsChanged)
    Q_PROPERTY(QString primaryTitle READ primaryTitle NOTIFY actionsChanged)
    Q_PROPERTY(QString unplayableReason READ unplayableReason NOTIFY actionsChanged)
    Q_PROPERTY(bool hasFromStart READ hasFromStart NOTIFY actionsChanged)
    Q_PROPERTY(bool canPlayFromStart READ canPlayFromStart NOTIFY actionsChanged)
    /// The model's own title of starting over, as the television page shows it.
    Q_PROPERTY(QString fromStartTitle READ fromStartTitle NOTIFY actionsChanged)
    Q_PROPERTY(bool showsWatchedToggle READ showsWatchedToggle NOTIFY actionsChanged)
    Q_PROPERTY(bool played READ played NOTIFY actionsChanged)
    Q_PROPERTY(QString watchedTitle READ watchedTitle NOTIFY actionsChanged)
    Q_PROPERTY(bool showsGoToShow READ showsGoToShow NOTIFY titleChanged)

    /// The download button shows only with a downloads model and a title it offers something for.
    Q_PROPERTY(bool showsDownload READ showsDownload NOTIFY downloadChanged)
    Q_PROPERTY(zavelo::ui::DownloadButtonState downloadState READ downloadState NOTIFY downloadChanged)
    Q_PROPERTY(zavelo::ConfirmationWording downloadWording READ downloadWording NOTIFY downloadChanged)
    /// The message of the alert that this title cannot be downloaded; empty while there is none for it.
    Q_PROPERTY(QString unsupportedMessage READ unsupportedMessage NOTIFY downloadChanged)
    Q_PROPERTY(QString unsupportedTitle READ unsupportedTitle CONSTANT)
    /// The browse model's downloads model; none when it has none.
    Q_PROPERTY(zavelo::DownloadsModel *downloads READ downloads NOTIFY browseChanged)
    Q_PROPERTY(QString itemID READ itemID NOTIFY modelChanged)
    /// The server could not be reached and the title has a download record, in any state: the page shows the
    /// downloaded copy instead of the unreachable panel, until the server is reached again.
    Q_PROPERTY(bool showsDownloaded READ showsDownloaded NOTIFY downloadedChanged)

    /// Where the page is scrolled among its episodes, kept while the window's fold comes and goes.
    Q_PROPERTY(zavelo::DetailScrollPlace *scrollPlace READ scrollPlace CONSTANT)
    /// Written by the season pager: it is moving between pages.
    Q_PROPERTY(bool pagerBusy MEMBER m_pagerBusy NOTIFY pagerBusyChanged)

    Q_PROPERTY(QString seasonsTitle READ seasonsTitle NOTIFY seasonsChanged)
    /// SeasonCardContent rows.
    Q_PROPERTY(zavelo::ui::CountedListModel *seasonCards READ seasonCards CONSTANT)
    /// CastCardContent rows.
    Q_PROPERTY(zavelo::ui::CountedListModel *cast READ cast CONSTANT)

    Q_PROPERTY(EpisodesState episodesState READ episodesState NOTIFY episodesChanged)
    /// EpisodeRowContent rows of the selected season.
    Q_PROPERTY(zavelo::ui::CountedListModel *episodeRows READ episodeRows CONSTANT)
    /// One page per season, for the pager of a show with two seasons or more.
    Q_PROPERTY(zavelo::SeasonPagesModel *seasonPages READ seasonPages CONSTANT)
    Q_PROPERTY(bool showsPager READ showsPager NOTIFY seasonsChanged)
    Q_PROPERTY(QString selectedSeasonID READ selectedSeasonID NOTIFY seasonsChanged)
    /// The selected season's episode count, undefined when the server gave none.
    Q_PROPERTY(QVariant seasonChildCount READ seasonChildCount NOTIFY episodesChanged)

public:
    /// What the selected season's episode area shows.
    enum class EpisodesState { rows, loading, empty, failed };
    Q_ENUM(EpisodesState)

    explicit DetailPage(QObject *parent = nullptr);
    /// Cancels the load the page started.
    ~DetailPage() override;

    BrowseModel *browse() const;
    void setBrowse(BrowseModel *browse);
    DetailModel *model() const;
    void setModel(DetailModel *model);

    void classBegin() override;
    void componentComplete() override;

    bool hasItem() const;
    QVariant itemValue() const;
    QString name() const;
    QString seriesLine() const;
    QString overview() const;
    bool hasBackdrop() const;
    QStringList backdropKinds() const;
    bool isShow() const;
    bool hasSecondPane() const;
    DetailScrollPlace *scrollPlace() const
    {
        return m_scrollPlace;
    }

    bool hasPrimary() const;
    QString primaryTitle() const;
    QString unplayableReason() const;
    bool hasFromStart() const;
    /// The browse model's pages can start a title only in its resume mode, so the button that starts a resumable
    /// title over stays off rather than resume it.
    bool canPlayFromStart() const;
    QString fromStartTitle() const;
    bool showsWatchedToggle() const;
    bool played() const;
    QString watchedTitle() const;
    bool showsGoToShow() const;

    bool showsDownload() const;
    ui::DownloadButtonState downloadState() const;
    ConfirmationWording downloadWording() const;
    QString unsupportedMessage() const;
    static QString unsupportedTitle();
    DownloadsModel *downloads() const;
    QString itemID() const;
    bool showsDownloaded() const;

    QString seasonsTitle() const;
    ui::CountedListModel *seasonCards() const;
    ui::CountedListModel *cast() const;

    static EpisodesState episodesStateOf(SeasonPageContent::Kind kind);
    SeasonPagesModel *seasonPages() const;
    /// A show with two seasons or more and a selected one pages through its seasons.
    bool showsPager() const;
    QString selectedSeasonID() const;
    /// `loading` while no season is selected.
    EpisodesState episodesState() const;
    ui::CountedListModel *episodeRows() const;
    QVariant seasonChildCount() const;

    Q_INVOKABLE void playPrimary();
    Q_INVOKABLE void playFromStart();
    /// Asks the server; a failure shows the model's message as a notice whose retry toggles again.
    Q_INVOKABLE void toggleWatched();
    Q_INVOKABLE void goToShow();
    /// A download under way, waiting or done asks to confirm its cancel or removal; otherwise the title's
    /// download is requested, and a failure shows as a notice whose retry runs this again.
    Q_INVOKABLE void download();
    /// The confirmed cancel or removal of the title's download.
    Q_INVOKABLE void removeDownload();
    Q_INVOKABLE void dismissUnsupported();
    Q_INVOKABLE void selectSeason(const QString &seasonID);
    Q_INVOKABLE void openPerson(int index);
    Q_INVOKABLE void openEpisode(const QString &episodeID);
    Q_INVOKABLE void playEpisode(const QString &episodeID);
    /// The episode a focus request of the model asks to bring into view, taking the request; empty for none or a
    /// season request, which asks nothing of this page.
    Q_INVOKABLE QString takeEpisodeRequest();
    /// The row of that episode among the selected season's rows; -1 while it is not there.
    Q_INVOKABLE int rowIndex(const QString &episodeID) const;
    Q_INVOKABLE void retry();
    Q_INVOKABLE void retrySeason();
    /// The downloaded copy shown in place of the title was removed: the title's page leaves the path when it is
    /// the last one there.
    Q_INVOKABLE void downloadedRemoved();

Q_SIGNALS:
    void browseChanged();
    void modelChanged();
    void titleChanged();
    void secondPaneChanged();
    void actionsChanged();
    void seasonsChanged();
    void episodesChanged();
    void downloadChanged();
    void downloadedChanged();
    void pagerBusyChanged();
    void confirmDownloadRequested();

private:
    static Task<> runWatchedAction(QPointer<DetailModel> model, QPointer<BrowseModel> browse);
    static Task<> runDownload(QPointer<DetailModel> model, QPointer<BrowseModel> browse);
    void startLoad();
    void followDownloaded();
    void followSeasons();
    void followCast();
    void followEpisodes();
    void play(const Item &item);
    std::optional<Item> episodeWithID(const QString &id) const;
    std::optional<Item> selectedSeason() const;

    QPointer<BrowseModel> m_browse;
    QPointer<DetailModel> m_model;
    bool m_complete = false;
    bool m_pagerBusy = false;
    bool m_showsDownloaded = false;
    SeasonPagesModel *m_seasonPages;
    DetailScrollPlace *m_scrollPlace;
    ui::GadgetListModel<SeasonCardContent> *m_seasonCards;
    ui::GadgetListModel<CastCardContent> *m_cast;
    ui::GadgetListModel<EpisodeRowContent> *m_episodeRows;
    EpisodeRowsMemo m_rowsMemo;
    std::optional<Task<>> m_load;
};

} // namespace zavelo
