#pragma once

#include "core/ZaveloError.h"

#include <QString>

namespace zavelo
{

/// The user's text of an error, as the offline panel shows it.
QString offlineErrorMessage(const ZaveloError &error);

} // namespace zavelo
