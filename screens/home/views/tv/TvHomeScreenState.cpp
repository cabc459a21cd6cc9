/*
 * Joins the home model to the television page: it turns the model's pages into focus keys, runs
 * the focus rules on a copy of its state and publishes what changed. Model signals rebuild the
 * pages or retry a waiting request. Focus changes come in through setFocused, which updates the
 * band and starts the delayed hand-over that tells the model about the card. Moves that need the
 * page to settle first are queued for a later turn of the event loop, and each checks on arrival
 * whether it still applies.
 */
#include "screens/home/views/tv/TvHomeScreenState.h"

#include "core/async/SystemClock.h"
#include "screens/home/HomeModel.h"
#include "screens/home/views/tv/TvHomeBackdrop.h"
#include "screens/home/views/tv/TvHomeChannelHero.h"
#include "screens/texts/ItemTexts.h"

#include <QQuickWindow>

namespace zavelo
{

namespace
{

// Joins page id and card id into a focus key: item 42 on shelf latest is latest/42. Keys are
// compared as whole strings, so each place that builds one must use this same separator.
const QString keySeparator = QStringLiteral("/");

} // namespace

// Both list models are children of this object, which deletes them, so the raw pointers need no
// clean-up. The system clock serves until setClock replaces it.
TvHomeScreenState::TvHomeScreenState(QObject *parent)
    : QObject(parent)
    , m_pages(new HomePageList(this))
    , m_libraries(new ui::GadgetListModel<LibraryButtonContent>(this))
    , m_clock(&systemClock())
{
}

TvHomeScreenState::~TvHomeScreenState()
{
    if (m_handOver)
        m_handOver->cancel();
    if (m_shownOnScreen)
        tellWatching(false);
}

// Only the address is kept, so the clock must outlive this screen. A hand-over that is already
// sleeping stays on the clock it was started with.
void TvHomeScreenState::setClock(Clock &clock)
{
    m_clock = &clock;
}

QObject *TvHomeScreenState::home() const
{
    return m_home;
}

void TvHomeScreenState::setHome(QObject *home)
{
    // An object of another type casts to null and so counts as having no home.
    auto *model = qobject_cast<HomeModel *>(home);
    if (m_home == model)
        return;
    for (const auto &connection : std::as_const(m_homeConnections))
        disconnect(connection);
    m_homeConnections.clear();
    m_home = model;
    if (m_home) {
        for (const auto signal : {&HomeModel::shelvesChanged,
                                  &HomeModel::whatsOnLoadedChanged,
                                  &HomeModel::whatsOnMomentChanged,
                                  &HomeModel::homeOrderChanged,
                                  &HomeModel::liveTVViewChanged,
                                  &HomeModel::serverLibrariesChanged})
            m_homeConnections.append(connect(m_home, signal, this, &TvHomeScreenState::followPages));
        // A phase change may end the wait of a pending request, so it is tried again. No key is
        // passed as arriving, so this cannot land a staged key ahead of its band.
        m_homeConnections.append(connect(m_home, &HomeModel::phaseChanged, this, [this] {
            Q_EMIT phaseChanged();
            applyRequest(std::nullopt);
        }));
        m_homeConnections.append(connect(m_home, &HomeModel::shelvesSettledChanged, this, [this] {
            applyRequest(std::nullopt);
        }));
        m_homeConnections.append(
            connect(m_home, &HomeModel::unreachableChanged, this, &TvHomeScreenState::unreachableChanged));
        m_homeConnections.append(connect(m_home, &HomeModel::heroChanged, this, &TvHomeScreenState::heroChanged));
        // The same signal also rebuilds the pages above. Here it stands for the hero, the backdrop
        // and the moment property, which all notify through heroChanged.
        m_homeConnections.append(
            connect(m_home, &HomeModel::whatsOnMomentChanged, this, &TvHomeScreenState::heroChanged));
        m_homeConnections.append(
            connect(m_home, &HomeModel::librariesChanged, this, &TvHomeScreenState::followLibraries));
    }
    Q_EMIT homeChanged();
    Q_EMIT phaseChanged();
    Q_EMIT unreachableChanged();
    Q_EMIT heroChanged();
    followPages();
    followLibraries();
    if (m_shownOnScreen)
        tellWatching(true);
    // Comes last because a target is looked up in the pages that followPages has just set from the
    // new model.
    applyRequest(std::nullopt);
}

HomePages::Phase TvHomeScreenState::phase() const
{
    return m_home ? m_home->phase() : HomePages::Phase::loading;
}

bool TvHomeScreenState::unreachable() const
{
    return m_home && m_home->unreachable();
}

QAbstractItemModel *TvHomeScreenState::pages() const
{
    return m_pages;
}

QVariant TvHomeScreenState::request() const
{
    return ui::contentFocusRequestValue(m_request);
}

void TvHomeScreenState::setRequest(const QVariant &request)
{
    const std::optional<ui::ContentFocusRequest> value = ui::contentFocusRequest(request);
    if (m_request == value)
        return;
    m_request = value;
    Q_EMIT requestChanged();
    Q_EMIT lockedToBandChanged();
    auto state = m_state;
    // A target staged for the former request is forgotten, so its queued turn finds no matching
    // key and does nothing.
    state.stagedKey.reset();
    setState(state);
    // After the write that brought the request: landing it may clear it, which the root hears while it still
    // hands the request over.
    QMetaObject::invokeMethod(
        this,
        [this] {
            applyRequest(std::nullopt);
        },
        Qt::QueuedConnection);
}

bool TvHomeScreenState::sidebarHasFocus() const
{
    return m_sidebarHasFocus;
}

void TvHomeScreenState::setSidebarHasFocus(bool sidebarHasFocus)
{
    if (m_sidebarHasFocus == sidebarHasFocus)
        return;
    m_sidebarHasFocus = sidebarHasFocus;
    Q_EMIT sidebarHasFocusChanged();
    Q_EMIT lockedToBandChanged();
}

QString TvHomeScreenState::focused() const
{
    return m_focused;
}

void TvHomeScreenState::setFocused(const QString &key)
{
    if (m_focused == key)
        return;
    // The early return above means that left is not empty whenever key is, so leave never
    // remembers an empty key. Keys that no page holds, such as that of a library button, leave the
    // band where it is.
    const QString left = std::exchange(m_focused, key);
    Q_EMIT focusedChanged();
    auto state = m_state;
    if (key.isEmpty())
        TvHomeFocus::leave(state, left);
    else
        TvHomeFocus::follow(state, focusPages(), key);
    setState(state);
    trackFocusedCard();
}

QString TvHomeScreenState::bandShelf() const
{
    return m_state.bandShelf.value_or(QString());
}

int TvHomeScreenState::bandIndex() const
{
    if (!m_state.bandShelf)
        return -1;
    const auto &pages = m_pages->pages();
    for (qsizetype i = 0; i < pages.size(); ++i) {
        if (pages.at(i).id() == *m_state.bandShelf)
            return int(i);
    }
    return -1;
}

bool TvHomeScreenState::lockedToBand() const
{
    // Having no request also differs from First, so the sidebar's focus alone is enough to lock
    // the bands.
    return m_sidebarHasFocus && m_request != ui::ContentFocusRequest::First;
}

double TvHomeScreenState::backdropDelay() const
{
    return m_backdropDelay;
}

// Counts from the next card that takes focus; a hand-over already asleep keeps the delay it was
// started with.
void TvHomeScreenState::setBackdropDelay(double seconds)
{
    if (m_backdropDelay == seconds)
        return;
    m_backdropDelay = seconds;
    Q_EMIT backdropDelayChanged();
}

QVariant TvHomeScreenState::heroItem() const
{
    const auto item = m_home ? m_home->heroFeaturedItem() : std::nullopt;
    return item ? QVariant::fromValue(*item) : QVariant();
}

QVariant TvHomeScreenState::heroChannel() const
{
    const auto channel = m_home ? m_home->heroFeaturedChannel() : std::nullopt;
    return channel ? QVariant::fromValue(*channel) : QVariant();
}

QVariant TvHomeScreenState::backdropItem() const
{
    if (!m_home)
        return {};
    const auto item = TvHomeBackdrop::item(m_home->hero(), m_home->whatsOnMoment());
    return item ? QVariant::fromValue(*item) : QVariant();
}

bool TvHomeScreenState::heroIsChannel() const
{
    return m_home && m_home->heroFeaturedChannel();
}

QString TvHomeScreenState::heroTitle() const
{
    const auto item = m_home ? m_home->heroFeaturedItem() : std::nullopt;
    if (!item)
        return {};
    // An episode without a series name falls back to its own name.
    return item->kind == ItemKind::episode && item->seriesName ? *item->seriesName : item->name;
}

QString TvHomeScreenState::heroCaption() const
{
    const auto item = m_home ? m_home->heroFeaturedItem() : std::nullopt;
    return item ? homeCardCaption(*item) : QString();
}

QString TvHomeScreenState::heroOverview() const
{
    const auto item = m_home ? m_home->heroFeaturedItem() : std::nullopt;
    return item ? item->overview.value_or(QString()) : QString();
}

ui::ChannelHeaderContent TvHomeScreenState::heroChannelContent() const
{
    const auto channel = m_home ? m_home->heroFeaturedChannel() : std::nullopt;
    if (!channel)
        return {};
    return TvHomeChannelHero::content(*channel, m_home->whatsOnMoment(), QTimeZone::systemTimeZone(), QLocale());
}

QDateTime TvHomeScreenState::moment() const
{
    // Reads the property by its name, so renaming it in the model would still compile and leave an
    // invalid QDateTime here.
    return m_home ? m_home->property("whatsOnMoment").toDateTime() : QDateTime();
}

ui::CountedListModel *TvHomeScreenState::libraries() const
{
    return m_libraries;
}

// Without a home the rows become empty, so no library of the former model stays on the page.
void TvHomeScreenState::followLibraries()
{
    QList<LibraryButtonContent> rows;
    if (m_home) {
        for (const auto &library : m_home->libraries())
            rows.append({library.id, library.name});
    }
    m_libraries->setRows(std::move(rows));
}

QString TvHomeScreenState::step(const QString &key, int dx, int dy) const
{
    const auto pages = focusPages();
    for (qsizetype p = 0; p < pages.size(); ++p) {
        const qsizetype at = pages.at(p).keys.indexOf(key);
        if (at < 0)
            continue;
        // Any dy other than 0 changes the band and dx is then ignored. From the first band, a dy
        // of -1 gives row -1, which is an edge and returns an empty key.
        const qsizetype row = p + dy;
        if (row < 0 || row >= pages.size())
            return {};
        const QStringList &keys = pages.at(row).keys;
        if (dy == 0) {
            const qsizetype next = at + dx;
            return next >= 0 && next < keys.size() ? keys.at(next) : QString();
        }
        // Keeps the place in the row where it can: from index 4 down to a band of three cards
        // gives min(4, 2), so the card at index 2.
        return keys.isEmpty() ? QString() : keys.at(std::min(at, keys.size() - 1));
    }
    return {};
}

bool TvHomeScreenState::shownOnScreen() const
{
    return m_shownOnScreen;
}

void TvHomeScreenState::setShownOnScreen(bool shownOnScreen)
{
    if (m_shownOnScreen == shownOnScreen)
        return;
    m_shownOnScreen = shownOnScreen;
    Q_EMIT shownOnScreenChanged();
    tellWatching(shownOnScreen);
}

// Built afresh from the page list on each call. The keys must equal the cardId values that cards
// gives out, or focus on a card would match no page.
QList<TvHomeFocus::Page> TvHomeScreenState::focusPages() const
{
    QList<TvHomeFocus::Page> focus;
    for (const auto &page : m_pages->pages()) {
        TvHomeFocus::Page keys{page.id(), {}};
        if (const auto *shelf = page.shelf()) {
            for (const auto &item : shelf->items)
                keys.keys.append(shelf->id + keySeparator + item.id);
        } else {
            // A page without a shelf is taken to be the channel band, so channels() is
            // dereferenced without a check.
            for (const auto &channel : *page.channels())
                keys.keys.append(whatsOnPageID + keySeparator + channel.id);
        }
        focus.append(keys);
    }
    return focus;
}

QVariantList TvHomeScreenState::cards(const QString &pageID) const
{
    QVariantList values;
    for (const auto &page : m_pages->pages()) {
        const auto *shelf = page.shelf();
        if (!shelf || shelf->id != pageID)
            continue;
        for (const auto &item : shelf->items) {
            // Notes and parts are looked up by item id and need not cover each item: one without a
            // note gets an undefined note, and one without a part opens itself.
            const auto note = shelf->notes.find(item.id);
            const auto part = shelf->parts.find(item.id);
            values.append(QVariantMap{
                {QStringLiteral("cardId"), shelf->id + keySeparator + item.id},
                {QStringLiteral("item"), QVariant::fromValue(item)},
                {QStringLiteral("note"), note == shelf->notes.end() ? QVariant() : QVariant(note.value())},
                {QStringLiteral("target"), QVariant::fromValue(part == shelf->parts.end() ? item : part.value())},
            });
        }
    }
    return values;
}

bool TvHomeScreenState::hasNotes(const QString &pageID) const
{
    for (const auto &page : m_pages->pages()) {
        if (const auto *shelf = page.shelf(); shelf && shelf->id == pageID)
            return !shelf->notes.isEmpty();
    }
    return false;
}

QVariantMap TvHomeScreenState::reveal() const
{
    QVariantMap counts;
    for (auto count = m_state.reveal.cbegin(); count != m_state.reveal.cend(); ++count)
        counts.insert(count.key(), count.value());
    return counts;
}

void TvHomeScreenState::requestFirst()
{
    setRequest(QVariant::fromValue(ui::ContentFocusRequest::First));
}

// Runs the pending request through the focus rules. Say the first card is next/1 and not in focus:
// the first call stages it, makes next the current band and raises that page's reveal count from 0
// to 1. The queued call then brings next/1 back as arriving, which finishes the request and moves
// focus.
void TvHomeScreenState::applyRequest(const std::optional<QString> &arriving)
{
    if (!m_request || !m_home)
        return;
    auto state = m_state;
    // Filled by position, so the order must follow the fields of Inputs; two swapped bools would
    // still compile.
    const TvHomeFocus::Inputs inputs{m_home->phase(),
                                   !m_home->shelves().isEmpty(),
                                   m_home->shelvesSettled(),
                                   focusPages(),
                                   m_focused.isEmpty() ? std::nullopt : std::optional(m_focused),
                                   m_sidebarHasFocus};
    const std::optional<QString> staged = state.stagedKey;
    const TvHomeFocus::Outcome outcome = TvHomeFocus::apply(state, m_request, inputs, arriving);
    setState(state);
    if (outcome.finished) {
        // Cleared before the signals go out, so a listener that reads the request back, or a
        // nested applyRequest, finds none.
        m_request.reset();
        Q_EMIT requestChanged();
        Q_EMIT lockedToBandChanged();
        Q_EMIT requestFinished();
    }
    if (outcome.focus)
        setFocused(*outcome.focus);
    // A staged key lands on the next turn of the event loop, once its band has moved (and its row was reset).
    if (state.stagedKey && state.stagedKey != staged) {
        QMetaObject::invokeMethod(
            this,
            [this, key = *state.stagedKey] {
                // If the target has since landed, been dropped or been replaced, the staged key
                // differs and this turn does nothing.
                if (m_state.stagedKey == key)
                    applyRequest(key);
            },
            Qt::QueuedConnection);
    }
}

void TvHomeScreenState::setState(const TvHomeFocus::State &state)
{
    if (m_state == state)
        return;
    const bool bandMoved = m_state.bandShelf != state.bandShelf;
    const bool revealed = m_state.reveal != state.reveal;
    // Stored before any signal, so that listeners read the new band and counts. Changes to the
    // staged key or to the remembered focus alone are stored without a signal.
    m_state = state;
    if (revealed)
        Q_EMIT revealChanged();
    if (bandMoved)
        Q_EMIT bandChanged();
}

void TvHomeScreenState::followPages()
{
    // The bands are made again when the pages change; the card that had focus takes it back once they are.
    const QString held = m_focused;
    // The ids are taken before and after because the current band can keep its id and still change
    // its row: a page added above it moves bandIndex from 1 to 2 while bandShelf stays the same.
    const QList<QString> before = [this] {
        QList<QString> ids;
        for (const auto &page : m_pages->pages())
            ids.append(page.id());
        return ids;
    }();
    m_pages->setPages(m_home ? m_home->pages(m_home->shelves(), m_home->whatsOnChannels()) : QList<HomePage>());
    QList<QString> after;
    for (const auto &page : m_pages->pages())
        after.append(page.id());
    auto state = m_state;
    TvHomeFocus::keepBand(state, focusPages());
    setState(state);
    if (before != after)
        Q_EMIT bandChanged();
    if (!held.isEmpty()) {
        QMetaObject::invokeMethod(
            this,
            [this, held] {
                // Looked up again on this turn, since the pages may have changed once more; a card
                // that is gone does not get its key back.
                const auto pages = focusPages();
                if (std::any_of(pages.cbegin(), pages.cend(), [&held](const TvHomeFocus::Page &page) {
                        return page.keys.contains(held);
                    }))
                    refocus(held);
            },
            Qt::QueuedConnection);
    }
}

// Each focus change cancels the former wait and starts a new one. With a delay of 0.5 s, a card
// left after 0.3 s is not handed over, and the next one is at 0.8 s if focus stays there. When
// focus leaves the page nothing new starts, so the model keeps its last card.
void TvHomeScreenState::trackFocusedCard()
{
    if (auto running = std::exchange(m_handOver, std::nullopt))
        running->cancel();
    if (m_focused.isEmpty())
        return;
    m_handOver = handOver(QPointer(this), *m_clock, Duration::fromSeconds(m_backdropDelay), m_focused);
}

// Static, with a guarded pointer and its own copy of the key, because the screen may be destroyed
// or its focus may move while the coroutine sleeps.
Task<> TvHomeScreenState::handOver(QPointer<TvHomeScreenState> screen, Clock &clock, Duration delay, QString key)
{
    const CancelToken cancel = co_await currentToken();
    const bool slept = co_await clock.sleep(delay);
    // The screen is tested before its members are read. The key is compared as well, so a wait
    // that ends after focus has moved hands nothing over.
    if (!slept || cancel.isCancelled() || !screen || !screen->m_home || screen->m_focused != key)
        co_return;
    HomeModel &home = *screen->m_home;
    // The card is looked up only now, in the pages as they are after the wait. A key that matches
    // no card, such as that of a button or a removed item, leaves the model untouched.
    for (const auto &page : screen->m_pages->pages()) {
        if (const auto *channels = page.channels()) {
            for (const auto &channel : *channels) {
                if (whatsOnPageID + keySeparator + channel.id == key) {
                    home.focusChannel(channel.id);
                    co_return;
                }
            }
            continue;
        }
        const auto *shelf = page.shelf();
        for (const auto &item : shelf->items) {
            if (shelf->id + keySeparator + item.id == key) {
                home.focusItem(item);
                co_return;
            }
        }
    }
}

void TvHomeScreenState::toggleFavorite(const QVariant &channel)
{
    if (!m_home || !channel.canConvert<Channel>())
        return;
    const Channel value = channel.value<Channel>();
    const QString key = whatsOnPageID + keySeparator + value.id;
    // Queued with this object as its context, so the call is dropped if the screen is destroyed
    // first.
    QMetaObject::invokeMethod(
        this,
        [this, key] {
            refocus(key);
        },
        Qt::QueuedConnection);
    std::ignore = toggleAndRefocus(QPointer(this), m_home, value);
}

// The server's answer may come after the screen is gone, hence the check after the wait. The home
// is used only before it, and the channel is held by value so that its id is still there to build
// the key.
Task<> TvHomeScreenState::toggleAndRefocus(QPointer<TvHomeScreenState> screen, QPointer<HomeModel> home, Channel channel)
{
    co_await home->toggleFavorite(channel);
    if (screen)
        screen->refocus(whatsOnPageID + keySeparator + channel.id);
}

QQuickItem *TvHomeScreenState::page() const
{
    return m_page;
}

void TvHomeScreenState::setPage(QQuickItem *page)
{
    if (m_page == page)
        return;
    for (const auto &connection : std::as_const(m_pageConnections))
        disconnect(connection);
    m_pageConnections.clear();
    m_page = page;
    // Moves the focus connection to the window the page is in now. The list holds the page's own
    // connection first and the window's, if there is one, last, so a size above 1 means there is
    // an old window to let go.
    const auto followWindow = [this] {
        if (m_pageConnections.size() > 1)
            disconnect(m_pageConnections.takeLast());
        if (QQuickWindow *window = m_page ? m_page->window() : nullptr)
            m_pageConnections.append(
                connect(window, &QQuickWindow::activeFocusItemChanged, this, &TvHomeScreenState::windowFocusMoved));
        m_pageHadFocus = pageHoldsFocus();
    };
    if (page) {
        // Must be added before followWindow runs: in the other order, the next window change would
        // cut this connection instead of the window's.
        m_pageConnections.append(connect(page, &QQuickItem::windowChanged, this, followWindow));
        followWindow();
    }
    Q_EMIT pageChanged();
}

void TvHomeScreenState::windowFocusMoved()
{
    // A card made again after focus was on the one it replaces takes the focus a turn later; focus that has left
    // the page meanwhile stays where it went.
    const bool holds = pageHoldsFocus();
    // The exchange stands first so that the memory is updated on each move. The key is emptied
    // only when focus goes from inside the page to outside; moves within the page, or between two
    // places outside it, leave it alone.
    if (std::exchange(m_pageHadFocus, holds) && !holds && !m_focused.isEmpty())
        setFocused(QString());
}

void TvHomeScreenState::refocus(const QString &key)
{
    // The card comes back a turn after the change that lost it: by then the user may have moved focus away
    // (to the sidebar, a pushed page or an overlay), which this move must not undo.
    if (m_focused.isEmpty() && pageHoldsFocus())
        setFocused(key);
}

bool TvHomeScreenState::pageHoldsFocus() const
{
    const QQuickWindow *window = m_page ? m_page->window() : nullptr;
    if (!window)
        return false;
    // Focus nowhere, as when a card's menu went with its card, is the page's to take back too.
    const QQuickItem *focused = window->activeFocusItem();
    return !focused || focused == window->contentItem() || focused == m_page || m_page->isAncestorOf(focused);
}

void TvHomeScreenState::tellWatching(bool watching)
{
    if (!m_home)
        return;
    m_home->setWhatsOnWatching(watching);
    m_home->refreshWhatsOn(true);
}

} // namespace zavelo
