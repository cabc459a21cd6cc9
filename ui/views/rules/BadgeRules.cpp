/*
 * Builds badge contents and turns them into visible and spoken text; both texts test watched
 * first, so a watched badge's number is not read.
 */
#include "ui/views/rules/BadgeRules.h"

namespace zavelo::ui
{

BadgeContent BadgeRules::count(qint64 n)
{
    return {.watched = false, .count = n};
}

BadgeContent BadgeRules::watched()
{
    // The 0 is filler that comparison ignores.
    return {.watched = true, .count = 0};
}

QString BadgeRules::text(const BadgeContent &content)
{
    return content.watched ? QString() : QString::number(content.count);
}

QString BadgeRules::label(const BadgeContent &content)
{
    return content.watched ? QStringLiteral("Watched") : QString::number(content.count) + QStringLiteral(" unwatched");
}

} // namespace zavelo::ui
