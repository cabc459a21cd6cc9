/*
 * Checks a raw integer against the first and last enumerators before casting it.
 */
#include "shell/TitleRowTrailing.h"

namespace zavelo::TitleRow
{

std::optional<Trailing> trailingFromRaw(int raw)
{
    if (raw < int(Trailing::libraryControls) || raw > int(Trailing::account))
        return std::nullopt;
    return Trailing(raw);
}

} // namespace zavelo::TitleRow
