#pragma once

#include "core/LiveTV.h"
#include "ui/components/NavigationSidebarRules.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The television Live TV page's grid and focus: the channel cards in rows of the theme's column count, the part of
// the list that scrolls to the top as focus moves, and where a request from the root puts focus. A card's focus
// key is its channel's id; the unreachable panel's button is "notice".

namespace zavelo::LiveTVFocus
{

inline const QString noticeKey = QStringLiteral("notice");
inline const QString favouritesSection = QStringLiteral("section-favourites");
inline const QString allSection = QStringLiteral("section-all");
inline const QString rowPrefix = QStringLiteral("row-");

/// One grid row of a section: up to the column count of channels, named by its first channel.
struct ChannelRow {
    QString id;
    QList<Channel> channels;
    /// Clear cells after the channels, so that a short last row keeps the columns of the full rows.
    int fillers = 0;

    friend bool operator==(const ChannelRow &, const ChannelRow &) = default;
};

/// The channels cut from the start into rows of `columns` (at least 1).
QList<ChannelRow> rows(const QList<Channel> &channels, int columns);

/// What scrolls to the top of the list when the card of `channelID` takes focus: its section when the card is in
/// the section's first row, so that the section's title comes with it, else the card's row ("row-" and the row's
/// id); none for a key no card has.
std::optional<QString>
scrollTarget(const QString &channelID, const QList<Channel> &favourites, const QList<Channel> &others, int columns);

struct Placement {
    /// Focus moves to `focus`.
    std::optional<QString> focus;
    /// The request is done with and goes back to none.
    bool finished = false;

    friend bool operator==(const Placement &, const Placement &) = default;
};

/// Where a request from the root puts focus. A request waits until the first load has ended, and a request for the
/// first card also while the server lists no channels and is reachable; a resume goes only to a card still listed.
Placement placeFocus(const std::optional<ui::ContentFocusRequest> &request,
                     bool loaded,
                     const QStringList &channelIDs,
                     bool unreachable,
                     const std::optional<QString> &lastFocus);

} // namespace zavelo::LiveTVFocus
