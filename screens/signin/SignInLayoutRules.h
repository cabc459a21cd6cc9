#pragma once

#include "screens/ZaveloPlatform.h"
#include "ui/layout/ZaveloLayout.h"
#include "ui/theme/TextSize.h"
#include "ui/theme/ZaveloTheme.h"

#include <QObject>
#include <QQmlEngine>
#include <QSizeF>

namespace zavelo
{

/// Where the sign-in column sits: in the region the desktop-family screen measured, or on the television's screen;
/// and the sign-in sizes of the theme.
class SignInLayoutRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static double columnWidth(const zavelo::ui::ZaveloTheme &theme);
    Q_INVOKABLE static double markSize(const zavelo::ui::ZaveloTheme &theme);
    Q_INVOKABLE static double stepNumeralWidth(const zavelo::ui::ZaveloTheme &theme);
    /// The space above the column. The welcome step centres a splash-mark-sized top in the region (not at an
    /// accessibility text size, where the texts need the room); the other steps start a third down a wide region
    /// and at the top of a narrow one.
    Q_INVOKABLE static double topInset(const zavelo::ui::ZaveloTheme &theme,
                                       bool welcome,
                                       double regionWidth,
                                       double regionHeight,
                                       bool accessible);
    /// The space above the television-family column, which does not scroll: the welcome step stands in the middle
    /// of the screen (from its top when it is taller), every other step a fixed distance from the top.
    Q_INVOKABLE static double
    televisionTop(const zavelo::ui::ZaveloTheme &theme, bool welcome, double screenHeight, double columnHeight);
    /// The column's own padding above and below: none on the welcome step, on television or with a stacked fold.
    Q_INVOKABLE static double
    verticalPadding(const zavelo::ui::ZaveloTheme &theme, bool welcome, const zavelo::ui::ZaveloLayout &layout);
    /// The room the desktop-family column has: the region before the hinge of a divided window (left of a vertical
    /// hinge, above a horizontal one), else the whole window.
    Q_INVOKABLE static QSizeF columnRegion(const zavelo::ui::ZaveloLayout &layout);
    /// The brand mark above a step shows only on the desktop family, in a wide column region: a window divided by a
    /// hinge can be wide while the region before the hinge is not.
    Q_INVOKABLE static bool showsStepMark(const zavelo::ui::ZaveloTheme &theme, const zavelo::ui::ZaveloLayout &layout);
    /// The scroll position that puts an item of the content in the middle of the view, as far as the content
    /// reaches.
    Q_INVOKABLE static double centredScroll(double itemY, double itemHeight, double viewHeight, double contentHeight);
    /// The scroll position nearest to `current` that shows the content from `top` to `bottom`; when that is taller
    /// than the view, the position that shows its top, as far as the content reaches.
    Q_INVOKABLE static double
    revealingScroll(double top, double bottom, double current, double viewHeight, double contentHeight);
    /// The help's size in a window of the given size: a readable column that widens with the text size, a form
    /// a little taller than wide, and never closer to the window's edges than the screen margin.
    Q_INVOKABLE static QSizeF helpSize(const zavelo::ui::ZaveloTheme &theme,
                                       zavelo::ui::TextSizeNamespace::TextSize textSize,
                                       double windowWidth,
                                       double windowHeight);
};

} // namespace zavelo
