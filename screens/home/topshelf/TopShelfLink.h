#pragma once

#include "screens/home/topshelf/TopShelfSnapshot.h"

#include <QUrl>

namespace zavelo
{

/// 1 to 64 ASCII letters, digits or hyphens: what a link may carry as an item, series or account.
bool isTopShelfIdentifier(QStringView text);

/// The payload of a link the Top Shelf reader opens the application with: "zavelo://top-shelf/<action>?item=…".
struct TopShelfLink {
    enum class Action { open, play };

    static QString scheme();
    static QString host();

    Action action = Action::open;
    QString itemID;
    TopShelfEntry::Kind kind = TopShelfEntry::Kind::movie;
    /// Episodes only.
    std::optional<QString> seriesID;
    /// Episodes only.
    std::optional<qint64> seasonNumber;
    QString account;

    /// The link for one entry; a movie or a video carries no series or season even when the entry has them.
    static TopShelfLink forEntry(Action action, const TopShelfEntry &entry, const QString &account);

    /// The link's address; the file URL of "/" (which parse() refuses) when no address can be formed.
    QUrl url() const;

    /// The link in `text`, or none when any rule is broken. It takes the text, not a QUrl, because QUrl lower-cases
    /// the scheme and host, and both must match exactly.
    static std::optional<TopShelfLink> parse(const QString &text);

    friend bool operator==(const TopShelfLink &, const TopShelfLink &) = default;
};

QString actionText(TopShelfLink::Action action);

} // namespace zavelo
