#pragma once

#include "core/Item.h"
#include "core/Library.h"
#include "core/LibraryPreference.h"
#include "core/async/Task.h"
#include "core/contracts/MediaLibrary.h"
#include "screens/browse/BrowseCollaborators.h"
#include "screens/library/GenreRowsModel.h"
#include "screens/library/GridFlags.h"
#include "screens/library/GridPreferenceStore.h"
#include "screens/library/GridSlots.h"
#include "screens/library/GridStates.h"
#include "screens/library/ItemRowsModel.h"
#include "screens/library/PageRequest.h"
#include "screens/library/PreferenceRecord.h"
#include "screens/library/SlotListModel.h"

#include <QList>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace zavelo
{

class LibraryIndexes;

/// The model of one paged list of a library: the whole library (browse, collections, categories and folders
/// views), one collection, one genre or one folder. It reads the list 60 items at a time into slots as long as the
/// whole list, so that the grid lays out every position at once and reads pages as their cells come on screen. It
/// keeps the user's sort, order, filter, view and folders layout with the library's saved preference. A library's
/// collections and genres with the genres' tile pictures are its `LibraryIndexes`.
///
/// Main thread only. Every answer is checked against the counters it started under (the item generation, the
/// refresh token, the preference, layout, choice and view generations) and changes nothing once they moved on, so
/// a late answer never overwrites newer slots or a newer choice.
// The base with its namespace: the QML type information names it as written here, and knows the grid as an object
// only through it.
class LibraryGridModel final : public zavelo::BrowseGrid
{
    Q_OBJECT
    Q_PROPERTY(QString libraryID READ libraryID CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(QVariant overview READ overviewValue NOTIFY overviewChanged)
    Q_PROPERTY(bool holdsFolders READ holdsFolders NOTIFY holdsFoldersChanged)
    Q_PROPERTY(zavelo::SlotListModel *slotList READ slotList CONSTANT)
    Q_PROPERTY(zavelo::ItemRowsModel *collectionList READ collectionList CONSTANT)
    Q_PROPERTY(zavelo::GenreRowsModel *genreList READ genreList CONSTANT)
    Q_PROPERTY(int sort READ sortValue NOTIFY sortChanged)
    Q_PROPERTY(int order READ orderValue NOTIFY orderChanged)
    Q_PROPERTY(int filter READ filterValue NOTIFY filterChanged)
    Q_PROPERTY(int view READ viewValue NOTIFY viewChanged)
    Q_PROPERTY(int foldersLayout READ foldersLayoutValue NOTIFY foldersLayoutChanged)
    Q_PROPERTY(zavelo::GridStates::State state READ state NOTIFY stateChanged)
    Q_PROPERTY(zavelo::GridStates::ListLoad collectionsLoad READ collectionsLoad NOTIFY collectionsLoadChanged)
    Q_PROPERTY(zavelo::GridStates::ListLoad genresLoad READ genresLoad NOTIFY genresLoadChanged)
    Q_PROPERTY(bool reloadFailed READ reloadFailed NOTIFY reloadFailedChanged)
    Q_PROPERTY(bool collectionsFailed READ collectionsFailed NOTIFY collectionsFailedChanged)
    Q_PROPERTY(bool genresFailed READ genresFailed NOTIFY genresFailedChanged)
    Q_PROPERTY(bool isLibrarySource READ isLibrarySource CONSTANT)
    Q_PROPERTY(zavelo::GridStates::State visibleState READ visibleState NOTIFY derivedChanged)
    Q_PROPERTY(bool hasLoadFailure READ hasLoadFailure NOTIFY derivedChanged)
    Q_PROPERTY(bool listsFolders READ listsFolders NOTIFY derivedChanged)
    Q_PROPERTY(bool showsSortMenu READ showsSortMenu NOTIFY derivedChanged)
    Q_PROPERTY(bool offersFilter READ offersFilter NOTIFY derivedChanged)
    Q_PROPERTY(bool showsFolderList READ showsFolderList NOTIFY derivedChanged)
    /// The offered views as `LibraryView` numbers, in menu order.
    Q_PROPERTY(QVariantList availableViews READ availableViewValues NOTIFY derivedChanged)

public:
    using State = GridStates::State;
    using ListLoad = GridStates::ListLoad;

    /// Reads nothing until started.
    LibraryGridModel(GridSpec spec,
                     std::shared_ptr<MediaLibrary> service,
                     std::shared_ptr<GridPreferenceStore> preferences,
                     QObject *parent = nullptr);
    ~LibraryGridModel() override;

    // What the browse model uses.
    QList<Item> collections() const override;
    bool started() const override;
    void markStale() override;
    /// Re-reads the library's saved sort, order, filter and layout (never the view) and reloads when the list
    /// they give differs.
    Task<> loadPreference() override;
    Task<> refresh() override;
    void updateUserData(const UserData &userData, const QString &itemID) override;

    /// The grid's page came on screen. The first call reads the saved preference and the first page (and a
    /// library's index lists); later ones re-read the preference, refresh a stale grid and finish the index lists.
    /// Run it as the page's appearance task: a first start cancelled before any page came in starts over next time.
    Task<> start();
    /// Reads the list again from the first page (and a library's index lists outside the folders view).
    Task<> retry();
    /// Re-reads the pages of the cells on screen (the first page when no cell is) and those loading or asked for
    /// (and `pageStart`), pages that follow each other in one request, then swaps the slots in one step and reads the
    /// first page and the pages next to the cells on screen as paging does. The other pages keep their items while
    /// the list keeps its length, and are read again when their cells come on screen.
    Task<> refresh(std::optional<qint64> pageStart);
    /// A cell came on screen: reads its page and, near a page's edge, the neighbouring page. Cancelling the caller
    /// leaves the page reads running.
    Task<> slotAppeared(qint64 index);
    Task<> itemAppeared(QString itemID);

    Task<> chooseSort(LibrarySort sort);
    Task<> chooseOrder(LibrarySortOrder order);
    Task<> chooseFilter(LibraryFilter filter);
    Task<> chooseView(LibraryView view);
    Task<> chooseFoldersLayout(FoldersLayout layout);

    Task<> loadIndexes();
    Task<> awaitGenreArtwork();

    const Library &library() const;
    const GridSource &source() const;
    const QString &title() const;
    const std::optional<QString> &overview() const;
    bool holdsFolders() const;
    const Slots &slots() const;
    std::optional<Item> item(qint64 index) const;
    QList<Item> loadedItems() const;
    const QList<Genre> &genres() const;
    LibrarySort sort() const;
    LibrarySortOrder order() const;
    LibraryFilter filter() const;
    LibraryView view() const;
    LibraryView chosenView() const;
    FoldersLayout foldersLayout() const;
    State state() const;
    ListLoad collectionsLoad() const;
    ListLoad genresLoad() const;
    bool reloadFailed() const;
    bool collectionsFailed() const;
    bool genresFailed() const;
    bool isStale() const;
    bool indexesPending() const;
    /// The page starts with a load in flight.
    QList<qint64> pagesLoading() const;

    bool isLibrarySource() const;
    bool listsFolders() const;
    bool showsSortMenu() const;
    bool offersFilter() const;
    bool showsFolderList() const;
    QList<LibraryView> availableViews() const;
    LibraryView resolvedView() const;
    State visibleState() const;
    bool hasLoadFailure() const;

    SlotListModel *slotList() const;
    ItemRowsModel *collectionList() const;
    GenreRowsModel *genreList() const;

    // For the pages: each starts the operation and leaves it running, except the appearance task, which `leave`
    // cancels.
    Q_INVOKABLE void appear();
    Q_INVOKABLE void leave();
    Q_INVOKABLE void tryAgain();
    /// A slot's cell showed on screen or left it. The pages of the cells on screen are read once no cell
    /// came for a moment, so that a grid that a held key or a fling carries past thousands of cells reads only the
    /// pages where it comes to rest, and their posters are not queued behind those of cells long gone.
    Q_INVOKABLE void showSlot(int index);
    Q_INVOKABLE void hideSlot(int index);
    /// A cell was made that is not on screen yet: the view is still moving, so the rest starts again, though the
    /// cell's page waits until the cell shows.
    Q_INVOKABLE void slotComing();
    /// The slots the view's viewport shows, first to last: a refresh waits only for the pages of the cells there,
    /// not for those of the rows made ahead of scrolling or of the current cell scrolled away.
    Q_INVOKABLE void showViewport(int first, int last);
    Q_INVOKABLE void showItem(const QString &itemID);
    Q_INVOKABLE void pickSort(int sort);
    Q_INVOKABLE void pickOrder(int order);
    Q_INVOKABLE void pickFilter(int filter);
    Q_INVOKABLE void pickView(int view);
    Q_INVOKABLE void pickFoldersLayout(int layout);

Q_SIGNALS:
    void titleChanged();
    void overviewChanged();
    void holdsFoldersChanged();
    void slotsChanged();
    void collectionsChanged();
    void genresChanged();
    void sortChanged();
    void orderChanged();
    void filterChanged();
    void viewChanged();
    void foldersLayoutChanged();
    void stateChanged();
    void collectionsLoadChanged();
    void genresLoadChanged();
    void reloadFailedChanged();
    void collectionsFailedChanged();
    void genresFailedChanged();
    /// A value the flags, the offered views or the visible state are computed from changed.
    void derivedChanged();

private:
    /// One page read in flight; its identity tells a finishing read whether it is still the registered one.
    struct PageLoad {
        std::optional<Task<>> task;
    };

    /// The pages that came back with fewer items than the server's total promised, as read under one generation
    /// and refresh token. A server whose total overcounts answers such a page short every time: it is read once
    /// and not asked for again before the next reload or refresh, however often its empty slots come on screen.
    struct ShortPages {
        qint64 generation = -1;
        qint64 refreshToken = -1;
        std::set<qint64> starts;
    };

    /// The pages a refresh kept without reading them, under one generation: their items show until their cells
    /// come on screen and read them again.
    struct StalePages {
        qint64 generation = -1;
        std::set<qint64> starts;
    };

    // Paging (LibraryGridPaging.cpp).
    static Task<> runReload(QPointer<LibraryGridModel> self);
    static Task<> runLoadPage(QPointer<LibraryGridModel> self, qint64 start, bool wait);
    static Task<> runPageLoad(QPointer<LibraryGridModel> self,
                              std::weak_ptr<PageLoad> load,
                              qint64 pageStart,
                              qint64 generation,
                              qint64 refreshToken);
    static Task<> runSlotAppeared(QPointer<LibraryGridModel> self, qint64 index);
    /// The request for `pageCount` pages from `startIndex`.
    PageRequest requestFor(qint64 startIndex, qint64 pageCount = 1) const;
    void applyPage(const Page<Item> &page, bool replace, qint64 generation);
    void cancelPageTasks();
    bool hasLoadedItems() const;
    /// Remembers the page as short when its slots are not all filled now that it was applied.
    void noteShortPage(qint64 pageStart);
    bool isShortPage(qint64 pageStart) const;
    bool isStalePage(qint64 pageStart) const;

    // Start, retry and refresh (LibraryGridRefresh.cpp).
    static Task<> runStart(QPointer<LibraryGridModel> self);
    static Task<> runFirstStart(QPointer<LibraryGridModel> self);
    static Task<> runRetry(QPointer<LibraryGridModel> self);
    static Task<> runRefresh(QPointer<LibraryGridModel> self, std::optional<qint64> pageStart);
    void applyRefresh(const QList<Page<Item>> &pages, const std::set<qint64> &carried);

    // Choices and the saved preference (LibraryGridChoices.cpp).
    static Task<> runChooseSort(QPointer<LibraryGridModel> self, LibrarySort sort);
    static Task<> runChooseOrder(QPointer<LibraryGridModel> self, LibrarySortOrder order);
    static Task<> runChooseFilter(QPointer<LibraryGridModel> self, LibraryFilter filter);
    static Task<> runChooseView(QPointer<LibraryGridModel> self, LibraryView view);
    static Task<> runChooseFoldersLayout(QPointer<LibraryGridModel> self, FoldersLayout layout);
    static Task<> runCommitChoice(QPointer<LibraryGridModel> self);
    static Task<> runSavePreference(QPointer<LibraryGridModel> self, bool viewChoice);
    static Task<> runLoadPreference(QPointer<LibraryGridModel> self);
    void applyFirstPreference(const LibraryPreference &saved,
                              qint64 generation,
                              qint64 layoutGeneration,
                              qint64 viewGeneration);
    GridChoices choices() const;

    void ensureViewAvailable();
    void readShownPages();

    // Setters that notify only on a change.
    void setSlots(Slots slots);
    void setSort(LibrarySort sort);
    void setOrder(LibrarySortOrder order);
    void setFilter(LibraryFilter filter);
    void setView(LibraryView view);
    void setFoldersLayout(FoldersLayout layout);
    void setState(State state);
    void setReloadFailed(bool failed);

    QString libraryID() const;
    QVariant overviewValue() const;
    int sortValue() const;
    int orderValue() const;
    int filterValue() const;
    int viewValue() const;
    int foldersLayoutValue() const;
    QVariantList availableViewValues() const;

    const Library m_library;
    const GridSource m_source;
    QString m_title;
    std::optional<QString> m_overview;
    bool m_holdsFolders = false;
    SlotListModel *m_slots;
    LibrarySort m_sort = LibrarySort::title;
    LibrarySortOrder m_order = LibrarySortOrder::ascending;
    FoldersLayout m_foldersLayout = FoldersLayout::list;
    LibraryFilter m_filter = LibraryFilter::all;
    LibraryView m_view = LibraryView::browse;
    State m_state = State::loading;
    bool m_reloadFailed = false;
    const std::shared_ptr<MediaLibrary> m_service;
    const std::shared_ptr<GridPreferenceStore> m_preferences;
    bool m_started = false;
    bool m_indexesPending = false;
    std::map<qint64, std::shared_ptr<PageLoad>> m_pageTasks;
    qint64 m_generation = 0;
    qint64 m_settledGeneration = 0;
    qint64 m_preferenceGeneration = 0;
    qint64 m_layoutGeneration = 0;
    qint64 m_choiceGeneration = 0;
    qint64 m_viewGeneration = 0;
    LibraryView m_chosenView = LibraryView::browse;
    qint64 m_committedGeneration = 0;
    qint64 m_refreshToken = 0;
    bool m_isStale = false;
    std::set<qint64> m_refreshExtras;
    ShortPages m_shortPages;
    StalePages m_stalePages;
    std::optional<Task<>> m_appearance;
    std::set<qint64> m_shownSlots;
    std::optional<std::pair<qint64, qint64>> m_viewport;
    QTimer *m_rest;
    LibraryIndexes *m_indexes;
};

} // namespace zavelo
