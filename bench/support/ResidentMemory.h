#pragma once

#include <QtGlobal>

namespace zavelo::bench
{

/// The process's resident set (`VmRSS`) in kibibytes; 0 where /proc cannot say.
qint64 residentKilobytes();

} // namespace zavelo::bench
