#include "updater/UpdateDialog.h"

#include "updater/UpdateOffer.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

namespace zavelo
{

namespace
{

Q_LOGGING_CATEGORY(dialogLog, "updates")

} // namespace

UpdateDialog::UpdateDialog(UpdateOffer *offer, QObject *parent)
    : QObject(parent)
    , m_offer(offer)
{
    connect(m_offer, &UpdateOffer::changed, this, &UpdateDialog::follow);
    // The plug-in's objects may outlive the application object; a window and its engine must not.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &UpdateDialog::release);
}

UpdateDialog::~UpdateDialog()
{
    release();
}

void UpdateDialog::release()
{
    delete m_window;
    m_engine.reset();
}

void UpdateDialog::follow()
{
    if (!m_offer->shown()) {
        if (m_window)
            m_window->hide();
        return;
    }
    if (!m_window) {
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(m_engine.get(), QUrl(QStringLiteral("qrc:/qt/qml/Zavelo/Updater/UpdateWindow.qml")));
        m_window = qobject_cast<QQuickWindow *>(
            component.createWithInitialProperties({{QStringLiteral("offer"), QVariant::fromValue(m_offer)}}));
        if (!m_window) {
            qCWarning(dialogLog).noquote() << "The update dialog did not load:" << component.errorString();
            return;
        }
    }
    // Over the window the user works in at this moment, which may not be the one of the last check.
    auto *active = QGuiApplication::focusWindow();
    if (active && active != m_window)
        m_window->setTransientParent(active);
    m_window->show();
    m_window->raise();
    m_window->requestActivate();
}

} // namespace zavelo
