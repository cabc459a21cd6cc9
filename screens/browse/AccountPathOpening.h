#pragma once

#include <QList>
#include <optional>

namespace zavelo
{

/// The account sheet's path when a page is asked for: unchanged without a request or when the page is already on
/// it (the deeper pages after it stay), else the requested page alone.
template<typename Page>
QList<Page> accountPathOpening(const QList<Page> &path, const std::optional<Page> &requested)
{
    if (!requested || path.contains(*requested))
        return path;
    return {*requested};
}

} // namespace zavelo
