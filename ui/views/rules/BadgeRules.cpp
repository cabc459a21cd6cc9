#include "ui/views/rules/BadgeRules.h"

namespace zavelo::ui
{

QString badgeText(const BadgeContent &content)
{
    return content.watched ? QString() : QString::number(content.count);
}

QString badgeLabel(const BadgeContent &content)
{
    return content.watched ? QStringLiteral("Watched") : QString::number(content.count) + QStringLiteral(" unwatched");
}

BadgeContent BadgeRules::count(qint64 n) const
{
    return BadgeContent::counting(n);
}

BadgeContent BadgeRules::watched() const
{
    return BadgeContent::allWatched();
}

QString BadgeRules::text(const BadgeContent &content) const
{
    return badgeText(content);
}

QString BadgeRules::label(const BadgeContent &content) const
{
    return badgeLabel(content);
}

} // namespace zavelo::ui
