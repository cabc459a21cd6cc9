#pragma once

#include <QHashFunctions>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <optional>

namespace zavelo
{

/// One page pushed on top of a destination. Fields a case does not use stay empty, so comparing every field
/// compares the case's payload.
struct Route {
    Q_GADGET
    Q_PROPERTY(Kind kind MEMBER kind)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString libraryID MEMBER libraryID)
    Q_PROPERTY(QVariant season READ seasonValue)

public:
    /// In the order of their case numbers, which hashing uses.
    enum class Kind { detail, collection, genre, downloadedShow, downloadedSeason, folder, person };
    Q_ENUM(Kind)

    Kind kind = Kind::detail;
    /// The item, collection, genre, series, folder or person identifier.
    QString id;
    /// The page title of a genre, folder or person.
    QString name;
    /// The library of a genre.
    QString libraryID;
    /// The season of a downloaded season; absent is a season of its own.
    std::optional<qint64> season;

    static Route detail(QString itemID)
    {
        return {Kind::detail, std::move(itemID), {}, {}, {}};
    }
    static Route collection(QString collectionID)
    {
        return {Kind::collection, std::move(collectionID), {}, {}, {}};
    }
    static Route genre(QString libraryID, QString genreID, QString name)
    {
        return {Kind::genre, std::move(genreID), std::move(name), std::move(libraryID), {}};
    }
    static Route downloadedShow(QString seriesID)
    {
        return {Kind::downloadedShow, std::move(seriesID), {}, {}, {}};
    }
    static Route downloadedSeason(QString seriesID, std::optional<qint64> season)
    {
        return {Kind::downloadedSeason, std::move(seriesID), {}, {}, season};
    }
    static Route folder(QString folderID, QString name)
    {
        return {Kind::folder, std::move(folderID), std::move(name), {}, {}};
    }
    static Route person(QString personID, QString name)
    {
        return {Kind::person, std::move(personID), std::move(name), {}, {}};
    }

    /// Collection, genre and folder routes open a grid of their own.
    bool opensChildGrid() const
    {
        return kind == Kind::collection || kind == Kind::genre || kind == Kind::folder;
    }
    QVariant seasonValue() const
    {
        return season ? QVariant(*season) : QVariant();
    }

    friend bool operator==(const Route &, const Route &) = default;
};

/// The case number, then each payload field of the case in order; an optional season hashes a presence marker
/// before its number.
size_t qHash(const Route &route, size_t seed = 0);

using RouteStack = QList<Route>;

} // namespace zavelo
