#pragma once

#include "core/Artwork.h"
#include "core/Instant.h"
#include "core/JsonFwd.h"

#include <QList>
#include <QString>
#include <QUrl>
#include <optional>
#include <utility>

class QDebug;

namespace zavelo
{

/// One entry of a channel's programme guide.
struct Programme {
    QString id;
    QString title;
    /// Absent rather than empty when there is none.
    std::optional<QString> episodeTitle;
    /// Absent rather than empty when there is none.
    std::optional<QString> overview;
    Instant start;
    Instant end;
    std::optional<ArtworkRef> artwork;

    /// The share of the programme that has passed at the moment, from 0 to 1; absent when it has no positive length.
    std::optional<double> progress(Instant at) const;
    /// Whole minutes until the end, rounded up; 0 once the end is reached.
    qint64 minutesLeft(Instant at) const;

    friend bool operator==(const Programme &, const Programme &) = default;
};

/// A live channel, with the programme on air when it was read and the one after it.
struct Channel {
    QString id;
    QString name;
    /// As the server writes it: text, not a number.
    std::optional<QString> number;
    std::optional<ArtworkRef> logo;
    bool isFavorite = false;
    std::optional<Programme> now;
    std::optional<Programme> next;

    friend bool operator==(const Channel &, const Channel &) = default;
};

/// A stream the server opened for one channel. Its printed forms never show the URL, which carries an access key.
struct LiveStream {
    QString channelID;
    QUrl url;
    /// Empty when the server gave none.
    QString playSessionID;
    /// Needed to close the stream.
    std::optional<QString> liveStreamID;
    QString mediaSourceID;

    /// "LiveStream(channelID: …, url: <redacted>)".
    QString toString() const;
    /// What dumps of the value show, as (label, text) pairs: the URL is replaced by "<redacted>".
    QList<std::pair<QString, QString>> mirror() const;

    friend bool operator==(const LiveStream &, const LiveStream &) = default;
};

QDebug operator<<(QDebug debug, const LiveStream &stream);

/// The viewer's choice of channel order; the raw value is what the channel-sort store keeps.
enum class ChannelSort { guideFirst, number, name };

template<>
struct EnumTexts<ChannelSort> {
    static constexpr bool keyedCase = false;
    static constexpr std::array<std::pair<ChannelSort, std::string_view>, 3> table{{
        {ChannelSort::guideFirst, "guideFirst"},
        {ChannelSort::number, "number"},
        {ChannelSort::name, "name"},
    }};
};

/// Every channel order, in the order the sort menus list them.
inline constexpr std::array<ChannelSort, 3> allChannelSorts{ChannelSort::guideFirst,
                                                            ChannelSort::number,
                                                            ChannelSort::name};

namespace Guide
{

struct NowAndNext {
    std::optional<Programme> now;
    std::optional<Programme> next;

    friend bool operator==(const NowAndNext &, const NowAndNext &) = default;
};

/// The programme on air at the moment and the one after it, from a channel's guide entries in any order.
NowAndNext nowAndNext(const QList<Programme> &programmes, Instant moment);

} // namespace Guide

} // namespace zavelo
