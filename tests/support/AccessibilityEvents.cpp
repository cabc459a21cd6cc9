#include "tests/support/AccessibilityEvents.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

namespace
{

AccessibilityEvents *recording = nullptr;

/// The session's accessibility bus as at-spi's launcher publishes it; here the session bus itself stands in.
class AccessibilityBus : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.a11y.Bus")

public Q_SLOTS:
    QString GetAddress()
    {
        return qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    }
};

/// Qt's AT-SPI bridge turns active when the accessibility bus appears and a screen reader is on. The tests'
/// private session has no at-spi, so the bus is published here and Qt is told to take accessibility as wanted.
bool startBridge()
{
    if (QAccessible::isActive())
        return true;
    // Qt Quick looks its Accessible attached type up once per process, at the bridge's first question about an
    // item; were its QML types not loaded yet, no item would ever answer with its role and name.
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nItem {}", QUrl());
    delete component.create();
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    QDBusConnection session = QDBusConnection::sessionBus();
    static AccessibilityBus bus;
    if (!session.interface()->isServiceRegistered(QStringLiteral("org.a11y.Bus"))) {
        session.registerObject(QStringLiteral("/org/a11y/bus"), &bus, QDBusConnection::ExportAllSlots);
        session.registerService(QStringLiteral("org.a11y.Bus"));
    }
    return QTest::qWaitFor(&QAccessible::isActive, 5000);
}

} // namespace

AccessibilityEvents::AccessibilityEvents()
{
    Q_ASSERT(!recording);
    recording = this;
    startBridge();
    QAccessible::installUpdateHandler(&AccessibilityEvents::record);
}

bool AccessibilityEvents::active()
{
    return QAccessible::isActive();
}

AccessibilityEvents::~AccessibilityEvents()
{
    QAccessible::installUpdateHandler(nullptr);
    recording = nullptr;
}

void AccessibilityEvents::record(QAccessibleEvent *event)
{
    if (!recording)
        return;
    Event recorded{event->type(), event->object(), QAccessible::NoRole, QString()};
    if (QAccessibleInterface *element = event->accessibleInterface()) {
        recorded.role = element->role();
        recorded.name = element->text(QAccessible::Name);
    }
    recording->m_events.append(recorded);
}

QStringList AccessibilityEvents::spoken() const
{
    QStringList names;
    for (const auto &event : m_events) {
        if (event.type == QAccessible::NameChanged && event.role == QAccessible::AlertMessage)
            names.append(event.name);
    }
    return names;
}

#include "AccessibilityEvents.moc"
