/*
 * Joins the name and ZAVELO_VERSION, a string literal, at compile time.
 */
#include "core/UserAgent.h"

namespace zavelo
{

QByteArray userAgent()
{
    return QByteArrayLiteral("Zavelo/" ZAVELO_VERSION);
}

} // namespace zavelo
