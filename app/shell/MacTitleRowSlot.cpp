/*
 * Answers that the slot is empty, whatever has happened before.
 */
#include "app/shell/MacTitleRowSlot.h"

namespace zavelo
{

bool MacTitleRowSlot::isEmpty() const
{
    return true;
}

} // namespace zavelo
