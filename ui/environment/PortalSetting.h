#pragma once

#include <QDBusVariant>
#include <QObject>
#include <QString>
#include <QVariant>

namespace zavelo::ui
{

/// One setting of the desktop's settings portal, read without waiting, so a missing portal never holds up the
/// window, and followed as it changes. `changed` carries each value the portal gives, unwrapped from its D-Bus
/// variants; nothing comes without a portal. Main thread only.
class PortalSetting : public QObject
{
    Q_OBJECT

public:
    PortalSetting(QString group, QString key, QObject *parent = nullptr);

Q_SIGNALS:
    void changed(const QVariant &value);

private Q_SLOTS:
    void onSettingChanged(const QString &group, const QString &key, const QDBusVariant &value);

private:
    QString m_group;
    QString m_key;
};

} // namespace zavelo::ui
