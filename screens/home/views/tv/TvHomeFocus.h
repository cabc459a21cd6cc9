#pragma once

#include "screens/home/HomePages.h"
#include "ui/components/NavigationSidebarRules.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Where focus goes on the television Home page. Each card has a focus key ("<shelf id>/<item id>",
// "whatsOn/<channel id>", "library-<n>", "notice"); the bands are pages of keys. A request from the root (first item,
// or the last focused one) lands in one or two updates: when its target is on another band, the band moves first
// and focus follows once it is current.

namespace zavelo::TvHomeFocus
{

/// One band with the focus keys of its cards, in card order.
struct Page {
    QString id;
    QStringList keys;

    friend bool operator==(const Page &, const Page &) = default;
};

/// The key a request lands on: the first page's first key, or when restoring, `current` while a page still holds
/// it, else the first key of the page named `lastPage`.
std::optional<QString> target(bool restore,
                              const QList<Page> &pages,
                              const std::optional<QString> &current,
                              const std::optional<QString> &lastPage);

/// How a phase takes a request: 0 waits (or drops a resume), 1 goes to the bands, 2 to the retry button, 3 to the
/// first library button.
int mode(HomePages::Phase phase, bool hasShelves, bool shelvesSettled);

/// What the page shows and where focus is, as a request is applied.
struct Inputs {
    HomePages::Phase phase = HomePages::Phase::loading;
    bool hasShelves = false;
    bool shelvesSettled = false;
    QList<Page> pages;
    std::optional<QString> focused;
    bool sidebarHasFocus = false;
};

/// The page's own focus memory.
struct State {
    /// The current band's page id.
    std::optional<QString> bandShelf;
    /// The key and band at the moment focus last left the content.
    std::optional<QString> lastFocus;
    std::optional<QString> lastBand;
    /// A target waiting for its band to become current.
    std::optional<QString> stagedKey;
    /// Per page, how often its row was sent back to its start.
    QHash<QString, int> reveal;

    friend bool operator==(const State &, const State &) = default;
};

struct Outcome {
    /// The key to focus, when focus moves.
    std::optional<QString> focus;
    /// The request is done with and goes back to none.
    bool finished = false;

    friend bool operator==(const Outcome &, const Outcome &) = default;
};

/// Applies `request` (none does nothing); `arriving` is the key a staged move comes back with.
Outcome apply(State &state,
              const std::optional<ui::ContentFocusRequest> &request,
              const Inputs &inputs,
              const std::optional<QString> &arriving = std::nullopt);

/// The band follows the card that took focus; a key no page holds leaves it.
void follow(State &state, const QList<Page> &pages, const QString &key);
/// Focus left the content from `key`: remembered for a later resume.
void leave(State &state, const QString &key);
/// The page list changed: the band stays while its page is there, else goes to the first page.
void keepBand(State &state, const QList<Page> &pages);

} // namespace zavelo::TvHomeFocus
