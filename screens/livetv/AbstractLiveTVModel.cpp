/*
 * Gives the live TV model interface its defaulted destructor out of line.
 */
#include "screens/livetv/AbstractLiveTVModel.h"

namespace zavelo
{

AbstractLiveTVModel::~AbstractLiveTVModel() = default;

} // namespace zavelo
