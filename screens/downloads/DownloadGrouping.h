#pragma once

#include "core/DownloadRecord.h"
#include "core/Item.h"
#include "screens/downloads/GroupProgress.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <variant>

namespace zavelo
{

/// Downloaded titles grouped into library sections, shows and seasons. Pure functions of the records.
namespace DownloadGrouping
{

/// The series an episode record belongs to: its series identifier, or, for an episode the server gave none, its
/// own identifier, so that such an episode is a show of its own that can be opened, removed and pictured.
QString seriesKey(const Item &episode);

struct Show {
    QString seriesID;
    QString name;
    qint64 episodeCount = 0;
    /// Every episode record, whatever its state.
    qint64 byteSize = 0;
    Item item;
    /// While an episode is on its way.
    std::optional<GroupProgress> progress;

    friend bool operator==(const Show &, const Show &) = default;
};

struct Season {
    std::optional<qint64> number;
    std::optional<QString> seasonID;
    QString seriesID;
    /// In episode order.
    QList<DownloadRecord> episodes;

    /// The number in decimal, or "none".
    QString id() const;
    qint64 byteSize() const;
    Item item() const;

    friend bool operator==(const Season &, const Season &) = default;
};

/// A row of a library section: a movie-like download, or a show.
struct Entry {
    std::variant<DownloadRecord, Show> value;

    /// The record's item identifier, or "show-" and the series identifier.
    QString id() const;
    bool isShow() const;
    /// The name the section sorts by.
    QString displayName() const;

    friend bool operator==(const Entry &, const Entry &) = default;
};

struct Section {
    QString id;
    QString name;
    QList<Entry> entries;

    friend bool operator==(const Section &, const Section &) = default;
};

/// One section per library, in the libraries' order; within each, the entries by name in the localised
/// standard order.
QList<Section> sections(const QList<DownloadRecord> &records);
/// None when the series has no episode record.
std::optional<Show> show(const QString &seriesID, const QList<DownloadRecord> &records);
/// Numbered seasons ascending, then the specials, then the episodes without a season number.
QList<Season> seasons(const QString &seriesID, const QList<DownloadRecord> &records);
/// An absent number matches only the season of episodes without one.
std::optional<Season>
season(std::optional<qint64> number, const QString &seriesID, const QList<DownloadRecord> &records);

/// The downloaded episode of the same series that follows `episode`, for the next-episode offer while the
/// server cannot be reached.
std::optional<DownloadRecord> nextDownloadedEpisode(const Item &episode, const QList<DownloadRecord> &records);

/// The item of the first record in episode order that passes `test`, else of the first in episode order.
std::optional<Item> representativeItem(const QList<DownloadRecord> &records,
                                       const std::function<bool(const DownloadRecord &)> &test);

/// `records` sorted stably in episode order.
QList<DownloadRecord> inEpisodeOrder(QList<DownloadRecord> records);

} // namespace DownloadGrouping

} // namespace zavelo
