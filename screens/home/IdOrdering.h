#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <algorithm>
#include <limits>
#include <optional>

namespace zavelo
{

/// The saved orders of the sidebar and of Home are plain id lists; these turn them into what is on screen. None
/// of them fails: positions outside a list leave it as it is.

/// The elements (anything with a String `id`) in the order of `ids`. Elements whose id is not listed follow the
/// listed ones; ties keep their input order. A repeated id counts at its first position.
template<class T>
QList<T> orderedByIDs(const QList<T> &elements, const QList<QString> &ids)
{
    QHash<QString, qsizetype> position;
    for (qsizetype i = 0; i < ids.size(); ++i)
        position.insert(ids.at(i), std::min(position.value(ids.at(i), i), i));
    const auto rank = [&position](const T &element) {
        return position.value(element.id, std::numeric_limits<qsizetype>::max());
    };
    QList<T> ordered = elements;
    std::stable_sort(ordered.begin(), ordered.end(), [&rank](const T &a, const T &b) {
        return rank(a) < rank(b);
    });
    return ordered;
}

/// The ids of the elements (anything with a String `id`), in their order.
template<class T>
QList<QString> idsOf(const QList<T> &elements)
{
    QList<QString> ids;
    ids.reserve(elements.size());
    for (const auto &element : elements)
        ids.append(element.id);
    return ids;
}

/// The current ids arranged by a saved order: saved ids that still exist first (once each), then the others.
QList<QString> orderOfIDs(const QList<QString> &current, const std::optional<QList<QString>> &saved);

/// A list editor's drag-and-drop move of the ids at `sources` to before `destination`.
QList<QString> moveIDs(const QList<QString> &ids, const QSet<qsizetype> &sources, qsizetype destination);

/// Writes the new order of the visible ids back into a full list that also holds hidden ids, which keep their
/// places.
QList<QString> mergeReorderedIDs(const QList<QString> &reorderedVisible, const QList<QString> &full);

/// "Move Up" (-1) and "Move Down" (+1): swaps the id with its neighbour.
QList<QString> moveID(const QList<QString> &ids, const QString &id, qsizetype offset);

/// The order of the Home shelves from the Home library order: each library's fresh, picks and more-like
/// shelves, and the band where the live TV view stands (third when there is no live TV view).
QList<QString>
shelfOrderIDs(const QList<QString> &homeOrder, const std::optional<QString> &liveTVID, const QString &whatsOnID);

} // namespace zavelo
