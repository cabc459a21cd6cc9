/*
 * Keeps a person's titles as one slice per library and builds the page's list from them. merged()
 * folds an answer into the previous slices, titles() flattens slices into one entry per item, and
 * withUserData() edits the entries of one item. The functions share no state.
 */
#include "screens/library/PersonSlices.h"

#include <QSet>

namespace zavelo::PersonSlices
{

Map merged(const QList<Library> &libraries, const PersonTitles &answer, const Map &previous)
{
    Map slices;
    for (const Library &library : libraries) {
        QList<PersonTitles::Entry> slice;
        QSet<QString> fresh;
        for (const auto &entry : answer.entries()) {
            if (entry.libraryID != library.id)
                continue;
            slice.append(entry);
            fresh.insert(entry.item.id);
        }
        // If the earlier slice held a, b, c and an incomplete answer names only b, the slice
        // becomes b, a, c, with the fresh entry of b.
        if (!answer.answered().contains(library.id)) {
            for (const auto &entry : previous.value(library.id)) {
                if (!fresh.contains(entry.item.id))
                    slice.append(entry);
            }
        }
        slices.insert(library.id, slice);
    }
    return slices;
}

QList<Item> titles(const QList<Library> &libraries, const Map &slices)
{
    // The first entry of each item is kept before ordering: the order of the libraries decides which.
    QList<PersonTitles::Entry> distinct;
    QSet<QString> seen;
    for (const Library &library : libraries) {
        for (const auto &entry : slices.value(library.id)) {
            if (seen.contains(entry.item.id))
                continue;
            seen.insert(entry.item.id);
            distinct.append(entry);
        }
    }
    const PersonTitles ordered(distinct, {}, false);
    QList<Item> items;
    for (const auto &entry : ordered.entries())
        items.append(entry.item);
    return items;
}

Map withUserData(Map slices, const QString &itemID, const UserData &userData)
{
    // The map was passed by value, so the caller's slices stay as they were. The same item may sit
    // in several libraries, so the loops do not stop at the first match.
    for (auto &slice : slices) {
        for (auto &entry : slice) {
            if (entry.item.id == itemID)
                entry.item.userData = userData;
        }
    }
    return slices;
}

} // namespace zavelo::PersonSlices
