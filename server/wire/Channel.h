#pragma once

#include "server/wire/Item.h"
#include "server/wire/WireDocument.h"

#include <QList>
#include <QString>
#include <optional>

namespace zavelo::Wire
{

/// One guide entry, and the shape of a channel's current programme.
struct Programme {
    QString id;
    QString name;
    std::optional<QString> episodeTitle;
    std::optional<QString> overview;
    std::optional<QString> channelId;
    /// As the server writes dates.
    std::optional<QString> startDate;
    std::optional<QString> endDate;
    std::optional<ImageTags> imageTags;
    std::optional<QList<QString>> backdropImageTags;

    friend bool operator==(const Programme &, const Programme &) = default;
};

/// One live TV channel.
struct Channel {
    QString id;
    QString name;
    std::optional<QString> number;
    std::optional<QString> channelNumber;
    std::optional<ImageTags> imageTags;
    std::optional<UserData> userData;
    std::optional<Programme> currentProgram;

    friend bool operator==(const Channel &, const Channel &) = default;
};

void readWire(const WireValue &value, Programme &programme);
void readWire(const WireValue &value, Channel &channel);

} // namespace zavelo::Wire
