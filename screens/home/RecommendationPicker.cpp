/*
 * Narrows lists of titles down to a small daily selection. candidates drops titles that are
 * played, started, excluded or repeated, pool ranks the rest and tops them up from a second list,
 * and dailyShuffle draws from such a pool with a generator seeded by two strings. Nothing is kept
 * between calls, so the same pool, seeds and limit give the same picks.
 */
#include "screens/home/RecommendationPicker.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace zavelo::RecommendationPicker
{

namespace
{

/// Code points, so that the order is the same in every locale and for every way of writing a letter.
QList<uint> codePoints(const QString &text)
{
    return text.normalized(QString::NormalizationForm_C).toUcs4();
}

// Returns 0 when both texts have the same normalised code points, so a composed é equals an e
// followed by a combining accent.
int compareText(const QString &a, const QString &b)
{
    const auto left = codePoints(a);
    const auto right = codePoints(b);
    if (std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end()))
        return -1;
    if (std::lexicographical_compare(right.begin(), right.end(), left.begin(), left.end()))
        return 1;
    return 0;
}

void sortByRank(QList<RecommendationTitle> &titles)
{
    std::stable_sort(titles.begin(), titles.end(), ranksBefore);
}

} // namespace

QString dayKey(const QDate &localDate)
{
    // The Gregorian calendar counts every date of these years in era 1 (AD).
    const int era = localDate.year() > 0 ? 1 : 0;
    return QStringLiteral("%1-%2-%3-%4").arg(era).arg(localDate.year()).arg(localDate.month()).arg(localDate.day());
}

QString dayKey()
{
    return dayKey(QDate::currentDate());
}

bool ranksBefore(const RecommendationTitle &a, const RecommendationTitle &b)
{
    // Two missing ratings are equal and fall through to the names, so inside this branch at most
    // one is missing. 7.5 comes before 7.1, and 7.1 before no rating.
    if (a.communityRating != b.communityRating) {
        if (!b.communityRating)
            return true;
        if (!a.communityRating)
            return false;
        return *a.communityRating > *b.communityRating;
    }
    const int byName = compareText(a.item.name, b.item.name);
    if (byName != 0)
        return byName < 0;
    return compareText(a.item.id, b.item.id) < 0;
}

QList<QString> topGenres(const QList<RecommendationTitle> &titles)
{
    QHash<QString, qsizetype> counts;
    for (const auto &title : titles) {
        // The set counts a genre once per title, even when the title lists it twice.
        const QSet<QString> genres(title.genreIDs.begin(), title.genreIDs.end());
        for (const auto &genre : genres)
            ++counts[genre];
    }
    QList<QString> genres = counts.keys();
    // The hash gives its keys in no fixed order, so ties need the id: counts of 5, 3 and 3 for z,
    // b and a give z, a, b.
    std::sort(genres.begin(), genres.end(), [&counts](const QString &a, const QString &b) {
        if (counts.value(a) != counts.value(b))
            return counts.value(a) > counts.value(b);
        return compareText(a, b) < 0;
    });
    if (genres.size() > 3)
        genres.resize(3);
    return genres;
}

QList<RecommendationTitle> candidates(const QList<RecommendationTitle> &titles, const QList<Item> &excluded)
{
    QSet<QString> excludedIDs;
    for (const auto &item : excluded) {
        excludedIDs.insert(item.id);
        if (item.seriesID)
            excludedIDs.insert(*item.seriesID);
    }
    QList<RecommendationTitle> kept;
    QSet<QString> keptIDs;
    for (const auto &title : titles) {
        const auto &item = title.item;
        // A position of zero does not count as started.
        const bool started = item.userData.position && *item.userData.position > Duration();
        if (item.userData.played || started || excludedIDs.contains(item.id) || keptIDs.contains(item.id))
            continue;
        keptIDs.insert(item.id);
        kept.append(title);
    }
    return kept;
}

QList<RecommendationTitle> pool(const QList<RecommendationTitle> &primary,
                                const QList<RecommendationTitle> &fallback,
                                const QList<Item> &excluded,
                                qsizetype limit)
{
    // The limit bounds only the topping up: with a limit of 10, twelve primary candidates all
    // stay, while seven take at most three from the fallback.
    QList<RecommendationTitle> result = candidates(primary, excluded);
    sortByRank(result);
    QList<RecommendationTitle> extra = candidates(fallback, excluded);
    sortByRank(extra);
    QSet<QString> ids;
    for (const auto &title : result)
        ids.insert(title.item.id);
    for (const auto &title : extra) {
        if (result.size() >= limit)
            break;
        if (ids.contains(title.item.id))
            continue;
        ids.insert(title.item.id);
        result.append(title);
    }
    return result;
}

quint64 fnv1a(const QByteArray &bytes)
{
    quint64 hash = 0xcbf29ce484222325ULL;
    for (const char byte : bytes) {
        // char may be signed; without the cast a byte such as 0xC3 would be sign-extended and
        // change the upper bits of the hash as well.
        hash ^= static_cast<unsigned char>(byte);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

quint64 splitMix64(quint64 &state)
{
    state += 0x9e3779b97f4a7c15ULL;
    quint64 z = state;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

QList<Item>
dailyShuffle(const QList<RecommendationTitle> &pool, const QString &seedA, const QString &seedB, qsizetype limit)
{
    // The separator keeps the seed pairs "ab", "c" and "a", "bc" apart.
    quint64 state = fnv1a((seedA + QLatin1Char('|') + seedB).toUtf8());
    QList<RecommendationTitle> shuffled = pool;
    // The swaps act on positions, so ranking first makes the result independent of the order in
    // which the pool arrives.
    sortByRank(shuffled);
    for (qsizetype i = shuffled.size() - 1; i >= 1; --i) {
        // j lies between 0 and i, so a title may stay in place; the number is drawn even then, one
        // for each step.
        const auto j = static_cast<qsizetype>(splitMix64(state) % static_cast<quint64>(i + 1));
        if (j != i)
            shuffled.swapItemsAt(i, j);
    }
    // A negative limit counts as zero and gives an empty list.
    if (shuffled.size() > limit)
        shuffled.resize(std::max<qsizetype>(limit, 0));
    sortByRank(shuffled);
    QList<Item> items;
    for (const auto &title : shuffled)
        items.append(title.item);
    return items;
}

} // namespace zavelo::RecommendationPicker
