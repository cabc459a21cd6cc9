#include "ui/components/HeroGeometry.h"

namespace zavelo::ui
{

HeroGeometry heroGeometry(const ZaveloTheme &theme,
                          const ZaveloLayout &layout,
                          std::optional<double> topChrome,
                          bool accessible,
                          ShelfCardStyle firstShelf)
{
    return {layout.heroHeight(theme, firstShelf, accessible, topChrome, false),
            layout.heroKeepsAspect(theme, firstShelf, accessible, topChrome, false)};
}

QString heroAccessibleLabel(const QString &title, const QString &metadata)
{
    QStringList parts;
    if (!title.isEmpty())
        parts.append(title);
    if (!metadata.isEmpty())
        parts.append(metadata);
    return parts.join(QStringLiteral(", "));
}

HeroGeometry HeroRules::geometry(const ZaveloTheme &theme,
                                 const ZaveloLayout &layout,
                                 const QVariant &topChrome,
                                 bool accessible,
                                 ShelfCardStyle firstShelf) const
{
    const std::optional<double> chrome =
        topChrome.isValid() && !topChrome.isNull() ? std::optional(topChrome.toDouble()) : std::nullopt;
    return heroGeometry(theme, layout, chrome, accessible, firstShelf);
}

QString HeroRules::accessibleLabel(const QString &title, const QString &metadata) const
{
    return heroAccessibleLabel(title, metadata);
}

} // namespace zavelo::ui
