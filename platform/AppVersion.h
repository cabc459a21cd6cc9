#pragma once

#include <QString>

namespace zavelo
{

/// The application's version ("0.1.0" when the build carries none): sent to the server and shown to the user.
QString appVersion();

} // namespace zavelo
