#pragma once

#include "core/Artwork.h"

#include <QList>
#include <QString>
#include <optional>
#include <utility>

class QDebug;

namespace zavelo
{

/// The signed-in account. Its printed forms never show the access token.
struct Session {
    QString accessToken;
    QString userName;
    QString serverName;
    std::optional<ArtworkRef> avatar;
    std::optional<QString> userID;

    /// "Session(userName: …, serverName: …, accessToken: <redacted>)".
    QString toString() const;
    /// What dumps of the value show, as (label, text) pairs: the token is replaced by "<redacted>".
    QList<std::pair<QString, QString>> mirror() const;

    friend bool operator==(const Session &, const Session &) = default;
};

QDebug operator<<(QDebug debug, const Session &session);

} // namespace zavelo
