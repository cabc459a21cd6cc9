#include "tests/support/ViewHarness.h"

#include "tests/support/ItemsNamed.h"
#include "ui/environment/ZaveloEnvironment.h"
#include "ui/resources/ZaveloFonts.h"

#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QSGRendererInterface>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

namespace
{

QStringList &collected()
{
    static QStringList warnings;
    return warnings;
}

QtMessageHandler &previousHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const bool fromQml = context.category && QByteArrayView(context.category).startsWith("qml");
    if (type != QtDebugMsg && type != QtInfoMsg
        && (fromQml || message.contains(u"Binding loop") || message.contains(u".qml:")))
        collected().append(message);
    previousHandler()(type, context, message);
}

} // namespace

namespace
{

std::unique_ptr<QQuickWindow> makeWindow()
{
    // The design system draws nothing that needs OpenGL; Qt Quick's own rasteriser also keeps Mesa's driver, which
    // is unloaded at exit with allocations LeakSanitizer cannot attribute, out of the process.
    static const bool chosen = [] {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        return true;
    }();
    Q_UNUSED(chosen)
    return std::make_unique<QQuickWindow>();
}

} // namespace

ViewHarness::ViewHarness(QSize size)
    : m_engine(std::make_unique<QQmlEngine>())
    , m_window(makeWindow())
{
    collected().clear();
    if (!previousHandler())
        previousHandler() = qInstallMessageHandler(collect);
    zavelo::ui::installZaveloFonts();
    m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    m_window->resize(size);
    m_window->setColor(Qt::black);
    // The display's pointer stays wherever an earlier test on it left it; inside the new window it would hover a
    // control, and a screenshot of a view at rest would show that control hovered. Tests that hover move it.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        QCursor::setPos(screen->geometry().bottomRight());
    m_window->show();
    m_window->requestActivate();
    if (!QTest::qWaitForWindowActive(m_window.get()))
        collected().append(QStringLiteral("the test window did not become active"));
}

ViewHarness::~ViewHarness()
{
    const auto children = m_window->contentItem()->childItems();
    for (QQuickItem *child : children)
        delete child;
    // The scene graph frees the textures of deleted items on its next frame.
    waitForFrame();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QQmlEngine &ViewHarness::engine()
{
    return *m_engine;
}

QQuickWindow &ViewHarness::window()
{
    return *m_window;
}

QQuickItem *ViewHarness::load(const QByteArray &qml, const QVariantMap &properties)
{
    QQmlComponent component(m_engine.get());
    component.setData(qml, QUrl(QStringLiteral("qrc:/view-test/Inline.qml")));
    // Creating from a component that did not compile crashes inside Qt instead of reporting why.
    if (!component.isReady()) {
        for (const QQmlError &error : component.errors())
            collected().append(error.toString());
        return nullptr;
    }
    QObject *object = component.createWithInitialProperties(properties);
    for (const QQmlError &error : component.errors())
        collected().append(error.toString());
    return place(object);
}

QQuickItem *ViewHarness::addAnnouncer(zavelo::ui::Announcer *announcer)
{
    zavelo::ui::ZaveloEnvironment::of(m_window->contentItem())->setAnnouncer(announcer);
    QQmlComponent component(m_engine.get());
    component.setData("import Zavelo.Ui\nAnnouncements {}", QUrl(QStringLiteral("qrc:/view-test/Announcements.qml")));
    auto *alert = qobject_cast<QQuickItem *>(
        component.createWithInitialProperties({{QStringLiteral("announcer"), QVariant::fromValue(announcer)}}));
    for (const QQmlError &error : component.errors())
        collected().append(error.toString());
    if (!alert)
        return nullptr;
    // Beside the view rather than filling the window: it takes no room and must not take the focus.
    alert->setParent(m_window->contentItem());
    alert->setParentItem(m_window->contentItem());
    return alert;
}

QQuickItem *ViewHarness::load(const QUrl &url, const QVariantMap &properties)
{
    QQmlComponent component(m_engine.get(), url);
    // Creating from a component that did not compile crashes inside Qt instead of reporting why.
    if (!component.isReady()) {
        for (const QQmlError &error : component.errors())
            collected().append(error.toString());
        return nullptr;
    }
    QObject *object = component.createWithInitialProperties(properties);
    for (const QQmlError &error : component.errors())
        collected().append(error.toString());
    return place(object);
}

QQuickItem *ViewHarness::place(QObject *object)
{
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        delete object;
        return nullptr;
    }
    show(item);
    return item;
}

void ViewHarness::show(QQuickItem *item)
{
    item->setParentItem(m_window->contentItem());
    item->setSize(m_window->contentItem()->size());
    item->forceActiveFocus();
    waitForFrame();
}

QQuickItem *ViewHarness::find(const QString &objectName) const
{
    if (m_window->contentItem()->objectName() == objectName)
        return m_window->contentItem();
    QList<QQuickItem *> pending = m_window->contentItem()->childItems();
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        if (item->objectName() == objectName)
            return item;
        pending.append(item->childItems());
    }
    return nullptr;
}

QQuickItem *ViewHarness::findShown(const QString &objectName) const
{
    return shownItemNamed(m_window->contentItem(), objectName);
}

void ViewHarness::keyClick(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(m_window.get(), key, modifiers);
}

void ViewHarness::click(QQuickItem *item)
{
    const QPoint at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mouseClick(m_window.get(), Qt::LeftButton, Qt::NoModifier, at);
}

void ViewHarness::press(QQuickItem *item, QPointF at)
{
    QTest::mousePress(m_window.get(), Qt::LeftButton, Qt::NoModifier, item->mapToScene(at).toPoint());
}

void ViewHarness::release(QQuickItem *item, QPointF at)
{
    QTest::mouseRelease(m_window.get(), Qt::LeftButton, Qt::NoModifier, item->mapToScene(at).toPoint());
}

bool ViewHarness::waitForFrame()
{
    QSignalSpy swapped(m_window.get(), &QQuickWindow::frameSwapped);
    m_window->update();
    return swapped.wait(5000);
}

QString ViewHarness::screenshot(const QString &test, const QString &state)
{
    waitForFrame();
    const QImage image = m_window->grabWindow();
    if (image.isNull())
        return {};
    const QDir folder(QStringLiteral(ZAVELO_BUILD_DIR "/screenshots"));
    folder.mkpath(QStringLiteral("."));
    const QString path = folder.filePath(test + u'-' + state + QStringLiteral(".png"));
    return image.save(path) ? path : QString();
}

QStringList ViewHarness::warnings() const
{
    return collected();
}
