#pragma once

#include "core/Item.h"
#include "core/LiveTV.h"

#include <QHash>
#include <QList>
#include <QString>
#include <variant>

namespace zavelo
{

/// One shelf of Home. Ids: "resume", "nextUp", or "latest-", "recommended-" or "because-" followed by a library
/// id.
struct HomeShelf {
    enum class Style { landscape, poster };

    QString id;
    QString title;
    Style style = Style::poster;
    QList<Item> items;
    /// A caption per item id.
    QHash<QString, QString> notes;
    /// The episode behind a series card, per series id.
    QHash<QString, Item> parts;

    friend bool operator==(const HomeShelf &, const HomeShelf &) = default;
};

/// What one library adds to its "latest-" shelf; for a shows library its items are series with their newest
/// episode as part and note.
struct HomeFresh {
    QList<Item> items;
    QHash<QString, QString> notes;
    QHash<QString, Item> parts;

    friend bool operator==(const HomeFresh &, const HomeFresh &) = default;
};

/// The id the band of live channels takes among the shelf ids.
inline const QString whatsOnPageID = QStringLiteral("whatsOn");

/// A page of Home: a shelf, or the band of channels on now.
struct HomePage {
    std::variant<HomeShelf, QList<Channel>> content;

    const HomeShelf *shelf() const
    {
        return std::get_if<HomeShelf>(&content);
    }
    const QList<Channel> *channels() const
    {
        return std::get_if<QList<Channel>>(&content);
    }
    QString id() const
    {
        return shelf() ? shelf()->id : whatsOnPageID;
    }

    friend bool operator==(const HomePage &, const HomePage &) = default;
};

} // namespace zavelo
