#pragma once

#include <QByteArray>

namespace zavelo
{

/// "Zavelo/<application version>": the User-Agent of every request the application makes, to the server and for
/// downloads alike, from the project's version, the constant the authorization header's version comes from.
QByteArray userAgent();

} // namespace zavelo
