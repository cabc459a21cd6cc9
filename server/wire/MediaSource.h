#pragma once

#include "server/wire/WireDocument.h"

#include <QList>
#include <QString>
#include <optional>

namespace zavelo::Wire
{

/// One stream of a media source.
struct MediaStream {
    /// "Video", "Audio", "Subtitle" or another stream type.
    QString type;
    std::optional<QString> codec;
    std::optional<QString> language;
    /// "SDR", "HDR10", names beginning with "DOVI", and others.
    std::optional<QString> videoRangeType;
    std::optional<qint64> height;
    std::optional<qint64> width;
    std::optional<qint64> channels;
    std::optional<bool> isDefault;
    /// The server's own index of the stream.
    std::optional<qint64> index;
    std::optional<bool> isForced;
    std::optional<bool> isExternal;
    std::optional<bool> isTextSubtitleStream;
    std::optional<QString> title;

    friend bool operator==(const MediaStream &, const MediaStream &) = default;
};

/// One version of an item.
struct MediaSource {
    QString id;
    std::optional<QString> container;
    std::optional<QList<MediaStream>> mediaStreams;
    /// The file's length in bytes.
    std::optional<qint64> size;

    friend bool operator==(const MediaSource &, const MediaSource &) = default;
};

void readWire(const WireValue &value, MediaStream &stream);
void readWire(const WireValue &value, MediaSource &source);

} // namespace zavelo::Wire
