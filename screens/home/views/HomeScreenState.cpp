/*
 * Keeps the home page's bands, focus and hero in step with a HomeModel. Model signals rebuild the
 * page list, and focus moves enter through setFocused() and change a copy of the HomeFocus state,
 * which setState() stores and announces. A card that keeps focus for the backdrop delay is handed
 * to the model, whose hero supplies the backdrop and texts. A focus request stays pending and is
 * tried again as the model's phase or shelves settle. Moves that depend on rebuilt cards are
 * queued for a later turn of the event loop.
 */
#include "screens/home/views/HomeScreenState.h"

#include "core/async/SystemClock.h"
#include "screens/home/HomeModel.h"
#include "screens/home/views/HomeBackdrop.h"
#include "screens/home/views/HomeChannelHero.h"
#include "screens/texts/ItemTexts.h"

#include <QQuickWindow>

namespace zavelo
{

namespace
{

// Joins a page's id and a card's id into the focus key: shelf "a" with item "7" gives "a/7". Keys
// are compared as whole strings, so each place that builds one has to use the same form.
const QString keySeparator = QStringLiteral("/");

} // namespace

HomeScreenState::HomeScreenState(QObject *parent)
    : QObject(parent)
    , m_pages(new HomePageList(this))
    , m_libraries(new ui::GadgetListModel<LibraryButtonContent>(this))
    , m_clock(&systemClock())
{
}

// A hand-over still sleeping is cancelled, and a model that was told the screen is watching is
// told that it no longer is.
HomeScreenState::~HomeScreenState()
{
    if (m_handOver)
        m_handOver->cancel();
    if (m_shownOnScreen)
        tellWatching(false);
}

// Just the address is kept, so the clock must outlive its use here, including a hand-over that is
// still sleeping on it.
void HomeScreenState::setClock(Clock &clock)
{
    m_clock = &clock;
}

QObject *HomeScreenState::home() const
{
    return m_home;
}

// An object that is not a HomeModel casts to null and so clears the model like a null argument
// does.
void HomeScreenState::setHome(QObject *home)
{
    auto *model = qobject_cast<HomeModel *>(home);
    if (m_home == model)
        return;
    // The old model may live on, so its connections are cut one by one; otherwise its signals
    // would keep driving this screen.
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
            m_homeConnections.append(connect(m_home, signal, this, &HomeScreenState::followPages));
        // The phase is one of the inputs of applyRequest(), so a request that could not land
        // earlier gets another try here.
        m_homeConnections.append(connect(m_home, &HomeModel::phaseChanged, this, [this] {
            Q_EMIT phaseChanged();
            applyRequest(std::nullopt);
        }));
        m_homeConnections.append(connect(m_home, &HomeModel::shelvesSettledChanged, this, [this] {
            applyRequest(std::nullopt);
        }));
        m_homeConnections.append(
            connect(m_home, &HomeModel::unreachableChanged, this, &HomeScreenState::unreachableChanged));
        m_homeConnections.append(connect(m_home, &HomeModel::heroChanged, this, &HomeScreenState::heroChanged));
        m_homeConnections.append(
            connect(m_home, &HomeModel::whatsOnMomentChanged, this, &HomeScreenState::heroChanged));
        m_homeConnections.append(
            connect(m_home, &HomeModel::librariesChanged, this, &HomeScreenState::followLibraries));
    }
    Q_EMIT homeChanged();
    Q_EMIT phaseChanged();
    Q_EMIT unreachableChanged();
    Q_EMIT heroChanged();
    // The pages are replaced before applyRequest() runs below, because it takes the focusable keys
    // from them.
    followPages();
    followLibraries();
    if (m_shownOnScreen)
        tellWatching(true);
    applyRequest(std::nullopt);
}

HomePages::Phase HomeScreenState::phase() const
{
    return m_home ? m_home->phase() : HomePages::Phase::loading;
}

bool HomeScreenState::unreachable() const
{
    return m_home && m_home->unreachable();
}

QAbstractItemModel *HomeScreenState::pages() const
{
    return m_pages;
}

QVariant HomeScreenState::request() const
{
    return m_request ? QVariant::fromValue(*m_request) : QVariant();
}

// An invalid or null variant withdraws the request; anything else is read as the enum's integer
// value.
void HomeScreenState::setRequest(const QVariant &request)
{
    const std::optional<ui::ContentFocusRequest> value =
        request.isValid() && !request.isNull() ? std::optional(ui::ContentFocusRequest(request.toInt())) : std::nullopt;
    if (m_request == value)
        return;
    m_request = value;
    Q_EMIT requestChanged();
    Q_EMIT lockedToBandChanged();
    auto state = m_state;
    // Dropping the staged key disarms a landing already queued for the former request: it compares
    // its key with this one and does nothing when they differ.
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

bool HomeScreenState::sidebarHasFocus() const
{
    return m_sidebarHasFocus;
}

void HomeScreenState::setSidebarHasFocus(bool sidebarHasFocus)
{
    if (m_sidebarHasFocus == sidebarHasFocus)
        return;
    m_sidebarHasFocus = sidebarHasFocus;
    Q_EMIT sidebarHasFocusChanged();
    Q_EMIT lockedToBandChanged();
}

QString HomeScreenState::focused() const
{
    return m_focused;
}

void HomeScreenState::setFocused(const QString &key)
{
    if (m_focused == key)
        return;
    // The former key is kept because leaving needs to know which card lost the focus, while the
    // member already holds the new value when the signal is heard.
    const QString left = std::exchange(m_focused, key);
    Q_EMIT focusedChanged();
    auto state = m_state;
    if (key.isEmpty())
        HomeFocus::leave(state, left);
    else
        HomeFocus::follow(state, focusPages(), key);
    setState(state);
    // Runs on each change of key, so the delay starts anew with every card and ends when focus
    // leaves the cards.
    trackFocusedCard();
}

QString HomeScreenState::bandShelf() const
{
    return m_state.bandShelf.value_or(QString());
}

// Returns -1 both without a band and when the band's page is not in the list.
int HomeScreenState::bandIndex() const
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

// Depends on the sidebar's focus and on the request, which is why changes to either emit
// lockedToBandChanged().
bool HomeScreenState::lockedToBand() const
{
    return m_sidebarHasFocus && m_request != ui::ContentFocusRequest::First;
}

double HomeScreenState::backdropDelay() const
{
    return m_backdropDelay;
}

void HomeScreenState::setBackdropDelay(double seconds)
{
    if (m_backdropDelay == seconds)
        return;
    m_backdropDelay = seconds;
    Q_EMIT backdropDelayChanged();
}

QVariant HomeScreenState::heroItem() const
{
    const auto item = m_home ? m_home->heroFeaturedItem() : std::nullopt;
    return item ? QVariant::fromValue(*item) : QVariant();
}

QVariant HomeScreenState::heroChannel() const
{
    const auto channel = m_home ? m_home->heroFeaturedChannel() : std::nullopt;
    return channel ? QVariant::fromValue(*channel) : QVariant();
}

QVariant HomeScreenState::backdropItem() const
{
    if (!m_home)
        return {};
    const auto item = HomeBackdrop::item(m_home->hero(), m_home->whatsOnMoment());
    return item ? QVariant::fromValue(*item) : QVariant();
}

bool HomeScreenState::heroIsChannel() const
{
    return m_home && m_home->heroFeaturedChannel();
}

QString HomeScreenState::heroTitle() const
{
    const auto item = m_home ? m_home->heroFeaturedItem() : std::nullopt;
    if (!item)
        return {};
    // An episode is headed by its series when that name is known, otherwise by its own name.
    return item->kind == ItemKind::episode && item->seriesName ? *item->seriesName : item->name;
}

QString HomeScreenState::heroCaption() const
{
    const auto item = m_home ? m_home->heroFeaturedItem() : std::nullopt;
    return item ? homeCardCaption(*item) : QString();
}

QString HomeScreenState::heroOverview() const
{
    const auto item = m_home ? m_home->heroFeaturedItem() : std::nullopt;
    return item ? item->overview.value_or(QString()) : QString();
}

ui::ChannelHeaderContent HomeScreenState::heroChannelContent() const
{
    const auto channel = m_home ? m_home->heroFeaturedChannel() : std::nullopt;
    if (!channel)
        return {};
    return HomeChannelHero::content(*channel, m_home->whatsOnMoment(), QTimeZone::systemTimeZone(), QLocale());
}

QDateTime HomeScreenState::moment() const
{
    return m_home ? m_home->property("whatsOnMoment").toDateTime() : QDateTime();
}

ui::CountedListModel *HomeScreenState::libraries() const
{
    return m_libraries;
}

// Without a model the rows are empty, which also clears the buttons of a model that was removed.
void HomeScreenState::followLibraries()
{
    QList<LibraryButtonContent> rows;
    if (m_home) {
        for (const auto &library : m_home->libraries())
            rows.append({library.id, library.name});
    }
    m_libraries->setRows(std::move(rows));
}

// Finds the neighbour of a card, with one row per page. The result is empty when the key is
// unknown, when the step leaves the rows or when the target row has no cards. A nonzero dy decides
// the row and dx is then ignored.
QString HomeScreenState::step(const QString &key, int dx, int dy) const
{
    const auto pages = focusPages();
    for (qsizetype p = 0; p < pages.size(); ++p) {
        const qsizetype at = pages.at(p).keys.indexOf(key);
        if (at < 0)
            continue;
        const qsizetype row = p + dy;
        if (row < 0 || row >= pages.size())
            return {};
        const QStringList &keys = pages.at(row).keys;
        if (dy == 0) {
            const qsizetype next = at + dx;
            return next >= 0 && next < keys.size() ? keys.at(next) : QString();
        }
        // The column is kept as far as the row allows: from index 4 into a row of three cards it
        // becomes min(4, 2) = 2, the last card.
        return keys.isEmpty() ? QString() : keys.at(std::min(at, keys.size() - 1));
    }
    return {};
}

bool HomeScreenState::shownOnScreen() const
{
    return m_shownOnScreen;
}

void HomeScreenState::setShownOnScreen(bool shownOnScreen)
{
    if (m_shownOnScreen == shownOnScreen)
        return;
    m_shownOnScreen = shownOnScreen;
    Q_EMIT shownOnScreenChanged();
    tellWatching(shownOnScreen);
}

// Gives one entry per page in the order of the page list, empty pages included, so step() can
// treat the index as the row. A page without a shelf is taken to hold channels, whose keys start
// with whatsOnPageID.
QList<HomeFocus::Page> HomeScreenState::focusPages() const
{
    QList<HomeFocus::Page> focus;
    for (const auto &page : m_pages->pages()) {
        HomeFocus::Page keys{page.id(), {}};
        if (const auto *shelf = page.shelf()) {
            for (const auto &item : shelf->items)
                keys.keys.append(shelf->id + keySeparator + item.id);
        } else {
            for (const auto &channel : *page.channels())
                keys.keys.append(whatsOnPageID + keySeparator + channel.id);
        }
        focus.append(keys);
    }
    return focus;
}

// Covers shelf pages; the id of a channel page gives an empty list. The target is the part stored
// for the item, or the item itself where there is none, and a missing note becomes an invalid
// variant.
QVariantList HomeScreenState::cards(const QString &pageID) const
{
    QVariantList values;
    for (const auto &page : m_pages->pages()) {
        const auto *shelf = page.shelf();
        if (!shelf || shelf->id != pageID)
            continue;
        for (const auto &item : shelf->items) {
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

bool HomeScreenState::hasNotes(const QString &pageID) const
{
    for (const auto &page : m_pages->pages()) {
        if (const auto *shelf = page.shelf(); shelf && shelf->id == pageID)
            return !shelf->notes.isEmpty();
    }
    return false;
}

QVariantMap HomeScreenState::reveal() const
{
    QVariantMap counts;
    for (auto count = m_state.reveal.cbegin(); count != m_state.reveal.cend(); ++count)
        counts.insert(count.key(), count.value());
    return counts;
}

void HomeScreenState::requestFirst()
{
    setRequest(QVariant::fromValue(ui::ContentFocusRequest::First));
}

// Tries to land the pending request with the current inputs. The argument is empty on an ordinary
// try and holds the staged key when the queued second step calls back. Without a request or a
// model nothing changes, and the request stays pending.
void HomeScreenState::applyRequest(const std::optional<QString> &arriving)
{
    if (!m_request || !m_home)
        return;
    auto state = m_state;
    const HomeFocus::Inputs inputs{m_home->phase(),
                                   !m_home->shelves().isEmpty(),
                                   m_home->shelvesSettled(),
                                   focusPages(),
                                   m_focused.isEmpty() ? std::nullopt : std::optional(m_focused),
                                   m_sidebarHasFocus};
    const std::optional<QString> staged = state.stagedKey;
    const HomeFocus::Outcome outcome = HomeFocus::apply(state, m_request, inputs, arriving);
    // Stored before setFocused() is called below, since that starts from m_state and would
    // otherwise work on the state from before this step.
    setState(state);
    if (outcome.finished) {
        // Cleared before the signals, so that a listener who reads the request or the band lock
        // sees the finished state.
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
                // The key may have been cleared or replaced before this turn came; the landing is
                // then dropped.
                if (m_state.stagedKey == key)
                    applyRequest(key);
            },
            Qt::QueuedConnection);
    }
}

// Both comparisons are made before the state is overwritten, and the signals follow it, so
// listeners already read the new values. An equal state emits nothing.
void HomeScreenState::setState(const HomeFocus::State &state)
{
    if (m_state == state)
        return;
    const bool bandMoved = m_state.bandShelf != state.bandShelf;
    const bool revealed = m_state.reveal != state.reveal;
    m_state = state;
    if (revealed)
        Q_EMIT revealChanged();
    if (bandMoved)
        Q_EMIT bandChanged();
}

void HomeScreenState::followPages()
{
    // The bands are made again when the pages change; the card that had focus takes it back once they are.
    const QString held = m_focused;
    // The ids are collected before setPages() replaces the list, as the comparison further down
    // needs the old order.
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
    HomeFocus::keepBand(state, focusPages());
    setState(state);
    // The band's index can move while its shelf stays the same: with a page inserted ahead of it,
    // index 1 becomes 2. setState() does not notice that, so the signal is sent here.
    if (before != after)
        Q_EMIT bandChanged();
    if (!held.isEmpty()) {
        QMetaObject::invokeMethod(
            this,
            [this, held] {
                // The pages are read again in the queued turn, because they may have changed once
                // more; a card that is gone by then is not focused.
                const auto pages = focusPages();
                if (std::any_of(pages.cbegin(), pages.cend(), [&held](const HomeFocus::Page &page) {
                        return page.keys.contains(held);
                    }))
                    refocus(held);
            },
            Qt::QueuedConnection);
    }
}

// Replaces the running hand-over with one for the present card. Crossing three cards within the
// delay starts three and cancels two, so just the last reaches the model. With no card focused
// none is started.
void HomeScreenState::trackFocusedCard()
{
    if (auto running = std::exchange(m_handOver, std::nullopt))
        running->cancel();
    if (m_focused.isEmpty())
        return;
    m_handOver = handOver(QPointer(this), *m_clock, Duration::fromSeconds(m_backdropDelay), m_focused);
}

// Holds the screen by a guarded pointer and the key by value, because both the screen and its
// focus can change during the sleep.
Task<> HomeScreenState::handOver(QPointer<HomeScreenState> screen, Clock &clock, Duration delay, QString key)
{
    const CancelToken cancel = co_await currentToken();
    const bool slept = co_await clock.sleep(delay);
    // The order matters: the screen is tested before its members are read, and the model before it
    // is dereferenced below. A changed focus also ends the hand-over, even if no cancel reached
    // it.
    if (!slept || cancel.isCancelled() || !screen || !screen->m_home || screen->m_focused != key)
        co_return;
    HomeModel &home = *screen->m_home;
    for (const auto &page : screen->m_pages->pages()) {
        if (const auto *channels = page.channels()) {
            for (const auto &channel : *channels) {
                // The pages are searched by key after the delay, so the model gets the card's
                // present data. A key that matches no card leaves the hero alone.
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

// Focus is given back twice, on the next turn and again after the toggle has finished, because the
// card may be rebuilt at either time. The call that finds a card already focused does nothing.
void HomeScreenState::toggleFavorite(const QVariant &channel)
{
    if (!m_home || !channel.canConvert<Channel>())
        return;
    const Channel value = channel.value<Channel>();
    const QString key = whatsOnPageID + keySeparator + value.id;
    QMetaObject::invokeMethod(
        this,
        [this, key] {
            refocus(key);
        },
        Qt::QueuedConnection);
    std::ignore = toggleAndRefocus(QPointer(this), m_home, value);
}

Task<> HomeScreenState::toggleAndRefocus(QPointer<HomeScreenState> screen, QPointer<HomeModel> home, Channel channel)
{
    co_await home->toggleFavorite(channel);
    // The toggle is awaited, so the screen may have been destroyed by the time it ends.
    if (screen)
        screen->refocus(whatsOnPageID + keySeparator + channel.id);
}

QQuickItem *HomeScreenState::page() const
{
    return m_page;
}

// Follows the focus of whichever window the page is in. The connection list keeps a fixed order:
// first the page's own windowChanged, then, if there is a window, that window's focus signal.
void HomeScreenState::setPage(QQuickItem *page)
{
    if (m_page == page)
        return;
    for (const auto &connection : std::as_const(m_pageConnections))
        disconnect(connection);
    m_pageConnections.clear();
    m_page = page;
    const auto followWindow = [this] {
        // More than one entry means that the last belongs to the former window, so it is removed
        // before the new one is added. The page's own connection must therefore be added before
        // this first runs.
        if (m_pageConnections.size() > 1)
            disconnect(m_pageConnections.takeLast());
        if (QQuickWindow *window = m_page ? m_page->window() : nullptr)
            m_pageConnections.append(
                connect(window, &QQuickWindow::activeFocusItemChanged, this, &HomeScreenState::windowFocusMoved));
        // Sets the starting point for windowFocusMoved(), so the next move is judged against the
        // present window.
        m_pageHadFocus = pageHoldsFocus();
    };
    if (page) {
        m_pageConnections.append(connect(page, &QQuickItem::windowChanged, this, followWindow));
        followWindow();
    }
    Q_EMIT pageChanged();
}

void HomeScreenState::windowFocusMoved()
{
    // A card made again after focus was on the one it replaces takes the focus a turn later; focus that has left
    // the page meanwhile stays where it went.
    const bool holds = pageHoldsFocus();
    // The key is cleared just on the step from holding focus to not holding it. Moves between
    // items outside the page change nothing, nor does focus falling to no item, which counts as
    // held.
    if (std::exchange(m_pageHadFocus, holds) && !holds && !m_focused.isEmpty())
        setFocused(QString());
}

void HomeScreenState::refocus(const QString &key)
{
    // The card comes back a turn after the change that lost it: by then the user may have moved focus away
    // (to the sidebar, a pushed page or an overlay), which this move must not undo.
    if (m_focused.isEmpty() && pageHoldsFocus())
        setFocused(key);
}

bool HomeScreenState::pageHoldsFocus() const
{
    const QQuickWindow *window = m_page ? m_page->window() : nullptr;
    if (!window)
        return false;
    // Focus nowhere, as when a card's menu went with its card, is the page's to take back too.
    const QQuickItem *focused = window->activeFocusItem();
    // The null test comes first because isAncestorOf() needs a real item; the window's content
    // item counts as focus resting nowhere in particular.
    return !focused || focused == window->contentItem() || focused == m_page || m_page->isAncestorOf(focused);
}

// The flag is set before the refresh is requested, and the refresh is requested when watching ends
// as well as when it starts.
void HomeScreenState::tellWatching(bool watching)
{
    if (!m_home)
        return;
    m_home->setWhatsOnWatching(watching);
    m_home->refreshWhatsOn(true);
}

} // namespace zavelo
