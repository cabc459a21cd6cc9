#include "ui/components/ZaveloButtonRules.h"

#include "ui/components/ButtonStyle.h"

#include <QStringList>

namespace zavelo::ui
{

QString zaveloButtonDescription(bool busy, const QString &hint)
{
    QStringList parts;
    if (const QString state = busyDescription(busy); !state.isEmpty())
        parts.append(state);
    if (!hint.isEmpty())
        parts.append(hint);
    return parts.join(QStringLiteral(". "));
}

QString ZaveloButtonRules::description(bool busy, const QString &hint) const
{
    return zaveloButtonDescription(busy, hint);
}

} // namespace zavelo::ui
