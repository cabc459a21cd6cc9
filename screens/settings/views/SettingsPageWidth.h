#pragma once

#include "ui/theme/ZaveloTheme.h"

#include <QObject>
#include <QQmlEngine>

namespace zavelo
{

/// How wide the settings pages' content stands: on television no wider than the account panel, centred on the
/// screen, so the rows keep a readable length; on the desktop family the whole width.
class SettingsPageWidth : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static double contentWidth(const zavelo::ui::ZaveloTheme &theme, double available);
};

} // namespace zavelo
