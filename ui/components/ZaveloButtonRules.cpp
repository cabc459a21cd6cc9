/*
 * Joins a button's busy state and its hint into one text, skipping an empty part so that no stray
 * separator appears.
 */
#include "ui/components/ZaveloButtonRules.h"

#include "ui/components/ButtonStyle.h"

#include <QStringList>

namespace zavelo::ui
{

QString ZaveloButtonRules::description(bool busy, const QString &hint)
{
    QStringList parts;
    if (const QString state = ButtonStyle::busyDescription(busy); !state.isEmpty())
        parts.append(state);
    if (!hint.isEmpty())
        parts.append(hint);
    return parts.join(QStringLiteral(". "));
}

} // namespace zavelo::ui
