#pragma once

#include "core/Item.h"
#include "screens/detail/DetailSelection.h"

#include <QList>
#include <QString>
#include <optional>

// Where focus goes on the television title page, and when its column scrolls. Controls carry focus keys:
// "primary", "retry", and "season-", "episode-" or "person-" followed by an id; "summary", "seasons" and an
// episode's id are the places the column scrolls to. A show's page keeps its seasons, episodes and cast from
// taking focus until the model has settled what the primary button plays (or a request names what to focus), so
// that the first focus does not land on a season and jump back to the button.

namespace zavelo::TvDetailFocusRules
{

inline const QString primaryKey = QStringLiteral("primary");
inline const QString retryKey = QStringLiteral("retry");
inline const QString seasonPrefix = QStringLiteral("season-");
inline const QString episodePrefix = QStringLiteral("episode-");
inline const QString personPrefix = QStringLiteral("person-");
inline const QString summaryAnchor = QStringLiteral("summary");
inline const QString seasonsAnchor = QStringLiteral("seasons");

/// The episode that focus should land on. Not carried: a request waits for its row; carried: focus was moved to
/// it from the same place on the previous season's page and should stay there.
struct WantedEpisode {
    QString id;
    bool isCarried = false;

    friend bool operator==(const WantedEpisode &, const WantedEpisode &) = default;
};

/// The season focus goes to: the selected one while it is among the seasons, else the first in display order.
std::optional<QString> seasonTarget(const QList<Item> &seasons, const std::optional<QString> &selected);

/// The wanted episode once focus moved to `focused`: a request is done when its row takes focus, a carried
/// episode when focus goes anywhere else.
std::optional<WantedEpisode> updatedWanted(const std::optional<WantedEpisode> &wanted,
                                           const std::optional<QString> &focused);

/// The key of the episode at `index` of a season's list: past the end the last one; in a season without
/// episodes its poster.
std::optional<QString>
episodeFocusID(qsizetype index, const QList<Item> &episodes, const std::optional<QString> &seasonID);

/// What the rules read of the title's model.
struct Title {
    bool hasItem = false;
    bool isShow = false;
    /// The primary action plays something (not unplayable, not unknown yet).
    bool primaryPlays = false;
    bool playSettled = false;
    bool reloadFailed = false;
    bool hasFocusRequest = false;
    QList<Item> seasons;
    std::optional<QString> selectedSeasonID;
    std::optional<QString> shownSeasonID;
};

/// A scroll of the page's column to an anchor: to the top, or an episode's row centred.
struct Scroll {
    QString anchor;
    bool centred = false;
    /// Eased over the theme's focus duration; never under Reduce Motion.
    bool animated = false;

    friend bool operator==(const Scroll &, const Scroll &) = default;
};

/// What a change asks of the page.
struct Reaction {
    /// The key focus moves to.
    std::optional<QString> focus;
    std::optional<Scroll> scroll;

    friend bool operator==(const Reaction &, const Reaction &) = default;
};

/// The focus memory of one title page and its answers to the changes it follows.
class Page
{
public:
    explicit Page(bool reduceMotion = false);

    void setReduceMotion(bool reduceMotion);

    const std::optional<QString> &focused() const;
    const std::optional<WantedEpisode> &wantedEpisode() const;
    void setWantedEpisode(const std::optional<WantedEpisode> &wanted);
    bool seasonScrollWaits() const;
    bool homeRequestServed() const;
    bool settleSeen() const;

    /// The page's first focus: a settled show whose primary does not play starts on a season.
    QString defaultFocusID(const Title &title) const;
    /// Whether seasons, episodes and cast may take focus yet.
    bool sectionsTakeFocus(const Title &title) const;
    /// The backdrop dims while focus is down in a show's sections.
    bool dimmed(const Title &title) const;

    /// The model asks to focus a season or an episode (also when the page appears). The page clears the
    /// model's request when it was served.
    Reaction requestArrived(const Title &title, const std::optional<DetailFocusRequest> &request);
    /// Focus moved to `focused` (none: to a control without a key, or out of the page).
    Reaction focusMoved(const Title &title, const std::optional<QString> &focused);
    Reaction shownSeasonChanged(const Title &title);
    /// Also when the page appears.
    Reaction playSettledChanged(const Title &title);
    void selectedSeasonChanged();

private:
    Reaction settled(const Title &title);
    Reaction moveFocus(const Title &title, const QString &key);
    Scroll animatedScroll(const QString &anchor) const;

    bool m_reduceMotion = false;
    std::optional<QString> m_focused;
    std::optional<WantedEpisode> m_wantedEpisode;
    bool m_seasonScrollWaits = false;
    bool m_homeRequestServed = false;
    bool m_settleSeen = false;
};

} // namespace zavelo::TvDetailFocusRules
