#pragma once

#include "core/Item.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace zavelo
{

/// The television show page's push between season pages: the page on screen (or arriving), the one being pushed
/// out, the edge the new one comes in from, and the counters that tell an old push's completion from the current
/// one's.
struct SeasonPush {
    enum class Edge { leading, trailing };

    struct Page {
        /// The page's identity through a transition.
        int id = 0;
        std::optional<QString> seasonID;
        QList<Item> episodes;

        friend bool operator==(const Page &, const Page &) = default;
    };

    Page shown;
    /// Absent when no push runs.
    std::optional<Page> outgoing;
    Edge arrival = Edge::trailing;
    /// Raised by every push and every drop of an outgoing page; a push's new page takes it as its id.
    int token = 0;
    /// The detail model's season-pick counter as of the last update.
    qint64 handledPick = 0;

    /// Takes the model's shown season and rows. Only a pick the user made since the last update, between two
    /// seasons both found in `order` (display order), pushes a new page and answers true; anything else (new
    /// rows for the shown season, a change the model made by itself) replaces the shown page in place and drops a
    /// running push.
    bool
    update(const std::optional<QString> &seasonID, const QList<Item> &episodes, const QStringList &order, qint64 pick);

    friend bool operator==(const SeasonPush &, const SeasonPush &) = default;
};

} // namespace zavelo
