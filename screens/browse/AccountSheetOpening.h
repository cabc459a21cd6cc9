#pragma once

#include "screens/browse/AccountPathOpening.h"

#include <QList>
#include <optional>

namespace zavelo
{

/// The account sheet's path after it reads a requested page (the request is cleared whatever this answers): the
/// path that opens the page, or, when that leaves the path as it is and the sheet is just coming up with nothing
/// pushed, `launchPath`. None when the path stays.
template<typename Page>
std::optional<QList<Page>> openedAccountPath(const QList<Page> &path,
                                             const std::optional<Page> &requested,
                                             bool launching,
                                             const QList<Page> &launchPath)
{
    const auto next = accountPathOpening(path, requested);
    if (next != path)
        return next;
    if (launching && path.isEmpty() && !launchPath.isEmpty())
        return launchPath;
    return std::nullopt;
}

} // namespace zavelo
