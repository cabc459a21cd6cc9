#include "app/view/DesktopColorScheme.h"

#include "ui/environment/PortalSetting.h"

namespace zavelo
{

DesktopColorScheme::DesktopColorScheme(QObject *parent)
    : QObject(parent)
{
    // Until the portal answers, the desktop is light.
    auto *setting =
        new ui::PortalSetting(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), this);
    connect(setting, &ui::PortalSetting::changed, this, &DesktopColorScheme::apply);
}

ColorScheme DesktopColorScheme::scheme() const
{
    return m_scheme;
}

void DesktopColorScheme::apply(const QVariant &preference)
{
    // The portal sends an unsigned 32-bit number; anything else is no preference, not a number spelt out.
    const bool prefersDark = preference.typeId() == QMetaType::UInt && preference.toUInt() == 1;
    const ColorScheme scheme = prefersDark ? ColorScheme::dark : ColorScheme::light;
    if (m_scheme == scheme)
        return;
    m_scheme = scheme;
    Q_EMIT schemeChanged();
}

} // namespace zavelo
