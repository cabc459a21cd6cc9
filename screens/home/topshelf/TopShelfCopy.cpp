/*
 * Builds the fixed and the composed section titles, and drops a name that would only repeat
 * another.
 */
#include "screens/home/topshelf/TopShelfCopy.h"

namespace zavelo::TopShelfCopy
{

QString continueWatching()
{
    return QStringLiteral("Continue watching");
}

QString recentlyAdded()
{
    return QStringLiteral("Recently added");
}

QString recentlyAdded(const std::optional<QString> &serverName)
{
    const QString trimmed = serverName ? serverName->trimmed() : QString();
    if (trimmed.isEmpty())
        return recentlyAdded();
    return QStringLiteral("Recently added in ") + trimmed;
}

std::optional<QString> distinctName(const std::optional<QString> &name, const std::optional<QString> &other)
{
    // An absent `other` counts as an empty string, so an empty `name` is dropped then too.
    if (!name || name->compare(other.value_or(QString()), Qt::CaseInsensitive) == 0)
        return std::nullopt;
    return name;
}

} // namespace zavelo::TopShelfCopy
