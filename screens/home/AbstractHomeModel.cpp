/*
 * Holds just the out-of-line definition of the abstract model's defaulted destructor.
 */
#include "screens/home/AbstractHomeModel.h"

namespace zavelo
{

AbstractHomeModel::~AbstractHomeModel() = default;

} // namespace zavelo
