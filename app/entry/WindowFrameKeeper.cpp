#include "app/entry/WindowFrameKeeper.h"

#include "app/root/WindowPlacement.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

namespace zavelo
{

namespace
{

/// Long enough for a drag of the window's edge to end before its frame is written.
constexpr std::chrono::milliseconds saveDelay(500);

/// The desktop's screens, without their panels, the primary screen first.
QList<QRect> screenAreas()
{
    QList<QRect> areas;
    const auto *primary = QGuiApplication::primaryScreen();
    if (primary)
        areas.append(primary->availableGeometry());
    for (const auto *screen : QGuiApplication::screens()) {
        if (screen != primary)
            areas.append(screen->availableGeometry());
    }
    return areas;
}

/// Whether the window shows as a window, whose frame is its own and not its screen's.
bool framed(QWindow::Visibility visibility)
{
    return visibility == QWindow::Windowed || visibility == QWindow::Maximized;
}

} // namespace

WindowFrameKeeper::WindowFrameKeeper(std::shared_ptr<PreferenceFile> defaults, QSize defaultSize, QObject *parent)
    : QObject(parent)
    , m_store(std::move(defaults))
    , m_defaultSize(defaultSize)
{
    m_saving.setSingleShot(true);
    m_saving.setInterval(saveDelay);
    connect(&m_saving, &QTimer::timeout, this, &WindowFrameKeeper::save);
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &WindowFrameKeeper::save);
}

WindowFrameKeeper::~WindowFrameKeeper()
{
    if (m_saving.isActive())
        save();
}

void WindowFrameKeeper::show(QWindow *window)
{
    m_window = window;
    m_frame = WindowPlacement::placed(m_store.frame(), screenAreas(), m_defaultSize);
    m_fullScreen = m_store.fullScreen();
    window->setGeometry(m_frame);
    if (m_fullScreen)
        window->showFullScreen();
    else
        window->show();
    connect(window, &QWindow::xChanged, this, &WindowFrameKeeper::frameChanged);
    connect(window, &QWindow::yChanged, this, &WindowFrameKeeper::frameChanged);
    connect(window, &QWindow::widthChanged, this, &WindowFrameKeeper::frameChanged);
    connect(window, &QWindow::heightChanged, this, &WindowFrameKeeper::frameChanged);
    connect(window, &QWindow::visibilityChanged, this, &WindowFrameKeeper::visibilityChanged);
}

void WindowFrameKeeper::frameChanged()
{
    if (!m_window || !framed(m_window->visibility()))
        return;
    m_frame = m_window->geometry();
    m_saving.start();
}

void WindowFrameKeeper::visibilityChanged(QWindow::Visibility visibility)
{
    // Hidden and minimised windows keep the state they were left in: closing the window hides it first.
    // Leaving full screen returns the window to the frame it had; the frame changes that follow say so.
    if (visibility != QWindow::FullScreen && !framed(visibility))
        return;
    m_fullScreen = visibility == QWindow::FullScreen;
    m_saving.start();
}

void WindowFrameKeeper::save()
{
    m_saving.stop();
    if (!m_frame.isValid())
        return;
    if (m_store.frame() != m_frame)
        m_store.setFrame(m_frame);
    if (m_store.fullScreen() != m_fullScreen)
        m_store.setFullScreen(m_fullScreen);
}

} // namespace zavelo
