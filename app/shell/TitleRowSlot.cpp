/*
 * Reports an empty table on every call, reading no state.
 */
#include "app/shell/TitleRowSlot.h"

namespace zavelo
{

bool TitleRowSlot::isEmpty() const
{
    return true;
}

} // namespace zavelo
