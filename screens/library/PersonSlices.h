#pragma once

#include "core/Library.h"
#include "core/Person.h"

#include <QHash>
#include <QList>

namespace zavelo::PersonSlices
{

/// The titles last known of each library, by library id.
using Map = QHash<QString, QList<PersonTitles::Entry>>;

/// The slices after an answer: a library that answered completely has its fresh titles; one that did not keeps,
/// after its fresh titles, those of its earlier ones that the answer did not name again, so that a partial failure
/// never makes titles disappear. Libraries no longer searched, and entries of libraries not searched, are dropped.
Map merged(const QList<Library> &libraries, const PersonTitles &answer, const Map &previous);

/// One item per title across the slices, newest first (undated last), then by name and id.
QList<Item> titles(const QList<Library> &libraries, const Map &slices);

/// The slices with the item's user data replaced wherever it appears.
Map withUserData(Map slices, const QString &itemID, const UserData &userData);

} // namespace zavelo::PersonSlices
