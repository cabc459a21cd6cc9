#pragma once

#include "ui/layout/ZaveloLayout.h"
#include "ui/theme/Roles.h"
#include "ui/theme/ZaveloTheme.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace zavelo
{

/// How the offline banner arranges itself in the width it is offered: the first arrangement that fits, measured
/// by sizes that do not depend on the choice.
class OfflineNoticeRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The message beside the buttons, when the message at its ideal width and the buttons side by side fit in
    /// `available`; else the message above the buttons.
    Q_INVOKABLE static bool messageBesideButtons(double available, double buttonRowWidth,
                                                 const zavelo::ui::ZaveloTheme &theme);
    /// The buttons side by side when they fit in `available`; else one above the other.
    Q_INVOKABLE static bool buttonsInRow(double available, double buttonRowWidth);
    /// The message reads larger in a wide window of the desktop family.
    Q_INVOKABLE static zavelo::ui::FontRole messageFont(const zavelo::ui::ZaveloLayout &layout,
                                                       const zavelo::ui::ZaveloTheme &theme);
};

} // namespace zavelo
