#pragma once

#include <QHashFunctions>
#include <QString>

namespace zavelo
{

/// What a library grid lists.
struct GridSource {
    /// In the order of their case numbers, which hashing uses.
    enum class Kind { library, collection, genre, folder };

    Kind kind = Kind::library;
    /// The library, collection, genre or folder identifier.
    QString id;
    /// The library of a genre.
    QString libraryID;

    static GridSource library(QString libraryID)
    {
        return {Kind::library, std::move(libraryID), {}};
    }
    static GridSource collection(QString collectionID)
    {
        return {Kind::collection, std::move(collectionID), {}};
    }
    static GridSource genre(QString libraryID, QString genreID)
    {
        return {Kind::genre, std::move(genreID), std::move(libraryID)};
    }
    static GridSource folder(QString folderID)
    {
        return {Kind::folder, std::move(folderID), {}};
    }

    friend bool operator==(const GridSource &, const GridSource &) = default;
};

/// The case number, then the strings in the order the case names them.
inline size_t qHash(const GridSource &source, size_t seed = 0)
{
    seed = qHashMulti(seed, int(source.kind));
    return source.kind == GridSource::Kind::genre ? qHashMulti(seed, source.libraryID, source.id)
                                                  : qHashMulti(seed, source.id);
}

/// Keys a grid that a collection, genre or folder route opens inside one library destination: the same
/// collection opened from two libraries gets two grids.
struct ChildGridKey {
    QString libraryID;
    GridSource source;

    friend bool operator==(const ChildGridKey &, const ChildGridKey &) = default;
};

inline size_t qHash(const ChildGridKey &key, size_t seed = 0)
{
    return qHash(key.source, qHashMulti(seed, key.libraryID));
}

} // namespace zavelo
