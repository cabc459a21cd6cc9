/*
 * Keeps the focused key of the page in step with the model, the pending request and the window's
 * focus. Key changes go through setFocused, which remembers the card focus left and restarts the
 * delayed preview that finally writes the model's focused id. Model signals, a new request and
 * shown() lead to placeFocus, which does nothing until the page is shown and has a model. After a
 * favourite change, refocus either moves the key at once or keeps the move until
 * setMayTakeFocus(true). The grid functions only compute answers from the model's two channel
 * lists.
 */
#include "screens/livetv/views/tv/TvLiveTVScreenFocus.h"

#include "core/HoldSource.h"
#include "core/async/SystemClock.h"
#include "screens/livetv/LiveTVFocus.h"

#include <algorithm>

namespace zavelo
{

namespace
{

QStringList channelIDs(const QList<Channel> &channels)
{
    QStringList ids;
    for (const Channel &channel : channels)
        ids.append(channel.id);
    return ids;
}

} // namespace

TvLiveTVScreenFocus::TvLiveTVScreenFocus(QObject *parent)
    : QObject(parent)
    , m_clock(&systemClock())
{
}

TvLiveTVScreenFocus::~TvLiveTVScreenFocus()
{
    // Only the preview is cancelled here; a favourite change still under way finds its QPointer
    // empty later and ends without touching the page.
    if (m_preview)
        m_preview->cancel();
}

void TvLiveTVScreenFocus::setClock(Clock &clock)
{
    m_clock = &clock;
}

LiveTVModel *TvLiveTVScreenFocus::model() const
{
    return m_model;
}

void TvLiveTVScreenFocus::setModel(LiveTVModel *model)
{
    if (!holdSource(m_model, model, m_modelConnections))
        return;
    // Taken from the new model at once, so that channelsChanged reacts to a real switch between
    // empty and filled, not to the previous model's state.
    m_hadChannels = model && !model->channels().isEmpty();
    if (model) {
        m_modelConnections = {
            connect(model, &LiveTVModel::loadedChanged, this, &TvLiveTVScreenFocus::placeFocus),
            connect(model, &LiveTVModel::channelsChanged, this, &TvLiveTVScreenFocus::channelsChanged),
            connect(model, &LiveTVModel::returnTokenChanged, this, &TvLiveTVScreenFocus::returnAsked),
        };
    }
    Q_EMIT modelChanged();
}

QString TvLiveTVScreenFocus::focused() const
{
    return m_focused;
}

void TvLiveTVScreenFocus::setFocused(const QString &key)
{
    if (m_focused == key)
        return;
    const QString old = std::exchange(m_focused, key);
    // Recorded only when focus leaves the elements altogether: going from a to b to empty leaves b
    // here, and the step from a to b records nothing.
    if (key.isEmpty())
        m_lastFocus = old;
    Q_EMIT focusedChanged();
    preview();
}

QVariant TvLiveTVScreenFocus::request() const
{
    return ui::contentFocusRequestValue(m_request);
}

void TvLiveTVScreenFocus::setRequest(const QVariant &request)
{
    const std::optional<ui::ContentFocusRequest> value = ui::contentFocusRequest(request);
    if (m_request == value)
        return;
    m_request = value;
    Q_EMIT requestChanged();
    placeFocus();
}

double TvLiveTVScreenFocus::previewDelay() const
{
    return m_previewDelay;
}

void TvLiveTVScreenFocus::setPreviewDelay(double seconds)
{
    if (m_previewDelay == seconds)
        return;
    m_previewDelay = seconds;
    Q_EMIT previewDelayChanged();
}

bool TvLiveTVScreenFocus::mayTakeFocus() const
{
    return m_mayTakeFocus;
}

// Losing focus empties the key, which also records m_lastFocus and cancels the preview. Regaining
// it uses up the move kept by refocus, which then applies only if no card holds the focus.
void TvLiveTVScreenFocus::setMayTakeFocus(bool mayTakeFocus)
{
    if (m_mayTakeFocus == mayTakeFocus)
        return;
    m_mayTakeFocus = mayTakeFocus;
    Q_EMIT mayTakeFocusChanged();
    // A card made again after focus was on the one it replaces takes the focus a turn later; focus that has left
    // the page meanwhile stays where it went.
    if (!mayTakeFocus)
        setFocused(QString());
    else if (const auto moved = std::exchange(m_refocusOnReturn, std::nullopt))
        refocus(*moved);
}

const std::optional<QString> &TvLiveTVScreenFocus::lastFocus() const
{
    return m_lastFocus;
}

void TvLiveTVScreenFocus::shown()
{
    m_shown = true;
    placeFocus();
}

void TvLiveTVScreenFocus::toggleFavorite(const QVariant &channel)
{
    if (!m_model || !channel.canConvert<Channel>())
        return;
    const Channel value = channel.value<Channel>();
    std::ignore = refocusAfter(this, m_model->toggleFavorite(value), value.id);
    // The card's menu closes within this turn and gives the focus back to the card it opened on. Cards are made by
    // their place in a row, so that card shows another channel by now: next turn, the moved card takes the focus
    // from whichever card holds it.
    QMetaObject::invokeMethod(
        this,
        [this, id = value.id] {
            // The page is the context object of this queued call, so Qt drops it if the page is
            // destroyed first.
            refocus(id, Refocus::fromAnyCard);
        },
        Qt::QueuedConnection);
}

QVariantList TvLiveTVScreenFocus::rows(bool favourites, int columns) const
{
    if (!m_model)
        return {};
    QVariantList found;
    for (const LiveTVFocus::ChannelRow &row :
         LiveTVFocus::rows(favourites ? m_model->favoriteChannels() : m_model->otherChannels(), columns)) {
        QVariantList channels;
        for (const Channel &channel : row.channels)
            channels.append(QVariant::fromValue(channel));
        found.append(QVariantMap{{QStringLiteral("id"), row.id},
                                 {QStringLiteral("channels"), channels},
                                 {QStringLiteral("fillers"), row.fillers}});
    }
    return found;
}

QString TvLiveTVScreenFocus::scrollTarget(const QString &channelID, int columns) const
{
    if (!m_model)
        return {};
    return LiveTVFocus::scrollTarget(channelID, m_model->favoriteChannels(), m_model->otherChannels(), columns)
        .value_or(QString());
}

QString TvLiveTVScreenFocus::step(const QString &channelID, int columnStep, int rowStep, int columns) const
{
    if (!m_model)
        return {};
    // Favourites come first, so a step down from their last row enters the other channels.
    QList<LiveTVFocus::ChannelRow> grid = LiveTVFocus::rows(m_model->favoriteChannels(), columns);
    grid.append(LiveTVFocus::rows(m_model->otherChannels(), columns));
    for (qsizetype row = 0; row < grid.size(); ++row) {
        const QList<Channel> &cards = grid[row].channels;
        const auto at = std::find_if(cards.cbegin(), cards.cend(), [&channelID](const Channel &channel) {
            return channel.id == channelID;
        });
        if (at == cards.cend())
            continue;
        const qsizetype toRow = row + rowStep;
        const qsizetype toColumn = (at - cards.cbegin()) + columnStep;
        if (toRow < 0 || toRow >= grid.size() || toColumn < 0)
            return {};
        const QList<Channel> &target = grid[toRow].channels;
        // A step along a row does not wrap: past its last card the answer is empty.
        if (rowStep == 0)
            return toColumn < target.size() ? target[toColumn].id : QString();
        // From the fourth card (column 3) up to a row of two, min(3, 1) picks the second card. The
        // clamp relies on rows holding at least one card.
        return target[std::min(toColumn, target.size() - 1)].id;
    }
    return {};
}

// A later call replaces a move still waiting, so only the latest card is focused on return. The
// way of moving is not kept with it.
void TvLiveTVScreenFocus::refocus(const QString &id, Refocus how)
{
    // The card's own menu holds the focus outside the page until it has closed; the moved card is focused when
    // focus comes back, unless it comes back to another card.
    if (!m_mayTakeFocus)
        m_refocusOnReturn = id;
    else if (m_focused.isEmpty() || how == Refocus::fromAnyCard)
        setFocused(id);
}

Task<> TvLiveTVScreenFocus::refocusAfter(QPointer<TvLiveTVScreenFocus> focus, Task<> change, QString id)
{
    co_await change;
    // The page may have been destroyed while the change was awaited.
    if (focus)
        focus->refocus(id);
}

// An unfinished placement keeps m_request, so the next load, channel or shown event tries again; a
// finished one clears it, so the request is carried out once.
void TvLiveTVScreenFocus::placeFocus()
{
    if (!m_shown || !m_model)
        return;
    const LiveTVFocus::Placement placement = LiveTVFocus::placeFocus(m_request,
                                                                     m_model->loaded(),
                                                                     channelIDs(m_model->channels()),
                                                                     m_model->unreachable(),
                                                                     m_lastFocus);
    if (placement.focus)
        setFocused(*placement.focus);
    if (!placement.finished)
        return;
    m_request.reset();
    // Told later: the request may have come through a binding that is still being written.
    QMetaObject::invokeMethod(this, &TvLiveTVScreenFocus::requestChanged, Qt::QueuedConnection);
}

void TvLiveTVScreenFocus::channelsChanged()
{
    const bool hasChannels = !m_model->channels().isEmpty();
    // Places focus only when the list turns from empty to filled or back; a plain update of the
    // channels must not move the focus.
    if (std::exchange(m_hadChannels, hasChannels) != hasChannels)
        placeFocus();
}

void TvLiveTVScreenFocus::returnAsked()
{
    if (const auto &target = m_model->returnTarget())
        setFocused(*target);
}

void TvLiveTVScreenFocus::preview()
{
    // Cancelling first means that a card focus merely passes over never reaches the model.
    if (auto running = std::exchange(m_preview, std::nullopt))
        running->cancel();
    if (!m_model || m_focused.isEmpty())
        return;
    // A key that is no channel's id, such as a notice, starts no preview, and the model keeps the
    // id it had.
    const QList<Channel> &channels = m_model->channels();
    if (std::none_of(channels.cbegin(), channels.cend(), [this](const Channel &channel) {
            return channel.id == m_focused;
        }))
        return;
    m_preview = previewLater(this, m_model, m_focused, Duration::fromSeconds(m_previewDelay), *m_clock);
}

Task<> TvLiveTVScreenFocus::previewLater(QPointer<TvLiveTVScreenFocus> focus,
                                       QPointer<LiveTVModel> model,
                                       QString id,
                                       Duration delay,
                                       Clock &clock)
{
    // False when the wait was cancelled by a later focus change. Page and model are checked too,
    // since either may go during the delay.
    const bool rested = co_await clock.sleep(delay);
    if (rested && focus && model)
        model->setFocusedID(id);
}

} // namespace zavelo
