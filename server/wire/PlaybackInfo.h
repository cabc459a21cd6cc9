#pragma once

#include "server/wire/WireDocument.h"

#include <QList>
#include <QString>
#include <optional>
#include <string_view>

namespace zavelo::Wire
{

/// The answer of the playback-information negotiation. Read leniently: one bad member or one bad source never costs
/// the play session the server may already have opened, which we must still be able to release.
struct PlaybackInfo {
    struct Keys {
        static constexpr std::string_view mediaSources = "mediaSources";
        static constexpr std::string_view playSessionId = "playSessionId";
        static constexpr std::string_view errorCode = "errorCode";
    };

    struct Source {
        QString id;
        std::optional<QString> liveStreamId;
        /// Relative to the server.
        std::optional<QString> transcodingUrl;

        friend bool operator==(const Source &, const Source &) = default;
    };

    /// One element of the source list: absent when the element is not a readable source.
    struct Lossy {
        std::optional<Source> value;
    };

    /// The sources that could be read, in the server's order.
    std::optional<QList<Source>> mediaSources;
    std::optional<QString> playSessionId;
    /// The server's refusal; "unreadable" when the member holds something other than text.
    std::optional<QString> errorCode;

    friend bool operator==(const PlaybackInfo &, const PlaybackInfo &) = default;
};

void readWire(const WireValue &value, PlaybackInfo::Source &source);
void readWire(const WireValue &value, PlaybackInfo::Lossy &element);
void readWire(const WireValue &value, PlaybackInfo &info);

} // namespace zavelo::Wire
