#pragma once

#include "ui/symbols/ZaveloSymbol.h"
#include "ui/theme/ZaveloTheme.h"

#include <QObject>
#include <QQmlEngine>

// How the action controls (the capsule button and its label, the close button, the glyph-and-caption button)
// derive their look from the theme, their inputs and the state of the control they sit in. The views only bind
// to these answers.

namespace zavelo::ui
{

namespace ButtonLabelContentNamespace
{
Q_NAMESPACE
QML_NAMED_ELEMENT(ButtonLabelContent)
/// What a button label shows, by the first rule that applies: an icon-only label with a symbol shows the symbol
/// alone; a busy label that keeps its title shows the activity indicator beside it; a label with a symbol shows
/// the symbol before the title; any other label shows its title.
enum class ButtonLabelContent { SymbolAlone, ActivityAndTitle, SymbolAndTitle, TitleAlone };
Q_ENUM_NS(ButtonLabelContent)
} // namespace ButtonLabelContentNamespace
using ButtonLabelContentNamespace::ButtonLabelContent;

namespace IconButtonLayoutNamespace
{
Q_NAMESPACE
QML_NAMED_ELEMENT(IconButtonLayout)
/// How the glyph-and-caption button sets its caption: under the glyph, or beside it.
enum class IconButtonLayout { CaptionBelow, CaptionBeside };
Q_ENUM_NS(IconButtonLayout)
} // namespace IconButtonLayoutNamespace
using IconButtonLayoutNamespace::IconButtonLayout;

/// The size of the glyph box shared by the glyph-and-caption button and the download button: theme lengths
/// multiplied by `scale`, a base that grows with the user's text size like the title2 style.
struct ActionGlyphMetrics {
    Q_GADGET
    QML_VALUE_TYPE(actionGlyphMetrics)
    Q_PROPERTY(double scale MEMBER scale)
public:
    double scale = 1;

    /// Side of the square the glyph is drawn in.
    Q_INVOKABLE double box(const zavelo::ui::ZaveloTheme &theme) const;
    /// Width of the column layout.
    Q_INVOKABLE double columnWidth(const zavelo::ui::ZaveloTheme &theme) const;

    friend bool operator==(const ActionGlyphMetrics &, const ActionGlyphMetrics &) = default;
};

/// The action controls' rules, for QML and C++.
class ButtonStyle : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// What a label shows; `symbol` is undefined for a label without one.
    Q_INVOKABLE static zavelo::ui::ButtonLabelContentNamespace::ButtonLabelContent
    content(bool iconOnly, const QVariant &symbol, bool busy, bool titleShowsWhileBusy);
    /// The picture of a label's symbol, which is a ZaveloSymbol of the set or the name of a symbol beyond it
    /// (such as "arrow.up.arrow.down"); empty for none.
    Q_INVOKABLE static QUrl symbolSource(const QVariant &symbol);
    /// Side of a label's symbol: the set's own side for a ZaveloSymbol, the headline size at `textSize` for a
    /// named symbol, 0 for none.
    Q_INVOKABLE static double symbolSide(const zavelo::ui::ZaveloTheme &theme,
                                         const QVariant &symbol,
                                         zavelo::ui::TextSizeNamespace::TextSize textSize);
    /// Whether a busy label hides its content under a centred activity indicator. The hidden content keeps its
    /// size, so the capsule does not change size while the work runs.
    Q_INVOKABLE static bool contentCovered(zavelo::ui::ButtonLabelContentNamespace::ButtonLabelContent content,
                                           bool busy);
    /// The state a button label is drawn in: the control's state, selected when the label itself is, and disabled
    /// when the item is.
    Q_INVOKABLE static zavelo::ui::InteractionState
    labelState(zavelo::ui::InteractionState control, bool selected, bool enabled);
    /// The chrome of a button label: the theme's control chrome, with the foreground (and the outline, at 0.6 of
    /// its strength) in the destructive colour for a destructive button. Three looks keep their own colours: the
    /// accent held at rest, the disabled look, and focus on a theme where focus holds the accent.
    Q_INVOKABLE static zavelo::ui::ControlChrome chrome(const zavelo::ui::ZaveloTheme &theme,
                                                        zavelo::ui::EmphasisNamespace::Emphasis emphasis,
                                                        bool holdsAccent,
                                                        bool destructive,
                                                        zavelo::ui::InteractionState state);
    /// The colour of a chrome's outline; clear when it has none.
    Q_INVOKABLE static QColor outlineColor(const zavelo::ui::ControlChrome &chrome);
    /// Side of the square an icon-only label draws its glyph in: the headline size at `textSize` with the
    /// control's top inset above and below.
    Q_INVOKABLE static double iconOnlySide(const zavelo::ui::ZaveloTheme &theme,
                                           zavelo::ui::TextSizeNamespace::TextSize textSize);
    /// The accessibility description of a button: "In progress" while busy, else empty.
    static QString busyDescription(bool busy);
    /// Opacity of the close button and the glyph-and-caption button: 0.4 while pressed, else 1.
    Q_INVOKABLE static double pressedOpacity(zavelo::ui::InteractionState state);
    /// Stand-in for the thin translucent material behind the close button: this Qt blurs only through effects it
    /// does not ship, so a translucent grey takes its place.
    Q_INVOKABLE static QColor closeButtonBacking();
    /// Colour of the glyph-and-caption button's glyph and caption.
    Q_INVOKABLE static QColor
    iconButtonForeground(const zavelo::ui::ZaveloTheme &theme, zavelo::ui::InteractionState state, bool enabled);
    /// Scale of the glyph-and-caption button's glyph: the theme's `actionShowGlyphScale` for the shows symbol,
    /// whose picture is larger than the others, else 1.
    Q_INVOKABLE static double actionGlyphScale(const zavelo::ui::ZaveloTheme &theme,
                                               zavelo::ui::ZaveloSymbolNamespace::ZaveloSymbol symbol);
    /// Line budget of the column caption: two lines, no limit (0) at accessibility text sizes.
    Q_INVOKABLE static int iconButtonCaptionLines(zavelo::ui::TextSizeNamespace::TextSize textSize);
    /// The glyph box for a base that grows with the user's text size like the title2 style.
    Q_INVOKABLE static zavelo::ui::ActionGlyphMetrics
    actionGlyphMetrics(double base, zavelo::ui::TextSizeNamespace::TextSize textSize);
};

} // namespace zavelo::ui
