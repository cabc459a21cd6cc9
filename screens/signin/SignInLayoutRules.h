#pragma once

#include "screens/ZaveloPlatform.h"
#include "ui/layout/ZaveloLayout.h"
#include "ui/theme/ZaveloTheme.h"

#include <QObject>
#include <QQmlEngine>

namespace zavelo
{

/// Where the phone-family sign-in column sits in the region the screen measured.
namespace SignInLayoutRules
{

/// The space above the column. The welcome step centres a splash-mark-sized top in the region (not at an
/// accessibility text size, where the texts need the room); the other steps start a third down a wide region and
/// at the top of a narrow one.
double topInset(const ui::ZaveloTheme &theme, bool welcome, double regionWidth, double regionHeight, bool accessible);
/// The column's own padding above and below: none on the welcome step, on television or with a stacked fold.
double verticalPadding(const ui::ZaveloTheme &theme, bool welcome, const ui::ZaveloLayout &layout);
/// The brand mark above a step shows only on a wide phone-family window.
bool showsStepMark(const ui::ZaveloTheme &theme, const ui::ZaveloLayout &layout);
/// The scroll position that puts an item of the content in the middle of the view, as far as the content reaches.
double centredScroll(double itemY, double itemHeight, double viewHeight, double contentHeight);

} // namespace SignInLayoutRules

/// The rules above, and the sign-in sizes of the theme, for QML.
class SignInLayout : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE double columnWidth(const zavelo::ui::ZaveloTheme &theme) const;
    Q_INVOKABLE double markSize(const zavelo::ui::ZaveloTheme &theme) const;
    Q_INVOKABLE double topInset(const zavelo::ui::ZaveloTheme &theme,
                                bool welcome,
                                double regionWidth,
                                double regionHeight,
                                bool accessible) const;
    Q_INVOKABLE double
    verticalPadding(const zavelo::ui::ZaveloTheme &theme, bool welcome, const zavelo::ui::ZaveloLayout &layout) const;
    Q_INVOKABLE bool showsStepMark(const zavelo::ui::ZaveloTheme &theme, const zavelo::ui::ZaveloLayout &layout) const;
    Q_INVOKABLE double centredScroll(double itemY, double itemHeight, double viewHeight, double contentHeight) const;
};

} // namespace zavelo
