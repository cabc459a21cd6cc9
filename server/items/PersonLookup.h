#pragma once

// The plans of a person's-titles search: one request plan per library, first for the person's titles, then for the
// series of the episodes the person appeared in.

#include "core/Library.h"
#include "core/Result.h"
#include "server/RequestParts.h"
#include "server/wire/Item.h"

#include <QList>
#include <QString>

namespace zavelo
{

/// One library's request plan.
struct PersonLookup {
    Library library;
    QString encodedPath;
    /// Fetched page by page; otherwise one request.
    bool paged = false;
    /// The paging items of a paged plan follow these.
    QueryItems query;

    friend bool operator==(const PersonLookup &, const PersonLookup &) = default;
};

/// What one plan delivered: the items of every page read, in order.
struct PersonPages {
    QList<Wire::Item> items;
    /// Whether the plan reached the end of its answer.
    bool complete = false;
};

struct PersonOutcome {
    Library library;
    Result<PersonPages> answer;
};

/// The person's titles in each library, in the libraries' order; episodes only where a library can hold them.
QList<PersonLookup>
personTitleLookups(const QString &encodedPath, const QString &personID, const QList<Library> &libraries);

/// The series of the library's episodes that the items do not hold themselves, at most 100 ids to a plan, the ids in
/// ascending order.
QList<PersonLookup>
missingSeriesLookups(const QString &encodedPath, const Library &library, const QList<Wire::Item> &items);

} // namespace zavelo
