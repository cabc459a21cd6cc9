/*
 * Decides which title-row entries outlive a change of mode; without a tab set, being online keeps
 * any tab.
 */
#include "shell/TitleRowStack.h"

namespace zavelo::TitleRow
{

bool Stack::isKept(bool online, bool offline, const std::optional<QSet<Destination>> &tabs) const
{
    switch (kind) {
    case Kind::offlineDownloads:
        return offline;
    case Kind::tab:
        return online && (!tabs || tabs->contains(destination));
    }
    return false;
}

} // namespace zavelo::TitleRow
