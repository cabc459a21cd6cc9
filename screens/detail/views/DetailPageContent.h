#pragma once

#include "core/DownloadState.h"
#include "core/Item.h"
#include "core/Person.h"
#include "screens/detail/SeasonPageContent.h"

#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QTimeZone>
#include <QVariant>
#include <functional>
#include <optional>

namespace zavelo
{

class DownloadsModel;

/// One card of the seasons shelf.
struct SeasonCardContent {
    Q_GADGET
    Q_PROPERTY(QString cardId MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QVariant caption READ captionValue)
    Q_PROPERTY(bool watched MEMBER watched)
    Q_PROPERTY(bool selected MEMBER selected)
    Q_PROPERTY(QVariant item READ itemValue)

public:
    QString id;
    QString title;
    std::optional<QString> caption;
    bool watched = false;
    bool selected = false;
    Item season;

    QVariant captionValue() const;
    QVariant itemValue() const;
    friend bool operator==(const SeasonCardContent &, const SeasonCardContent &) = default;
};

/// One card of the cast shelf; its picture comes from `item`, the person as the artwork store knows pictures.
struct CastCardContent {
    Q_GADGET
    Q_PROPERTY(QString cardId MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QVariant role READ roleValue)
    Q_PROPERTY(QVariant item READ itemValue)

public:
    QString id;
    QString name;
    std::optional<QString> role;
    Item picture;

    QVariant roleValue() const;
    QVariant itemValue() const;
    friend bool operator==(const CastCardContent &, const CastCardContent &) = default;
};

/// One episode row.
struct EpisodeRowContent {
    Q_GADGET
    Q_PROPERTY(QString rowId MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString metadata MEMBER metadata)
    Q_PROPERTY(QVariant summary READ summaryValue)
    Q_PROPERTY(QVariant progress READ progressValue)
    Q_PROPERTY(QVariant badge READ badgeValue)
    Q_PROPERTY(bool resuming MEMBER resuming)
    Q_PROPERTY(bool downloaded MEMBER downloaded)
    Q_PROPERTY(QVariant item READ itemValue)

public:
    QString id;
    QString title;
    QString metadata;
    std::optional<QString> summary;
    std::optional<double> progress;
    bool played = false;
    bool resuming = false;
    bool downloaded = false;
    Item episode;

    QVariant summaryValue() const;
    QVariant progressValue() const;
    QVariant badgeValue() const;
    QVariant itemValue() const;
    friend bool operator==(const EpisodeRowContent &, const EpisodeRowContent &) = default;
};

/// The seasons in display order (specials last), the one with `selectedID` marked.
QList<SeasonCardContent> seasonCards(const QList<Item> &seasons, const QString &selectedID);
QList<CastCardContent> castCards(const QList<Person> &people);
/// The state of an item's download record, none without a record.
using DownloadLookup = std::function<std::optional<DownloadState::Kind>(const QString &itemID)>;
/// What the downloads model holds for each item; nothing is downloaded without one.
DownloadLookup downloadLookup(const DownloadsModel *downloads);
/// `download` is the state of the episode's download record, none without one.
EpisodeRowContent episodeRow(const Item &episode,
                             const QLocale &locale,
                             const QTimeZone &zone,
                             std::optional<DownloadState::Kind> download);
/// The rows a season's episode list holds for its page, one per episode; nothing while the season loads. The list
/// then keeps what it held, unseen under the placeholders, so that a season shown again keeps the delegates of the
/// rows that come back the same.
std::optional<QList<EpisodeRowContent>> episodeRows(const SeasonPageContent &page,
                                                    const QLocale &locale,
                                                    const QTimeZone &zone,
                                                    const DownloadLookup &downloads);

} // namespace zavelo
