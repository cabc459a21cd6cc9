#pragma once

#include "core/Item.h"

#include <QObject>

namespace zavelo
{

/// Why a title the user asked to download cannot be: the content of the alert that says so.
struct UnsupportedDownload {
    Q_GADGET
    Q_PROPERTY(Reason reason MEMBER reason)
    Q_PROPERTY(QString itemName READ itemName)

public:
    /// `streamOnly`: its first version plays only through the server's remux. `cannotPlay`: it does not play on
    /// this device, has no version, or is not a movie, video or episode.
    enum class Reason { streamOnly, cannotPlay };
    Q_ENUM(Reason)

    Item item;
    Reason reason = Reason::cannotPlay;

    QString itemName() const
    {
        return item.name;
    }

    friend bool operator==(const UnsupportedDownload &, const UnsupportedDownload &) = default;
};

} // namespace zavelo
