#pragma once

#include <QtGlobal>
#include <optional>

namespace zavelo::PageMath
{

/// Items per request and per page; a page is named by its start, a multiple of this.
inline constexpr qint64 pageSize = 60;
/// How close to a page's edge a visible slot asks for the neighbouring page.
inline constexpr qint64 prefetchMargin = 12;

qint64 pageStart(qint64 index);

/// The page a visible slot asks for besides its own: the next one from the last slots of a page, the previous
/// one from the first slots of any page but the first. The caller ignores a page at or past the end of the list.
std::optional<qint64> neighbourPage(qint64 index);

} // namespace zavelo::PageMath
