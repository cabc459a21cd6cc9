/*
 * Defines the abstract browse model's virtual destructor out of line.
 */
#include "screens/browse/AbstractBrowseModel.h"

namespace zavelo
{

AbstractBrowseModel::~AbstractBrowseModel() = default;

} // namespace zavelo
