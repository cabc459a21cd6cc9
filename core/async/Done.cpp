#include "core/async/Done.h"

namespace zavelo
{

Task<> done()
{
    co_return;
}

} // namespace zavelo
