/*
 * Gives the theme's field table its vocabulary of kinds. A kind is one word that ZaveloTheme.h
 * uses twice: as an alias in ThemeKind for the member's C++ type, and pasted onto
 * ZAVELO_THEME_PROPERTY_ to choose the property declaration. A new kind therefore needs an alias
 * and a property macro here, and a getter macro in ZaveloTheme.h, even if that one is empty.
 * Several aliases are the same double, so the compiler does not catch a Seconds value used as
 * Points.
 */
#pragma once

#include "ui/theme/TextSize.h"
#include "ui/theme/ThemeTypes.h"

#include <QVariant>
#include <optional>

// The kinds of the theme's fields: each names the C++ type of a field and how QML reads it. An optional or a
// list reaches QML as a variant (undefined when absent); every other kind is read as its own type.

namespace zavelo::ui::ThemeKind
{

using Platform = ZaveloPlatform;
using Colour = QColor;
using Points = double;
using Fraction = double;
using Ratio = double;
using Seconds = double;
using Speed = double;
using Count = int;
using Flag = bool;
using Shadow = ZaveloShadow;
using OptionalShadow = std::optional<ZaveloShadow>;
using OptionalCount = std::optional<int>;
using Scrims = ZaveloScrims;
using Insets = ZaveloInsets;
using Font = ZaveloFont;
using Blur = TitleRowBlur;
using TextSize = ui::TextSize;
using Weight = ZaveloWeight;

// The generated getters call toVariant by one name for each of these kinds, and the field's type
// picks the overload.
QVariant toVariant(const OptionalShadow &value);
QVariant toVariant(const OptionalCount &value);
QVariant toVariant(const Scrims &value);

} // namespace zavelo::ui::ThemeKind

// The suffix must match the alias exactly. MEMBER properties read and write the field directly, so
// no getter is needed.
#define ZAVELO_THEME_PROPERTY_Platform(name)                                                                           \
    Q_PROPERTY(zavelo::ui::ZaveloPlatformNamespace::ZaveloPlatform name MEMBER name)
#define ZAVELO_THEME_PROPERTY_Colour(name) Q_PROPERTY(QColor name MEMBER name)
#define ZAVELO_THEME_PROPERTY_Points(name) Q_PROPERTY(double name MEMBER name)
#define ZAVELO_THEME_PROPERTY_Fraction(name) Q_PROPERTY(double name MEMBER name)
#define ZAVELO_THEME_PROPERTY_Ratio(name) Q_PROPERTY(double name MEMBER name)
#define ZAVELO_THEME_PROPERTY_Seconds(name) Q_PROPERTY(double name MEMBER name)
#define ZAVELO_THEME_PROPERTY_Speed(name) Q_PROPERTY(double name MEMBER name)
#define ZAVELO_THEME_PROPERTY_Count(name) Q_PROPERTY(int name MEMBER name)
#define ZAVELO_THEME_PROPERTY_Flag(name) Q_PROPERTY(bool name MEMBER name)
#define ZAVELO_THEME_PROPERTY_Shadow(name) Q_PROPERTY(zavelo::ui::ZaveloShadow name MEMBER name)
#define ZAVELO_THEME_PROPERTY_Insets(name) Q_PROPERTY(zavelo::ui::ZaveloInsets name MEMBER name)
#define ZAVELO_THEME_PROPERTY_Font(name) Q_PROPERTY(zavelo::ui::ZaveloFont name MEMBER name)
#define ZAVELO_THEME_PROPERTY_Blur(name) Q_PROPERTY(zavelo::ui::TitleRowBlur name MEMBER name)
#define ZAVELO_THEME_PROPERTY_TextSize(name)                                                                           \
    Q_PROPERTY(zavelo::ui::TextSizeNamespace::TextSize name MEMBER name)
#define ZAVELO_THEME_PROPERTY_Weight(name) Q_PROPERTY(zavelo::ui::ZaveloWeightNamespace::ZaveloWeight name MEMBER name)
// READ without WRITE makes these properties read-only in QML. The name##Value getter is generated
// in ZaveloTheme.h.
#define ZAVELO_THEME_PROPERTY_OptionalShadow(name) Q_PROPERTY(QVariant name READ name##Value)
#define ZAVELO_THEME_PROPERTY_OptionalCount(name) Q_PROPERTY(QVariant name READ name##Value)
#define ZAVELO_THEME_PROPERTY_Scrims(name) Q_PROPERTY(QVariantList name READ name##Value)
