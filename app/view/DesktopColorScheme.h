#pragma once

#include "screens/settings/AppIconAppearance.h"

#include <QDBusVariant>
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

private Q_SLOTS:
    void onSettingChanged(const QString &group, const QString &key, const QDBusVariant &value);

private:
    void followDesktop();
    void apply(const QVariant &value);

    ColorScheme m_scheme = ColorScheme::light;
};

} // namespace zavelo
