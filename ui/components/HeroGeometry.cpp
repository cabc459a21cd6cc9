/*
 * Turns a page's loosely typed inputs into the hero card's size and spoken label, leaving the
 * sizing itself to the layout.
 */
#include "ui/components/HeroGeometry.h"

namespace zavelo::ui
{

HeroGeometry HeroRules::geometry(const ZaveloTheme &theme,
                                 const ZaveloLayout &layout,
                                 const QVariant &topChrome,
                                 bool accessible,
                                 ShelfCardStyle firstShelf)
{
    // Undefined and null both mean unmeasured, while a measured 0 is passed on as a value.
    const std::optional<double> chrome =
        topChrome.isValid() && !topChrome.isNull() ? std::optional(topChrome.toDouble()) : std::nullopt;
    // Both calls take the same arguments, so height and button width describe the same case.
    return {layout.heroHeight(theme, firstShelf, accessible, chrome, false),
            layout.heroKeepsAspect(theme, firstShelf, accessible, chrome, false)};
}

QString HeroRules::accessibleLabel(const QString &title, const QString &metadata)
{
    QStringList parts;
    if (!title.isEmpty())
        parts.append(title);
    if (!metadata.isEmpty())
        parts.append(metadata);
    return parts.join(QStringLiteral(", "));
}

} // namespace zavelo::ui
