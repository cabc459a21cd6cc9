#pragma once

#include "core/Artwork.h"
#include "core/Item.h"
#include "core/ZaveloError.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>
#include <optional>

namespace zavelo
{

/// One batch of episode downloads being started; a batch clears only the marks that still carry its token.
struct SeasonStart {
    QUuid token;
    std::optional<QString> seriesID;
    std::optional<qint64> season;
};

/// A start that failed: the error to report, and the episodes worth asking for again (none when every failure was
/// a copy the player cannot take).
struct SeasonStartFailure {
    ZaveloError error;
    QList<Item> items;

    friend bool operator==(const SeasonStartFailure &, const SeasonStartFailure &) = default;
};

/// The remove-all flow as the model keeps it.
struct Removal {
    enum class Kind { none, confirming, removing };

    Kind kind = Kind::none;
    /// Meaningful only while confirming.
    qint64 count = 0;
    qint64 notDownloadedCount = 0;
    qint64 byteSize = 0;

    static Removal confirming(qint64 count, qint64 notDownloadedCount, qint64 byteSize)
    {
        return {Kind::confirming, count, notDownloadedCount, byteSize};
    }
    static Removal removing()
    {
        return {Kind::removing};
    }

    friend bool operator==(const Removal &, const Removal &) = default;
};

/// What the remove-all row shows.
struct RemoveAllState {
    Q_GADGET
    Q_PROPERTY(Kind kind MEMBER kind)
    Q_PROPERTY(qint64 count MEMBER count)
    Q_PROPERTY(qint64 notDownloadedCount MEMBER notDownloadedCount)
    Q_PROPERTY(qint64 byteSize MEMBER byteSize)

public:
    enum class Kind { idle, confirming, removing, nothingToRemove };
    Q_ENUM(Kind)

    Kind kind = Kind::nothingToRemove;
    /// `idle` and `confirming`.
    qint64 count = 0;
    /// `confirming` only.
    qint64 notDownloadedCount = 0;
    qint64 byteSize = 0;

    friend bool operator==(const RemoveAllState &, const RemoveAllState &) = default;
};

/// Where the application goes when the server cannot be reached at launch.
enum class OfflineLaunch { downloads, message };

/// What the picture caches were computed from, per record.
struct StillSignature {
    bool finished = false;
    QList<ArtworkKind> artwork;

    friend bool operator==(const StillSignature &, const StillSignature &) = default;
};

/// The title whose picture stands for a show or season, and the kinds to try for it.
struct DownloadStill {
    Item item;
    QList<ArtworkKind> kinds;

    friend bool operator==(const DownloadStill &, const DownloadStill &) = default;
};

} // namespace zavelo
