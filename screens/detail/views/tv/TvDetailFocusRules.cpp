/*
 * Decides where focus goes and when the column scrolls, without touching a control or the model.
 * Each change reaches Page with a Title snapshot and mostly returns a Reaction, while Page
 * remembers the focused key, the wanted episode and a few flags. Moves the rules make and moves
 * the controls report both run through focusMoved(), the one place that stores the key.
 * m_homeRequestServed and m_settleSeen are never reset once set, so settling moves focus at most
 * once.
 */
#include "screens/detail/views/tv/TvDetailFocusRules.h"

#include "screens/detail/SeasonOrder.h"

namespace zavelo::TvDetailFocusRules
{

namespace
{

bool inSections(const std::optional<QString> &key)
{
    return key && (key->startsWith(seasonPrefix) || key->startsWith(episodePrefix) || key->startsWith(personPrefix));
}

bool onSeason(const std::optional<QString> &key)
{
    return key && key->startsWith(seasonPrefix);
}

} // namespace

std::optional<QString> seasonTarget(const QList<Item> &seasons, const std::optional<QString> &selected)
{
    if (selected) {
        for (const auto &season : seasons) {
            if (season.id == *selected)
                return selected;
        }
    }
    const auto ordered = seasonsInDisplayOrder(seasons);
    if (ordered.isEmpty())
        return std::nullopt;
    return ordered.first().id;
}

std::optional<WantedEpisode> updatedWanted(const std::optional<WantedEpisode> &wanted,
                                           const std::optional<QString> &focused)
{
    if (!wanted)
        return std::nullopt;
    // For a wanted episode e7, focus on "episode-e7" ends a request and keeps a carried episode;
    // focus on "primary" does the reverse. Losing focus altogether keeps either kind.
    const bool onIt = focused == episodePrefix + wanted->id;
    if (wanted->isCarried)
        return !focused || onIt ? wanted : std::nullopt;
    return onIt ? std::nullopt : wanted;
}

std::optional<QString>
episodeFocusID(qsizetype index, const QList<Item> &episodes, const std::optional<QString> &seasonID)
{
    if (episodes.isEmpty()) {
        if (!seasonID)
            return std::nullopt;
        return seasonPrefix + *seasonID;
    }
    // Index 7 in a season of five episodes becomes 4, the last one. A negative index ends there
    // too, which keeps at() in range.
    if (index < 0 || index >= episodes.size())
        index = episodes.size() - 1;
    return episodePrefix + episodes.at(index).id;
}

Page::Page(bool reduceMotion)
    : m_reduceMotion(reduceMotion)
{
}

void Page::setReduceMotion(bool reduceMotion)
{
    m_reduceMotion = reduceMotion;
}

const std::optional<QString> &Page::focused() const
{
    return m_focused;
}

const std::optional<WantedEpisode> &Page::wantedEpisode() const
{
    return m_wantedEpisode;
}

void Page::setWantedEpisode(const std::optional<WantedEpisode> &wanted)
{
    m_wantedEpisode = wanted;
}

bool Page::seasonScrollWaits() const
{
    return m_seasonScrollWaits;
}

bool Page::homeRequestServed() const
{
    return m_homeRequestServed;
}

bool Page::settleSeen() const
{
    return m_settleSeen;
}

QString Page::defaultFocusID(const Title &title) const
{
    // Until the model settles the answer is the primary button, even if it turns out not to play.
    // A show without seasons also stays on it.
    if (title.playSettled && title.isShow && !title.primaryPlays) {
        if (const auto target = seasonTarget(title.seasons, title.selectedSeasonID))
            return seasonPrefix + *target;
    }
    return primaryKey;
}

bool Page::sectionsTakeFocus(const Title &title) const
{
    if (!title.hasItem || !title.isShow)
        return true;
    // Both settle flags are needed: playSettled alone would open the sections before the page has
    // handled settling, and m_settleSeen alone would keep them open if the model became unsettled
    // again.
    return title.hasFocusRequest || m_homeRequestServed || (m_settleSeen && title.playSettled);
}

bool Page::dimmed(const Title &title) const
{
    return title.isShow && inSections(m_focused);
}

Reaction Page::requestArrived(const Title &title, const std::optional<DetailFocusRequest> &request)
{
    if (!request)
        return {};
    // Outlasts the model's request, which is cleared after serving: the sections stay open to
    // focus and settled() no longer moves it.
    m_homeRequestServed = true;
    if (request->kind() == DetailFocusRequest::Kind::episode) {
        m_wantedEpisode = WantedEpisode{request->id(), false};
        Reaction reaction = moveFocus(title, episodePrefix + request->id());
        // Replaces the scroll focusMoved() may have chosen: the episode's row is centred at once,
        // without easing.
        reaction.scroll = Scroll{request->id(), true, false};
        return reaction;
    }
    Reaction reaction = moveFocus(title, seasonPrefix + request->id());
    reaction.scroll = animatedScroll(seasonsAnchor);
    return reaction;
}

Reaction Page::focusMoved(const Title &title, const std::optional<QString> &focused)
{
    const auto old = m_focused;
    if (old == focused)
        return {};
    m_focused = focused;
    m_wantedEpisode = updatedWanted(m_wantedEpisode, focused);
    if (!focused) {
        m_seasonScrollWaits = false;
        return {};
    }
    Reaction reaction;
    // The column scrolls only when focus crosses between areas. A first focus has no old key and
    // leaves it where it is.
    if (old) {
        if (onSeason(focused) && !onSeason(old)) {
            if (title.primaryPlays) {
                // The scroll needs a season on show; until there is one it is remembered for
                // shownSeasonChanged().
                if (title.shownSeasonID)
                    reaction.scroll = animatedScroll(seasonsAnchor);
                else
                    m_seasonScrollWaits = true;
            }
        } else if (!inSections(focused) && inSections(old)) {
            reaction.scroll = animatedScroll(summaryAnchor);
        }
    }
    // Leaving the season posters drops a waiting scroll, so a season that arrives late does not
    // pull the column away from the new focus.
    if (!onSeason(focused))
        m_seasonScrollWaits = false;
    return reaction;
}

Reaction Page::shownSeasonChanged(const Title &title)
{
    if (!title.shownSeasonID || !m_seasonScrollWaits)
        return {};
    m_seasonScrollWaits = false;
    if (!onSeason(m_focused))
        return {};
    return {std::nullopt, animatedScroll(seasonsAnchor)};
}

Reaction Page::playSettledChanged(const Title &title)
{
    if (!title.playSettled || m_settleSeen)
        return {};
    // Set before focus is chosen and kept, so a model that settles again later does not move focus
    // a second time.
    m_settleSeen = true;
    return settled(title);
}

void Page::selectedSeasonChanged()
{
    m_wantedEpisode.reset();
}

Reaction Page::settled(const Title &title)
{
    if (!title.isShow || m_homeRequestServed || m_focused == retryKey)
        return {};
    // If nothing plays and season s2 is selected, the target is "season-s2"; without seasons it
    // stays the primary button. A failed reload takes precedence over both.
    QString target = primaryKey;
    if (title.reloadFailed) {
        target = retryKey;
    } else if (!title.primaryPlays) {
        if (const auto season = seasonTarget(title.seasons, title.selectedSeasonID))
            target = seasonPrefix + *season;
    }
    if (m_focused == target)
        return {};
    return moveFocus(title, target);
}

Reaction Page::moveFocus(const Title &title, const QString &key)
{
    Reaction reaction = focusMoved(title, key);
    reaction.focus = key;
    return reaction;
}

Scroll Page::animatedScroll(const QString &anchor) const
{
    return Scroll{anchor, false, !m_reduceMotion};
}

} // namespace zavelo::TvDetailFocusRules
