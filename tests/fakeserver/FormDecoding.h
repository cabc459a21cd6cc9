#pragma once

#include <QByteArray>
#include <QString>

namespace zavelo
{

/// Decodes a form-encoded text the way ASP.NET does for query items and header parameters: "+" is a blank,
/// then percent escapes are resolved as UTF-8.
inline QString formDecoded(QByteArray text)
{
    text.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(text));
}

} // namespace zavelo
