#pragma once

#include <QString>

namespace zavelo
{

/// A member name of the server's JSON, written as a plain literal.
inline QString key(const char *text)
{
    return QString::fromLatin1(text);
}

} // namespace zavelo
