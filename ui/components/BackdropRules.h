#pragma once

#include "ui/theme/ZaveloTheme.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

// The backdrop hero's frame: its height and corners by layout family, whatever it shows.

namespace zavelo::ui
{

/// The backdrop hero's rules, for QML and C++.
class BackdropRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// 280 points on the desktop family, 480 on the television family.
    Q_INVOKABLE static double heroHeight(const zavelo::ui::ZaveloTheme &theme);
    /// The panel's rounded corners on the desktop family; square corners on the television family, where the
    /// hero runs to the screen's edges.
    Q_INVOKABLE static double heroRadius(const zavelo::ui::ZaveloTheme &theme);
};

} // namespace zavelo::ui
