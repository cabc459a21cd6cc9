#pragma once

#include "core/Artwork.h"

#include <QString>
#include <functional>
#include <optional>

namespace zavelo
{

/// What a transfer identifier (a transfer's description) designates: a media file or a picture of a download.
struct TransferTarget {
    enum class Kind { media, picture };

    Kind kind = Kind::media;
    QString itemID;
    /// The media file's name; empty for a picture.
    QString fileName;
    /// The picture's owner and kind; meaningless for media.
    QString ownerID;
    ArtworkKind artworkKind = ArtworkKind::primary;

    friend bool operator==(const TransferTarget &, const TransferTarget &) = default;
};

/// "<item>|media|<file name>".
QString mediaTransferID(const QString &itemID, const QString &fileName);
/// "<item>|art|<owner>|<kind>".
QString transferID(const QString &itemID, const QString &ownerID, ArtworkKind kind);
std::optional<TransferTarget> parseTransferID(const QString &text);

/// Where a finished transfer goes: root/<item>/<file name>, or root/<item>/<owner>-<kind>.img. Absent for an
/// identifier that does not parse or whose parts are not safe path components.
std::optional<QString> downloadDestination(const QString &transferID, const QString &root);
std::function<std::optional<QString>(const QString &)> makeDestination(const QString &root);

} // namespace zavelo
