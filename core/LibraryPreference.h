/*
 * Holds how one library is browsed: sort, order, filter, view and folder layout, as a plain value
 * compared field by field. Each enum is paired with an `EnumTexts` table that ties its values to
 * fixed texts. `LibraryPreference` requires every choice except the order, which falls back to the
 * one `defaultOrder` gives for the sort, so a built preference has a concrete order.
 */
#pragma once

#include "core/JsonFwd.h"

#include <optional>

namespace zavelo
{

enum class LibrarySort { title, dateAdded, releaseDate };

template<>
struct EnumTexts<LibrarySort> {
    static constexpr bool keyedCase = false;
    // The length is written by hand: an extra row fails to compile until it is raised, while a
    // length above the rows leaves a blank pair that reads as the first enumerator with an empty
    // text.
    static constexpr std::array<std::pair<LibrarySort, std::string_view>, 3> table{{
        {LibrarySort::title, "title"},
        {LibrarySort::dateAdded, "dateAdded"},
        {LibrarySort::releaseDate, "releaseDate"},
    }};
};

enum class LibrarySortOrder { ascending, descending };

template<>
struct EnumTexts<LibrarySortOrder> {
    static constexpr bool keyedCase = false;
    // Capitalised, unlike the sort's texts, so a text can't be derived from its enumerator's name.
    static constexpr std::array<std::pair<LibrarySortOrder, std::string_view>, 2> table{{
        {LibrarySortOrder::ascending, "Ascending"},
        {LibrarySortOrder::descending, "Descending"},
    }};
};

/// Titles read A to Z; dates read newest first.
constexpr LibrarySortOrder defaultOrder(LibrarySort sort)
{
    return sort == LibrarySort::title ? LibrarySortOrder::ascending : LibrarySortOrder::descending;
}

enum class LibraryFilter { all, unwatched };

template<>
struct EnumTexts<LibraryFilter> {
    static constexpr bool keyedCase = false;
    static constexpr std::array<std::pair<LibraryFilter, std::string_view>, 2> table{{
        {LibraryFilter::all, "all"},
        {LibraryFilter::unwatched, "unwatched"},
    }};
};

enum class LibraryView { browse, collections, categories, folders };

template<>
struct EnumTexts<LibraryView> {
    static constexpr bool keyedCase = false;
    static constexpr std::array<std::pair<LibraryView, std::string_view>, 4> table{{
        {LibraryView::browse, "Browse"},
        {LibraryView::collections, "Collections"},
        {LibraryView::categories, "Categories"},
        {LibraryView::folders, "Folders"},
    }};
};

enum class FoldersLayout { list, posters };

template<>
struct EnumTexts<FoldersLayout> {
    static constexpr bool keyedCase = false;
    static constexpr std::array<std::pair<FoldersLayout, std::string_view>, 2> table{{
        {FoldersLayout::list, "List"},
        {FoldersLayout::posters, "Posters"},
    }};
};

/// How one library is browsed.
struct LibraryPreference {
    /// Without an order, the sort's own default order is kept.
    LibraryPreference(LibrarySort sort,
                      LibraryFilter filter,
                      LibraryView view,
                      std::optional<LibrarySortOrder> order,
                      FoldersLayout foldersLayout)
        : sort(sort)
        , order(order.value_or(defaultOrder(sort)))
        , filter(filter)
        , view(view)
        , foldersLayout(foldersLayout)
    {
    }

    LibrarySort sort;
    // Settled at construction: assigning `sort` afterwards leaves it as it was.
    LibrarySortOrder order;
    LibraryFilter filter;
    LibraryView view;
    FoldersLayout foldersLayout;

    // Title without an order equals title with an explicit ascending one, since the resolved order
    // is compared.
    friend bool operator==(const LibraryPreference &, const LibraryPreference &) = default;
};

} // namespace zavelo
