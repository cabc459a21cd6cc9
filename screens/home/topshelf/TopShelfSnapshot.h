#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace zavelo
{

/// One row of the Top Shelf. Its stored form is read by the Top Shelf reader, another process: the keys and raw
/// values below are the contract with it.
struct TopShelfEntry {
    enum class Kind { movie, episode, video };

    QString itemID;
    Kind kind = Kind::movie;
    /// Episodes only.
    std::optional<QString> seriesID;
    /// Episodes only.
    std::optional<qint64> seasonNumber;
    QString title;
    /// A file name in the store's picture folder.
    std::optional<QString> picture;
    /// The watched fraction, above 0 and below 1.
    std::optional<double> progress;

    friend bool operator==(const TopShelfEntry &, const TopShelfEntry &) = default;
};

QString kindText(TopShelfEntry::Kind kind);
std::optional<TopShelfEntry::Kind> kindFromText(const QString &text);

/// One titled row as the reader shows it.
struct TopShelfSection {
    QString title;
    QList<TopShelfEntry> entries;

    friend bool operator==(const TopShelfSection &, const TopShelfSection &) = default;
};

/// The whole published state.
struct TopShelfSnapshot {
    static constexpr qint64 currentVersion = 2;

    qint64 version = currentVersion;
    /// The account the rows belong to; every link carries it too.
    QString account;
    /// Continue watching, in display order.
    QList<TopShelfEntry> entries;
    /// Recently added, in display order.
    QList<TopShelfEntry> recentEntries;
    std::optional<QString> serverName;

    /// `entries`, then `recentEntries`.
    QList<TopShelfEntry> allEntries() const;
    /// "Continue watching" while `entries` has rows, then the recently added row while it has rows.
    QList<TopShelfSection> sections() const;

    friend bool operator==(const TopShelfSnapshot &, const TopShelfSnapshot &) = default;
};

/// Compact JSON with sorted keys, absent values left out, so that one snapshot always gives the same bytes. None
/// when a progress is not a finite number: JSON has no form for it.
std::optional<QByteArray> encodeTopShelfSnapshot(const TopShelfSnapshot &snapshot);

/// Any version; none when a required key is missing, a value has the wrong type or a kind is unknown.
std::optional<TopShelfSnapshot> decodeTopShelfSnapshot(const QByteArray &bytes);

} // namespace zavelo
