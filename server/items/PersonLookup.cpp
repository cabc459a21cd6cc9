#include "server/items/PersonLookup.h"

#include <QSet>
#include <algorithm>

namespace zavelo
{

namespace
{

// A hundred ids keep one request's URL well below what servers and proxies in front of them accept.
constexpr qsizetype seriesBatchSize = 100;

QString personItemTypes(const LibraryKind &kind)
{
    switch (kind.kind()) {
    case LibraryKind::Kind::shows:
        return QStringLiteral("Movie,Series,Episode");
    case LibraryKind::Kind::homeVideos:
        return QStringLiteral("Movie,Series,Video");
    case LibraryKind::Kind::musicVideos:
        return QStringLiteral("Movie,Series,MusicVideo");
    case LibraryKind::Kind::movies:
    case LibraryKind::Kind::liveTV:
    case LibraryKind::Kind::other:
        break;
    }
    return QStringLiteral("Movie,Series");
}

} // namespace

QList<PersonLookup>
personTitleLookups(const QString &encodedPath, const QString &personID, const QList<Library> &libraries)
{
    QList<PersonLookup> lookups;
    lookups.reserve(libraries.size());
    for (const auto &library : libraries) {
        lookups.append({library,
                        encodedPath,
                        true,
                        {
                            {QStringLiteral("ParentId"), library.id},
                            {QStringLiteral("Recursive"), QStringLiteral("true")},
                            {QStringLiteral("Fields"), QStringLiteral("Overview,PremiereDate")},
                            {QStringLiteral("PersonIds"), personID},
                            {QStringLiteral("IncludeItemTypes"), personItemTypes(library.kind)},
                            {QStringLiteral("SortBy"), QStringLiteral("PremiereDate,ProductionYear,SortName")},
                            {QStringLiteral("SortOrder"), QStringLiteral("Descending")},
                        }});
    }
    return lookups;
}

QList<PersonLookup>
missingSeriesLookups(const QString &encodedPath, const Library &library, const QList<Wire::Item> &items)
{
    QSet<QString> found;
    QSet<QString> wanted;
    for (const auto &item : items) {
        if (item.type == u"Series")
            found.insert(item.id);
        else if (item.type == u"Episode" && item.seriesId)
            wanted.insert(*item.seriesId);
    }
    const auto missingSet = wanted - found;
    QList<QString> missing(missingSet.cbegin(), missingSet.cend());
    std::sort(missing.begin(), missing.end());

    QList<PersonLookup> lookups;
    for (qsizetype start = 0; start < missing.size(); start += seriesBatchSize) {
        lookups.append({library,
                        encodedPath,
                        false,
                        {
                            {QStringLiteral("ParentId"), library.id},
                            {QStringLiteral("Recursive"), QStringLiteral("true")},
                            {QStringLiteral("Fields"), QStringLiteral("Overview,PremiereDate")},
                            {QStringLiteral("Ids"), missing.mid(start, seriesBatchSize).join(u',')},
                            {QStringLiteral("IncludeItemTypes"), QStringLiteral("Series")},
                        }});
    }
    return lookups;
}

} // namespace zavelo
