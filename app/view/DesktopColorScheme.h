#pragma once

#include "screens/settings/AppIconAppearance.h"

#include <QObject>

namespace zavelo
{

/// Whether the desktop prefers dark or light: the settings portal's "color-scheme" (1 asks for dark; no
/// preference, light, or no answer at all read as light), followed as it changes. Main thread only.
class DesktopColorScheme : public QObject
{
    Q_OBJECT

public:
    explicit DesktopColorScheme(QObject *parent = nullptr);

    ColorScheme scheme() const;

Q_SIGNALS:
    void schemeChanged();

private:
    void apply(const QVariant &preference);

    ColorScheme m_scheme = ColorScheme::light;
};

} // namespace zavelo
