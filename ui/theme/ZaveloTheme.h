#pragma once

#include "ui/theme/Chrome.h"
#include "ui/theme/InteractionState.h"
#include "ui/theme/Roles.h"
#include "ui/theme/ThemeKinds.h"

#include <QFont>

// Every design value of the user interface in one record. `desktop` is the preset of the desktop build and the
// environment's default; `television` is the full second set for the television layout family, which this build never
// selects. Views read the record from the environment and ask it for role colours, fonts and chrome.

namespace zavelo::ui
{

class ZaveloTheme
{
    Q_GADGET
    QML_VALUE_TYPE(zaveloTheme)
#define ZAVELO_THEME_FIELD(index, name, kind, desktop, television) ZAVELO_THEME_PROPERTY_##kind(name)
#include "ui/theme/ZaveloThemeFields.inc"
#undef ZAVELO_THEME_FIELD
    Q_PROPERTY(double doubleLineGap READ doubleLineGap)
    Q_PROPERTY(double lineAndHalfGap READ lineAndHalfGap)
    Q_PROPERTY(double quarterLineGap READ quarterLineGap)

public:
#define ZAVELO_THEME_FIELD(index, name, kind, desktop, television) ThemeKind::kind name{};
#include "ui/theme/ZaveloThemeFields.inc"
#undef ZAVELO_THEME_FIELD

    /// The desktop preset, built once; each call returns a copy.
    static ZaveloTheme desktop();
    /// The television preset, built once; each call returns a copy.
    static ZaveloTheme television();

    double doubleLineGap() const;
    double lineAndHalfGap() const;
    double quarterLineGap() const;

    /// The colour of a role: the field of the same name, except `qrTile` (a fixed cream) and `tabBarTint`
    /// (`accent`).
    Q_INVOKABLE QColor roleColor(zavelo::ui::ColorRoleNamespace::ColorRole role) const;
    /// The font token of a role, resolved at the user's text size.
    Q_INVOKABLE QFont font(zavelo::ui::FontRoleNamespace::FontRole role,
                           zavelo::ui::TextSizeNamespace::TextSize textSize) const;
    ZaveloFont fontToken(FontRole role) const;

    Q_INVOKABLE zavelo::ui::CardChrome cardChrome(zavelo::ui::InteractionState state) const;
    Q_INVOKABLE zavelo::ui::ControlChrome controlChrome(zavelo::ui::EmphasisNamespace::Emphasis emphasis,
                                                        bool holdsAccent,
                                                        zavelo::ui::InteractionState state) const;
    Q_INVOKABLE zavelo::ui::RowChrome rowChrome(zavelo::ui::InteractionState state) const;
    Q_INVOKABLE zavelo::ui::SidebarChrome sidebarChrome(zavelo::ui::InteractionState state) const;
    /// `panel` when focused, else `surface` when selected, else clear.
    Q_INVOKABLE QColor interactionFill(zavelo::ui::InteractionState state) const;

    Q_INVOKABLE zavelo::ui::ThemeAnimation sidebarAnimation(bool reduceMotion) const;
    Q_INVOKABLE zavelo::ui::ThemeAnimation seasonPushAnimation(bool reduceMotion) const;
    Q_INVOKABLE zavelo::ui::ThemeAnimation popAnimation(bool reduceMotion) const;

#define ZAVELO_THEME_FIELD(index, name, kind, desktop, television) ZAVELO_THEME_GETTER_##kind(name)
#define ZAVELO_THEME_GETTER_OptionalShadow(name)                                                                       \
    QVariant name##Value() const                                                                                       \
    {                                                                                                                  \
        return ThemeKind::toVariant(name);                                                                             \
    }
#define ZAVELO_THEME_GETTER_OptionalCount(name) ZAVELO_THEME_GETTER_OptionalShadow(name)
#define ZAVELO_THEME_GETTER_Scrims(name)                                                                               \
    QVariantList name##Value() const                                                                                   \
    {                                                                                                                  \
        return ThemeKind::toVariant(name).toList();                                                                    \
    }
#define ZAVELO_THEME_GETTER_Platform(name)
#define ZAVELO_THEME_GETTER_Colour(name)
#define ZAVELO_THEME_GETTER_Points(name)
#define ZAVELO_THEME_GETTER_Fraction(name)
#define ZAVELO_THEME_GETTER_Ratio(name)
#define ZAVELO_THEME_GETTER_Seconds(name)
#define ZAVELO_THEME_GETTER_Speed(name)
#define ZAVELO_THEME_GETTER_Count(name)
#define ZAVELO_THEME_GETTER_Flag(name)
#define ZAVELO_THEME_GETTER_Shadow(name)
#define ZAVELO_THEME_GETTER_Insets(name)
#define ZAVELO_THEME_GETTER_Font(name)
#define ZAVELO_THEME_GETTER_Blur(name)
#define ZAVELO_THEME_GETTER_TextSize(name)
#define ZAVELO_THEME_GETTER_Weight(name)
#include "ui/theme/ZaveloThemeFields.inc"
#undef ZAVELO_THEME_FIELD

    /// Equal when all 248 fields are equal (the scrims element by element).
    friend bool operator==(const ZaveloTheme &, const ZaveloTheme &) = default;
};

namespace detail
{
constexpr int themeFieldIndices[] = {
#define ZAVELO_THEME_FIELD(index, name, kind, desktop, television) index,
#include "ui/theme/ZaveloThemeFields.inc"
#undef ZAVELO_THEME_FIELD
};
constexpr bool indicesInOrder()
{
    for (int i = 0; i < int(std::size(themeFieldIndices)); ++i) {
        if (themeFieldIndices[i] != i)
            return false;
    }
    return true;
}
static_assert(indicesInOrder(), "theme fields must be listed in index order without gaps");
} // namespace detail

/// How many fields the theme has.
inline constexpr int themeFieldCount = int(std::size(detail::themeFieldIndices));

} // namespace zavelo::ui
