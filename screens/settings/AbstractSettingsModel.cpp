#include "screens/settings/AbstractSettingsModel.h"

namespace zavelo
{

AbstractSettingsModel::~AbstractSettingsModel() = default;

} // namespace zavelo
