/*
 * Checks an identifier without altering it: dots are refused only as the whole name, so "a..b"
 * passes.
 */
#include "downloads/SafeIdentifier.h"

namespace zavelo
{

bool isSafeIdentifier(const QString &identifier)
{
    if (identifier.isEmpty() || identifier == u"." || identifier == u"..")
        return false;
    for (const QChar c : identifier) {
        if (c == u'/' || c == u'\\' || c == QChar(0) || c == u'|')
            return false;
    }
    return true;
}

} // namespace zavelo
