#include "app/entry/StartupMemoryRelease.h"

#include "app/root/RootModel.h"

#include <QQuickWindow>
#include <chrono>
#include <malloc.h>

namespace zavelo
{

namespace
{

/// How long the window stays without a new frame before the content counts as settled: past the pictures that
/// arrive one after another and the fades that bring them in.
constexpr auto settledAfter = std::chrono::seconds(1);

} // namespace

StartupMemoryRelease::StartupMemoryRelease(RootModel &root, QQuickWindow &window, QObject *parent)
    : QObject(parent)
    , m_root(&root)
    , m_window(&window)
{
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(settledAfter);
    connect(&m_quiet, &QTimer::timeout, this, &StartupMemoryRelease::release);
    connect(&root, &RootModel::showsSplashChanged, this, &StartupMemoryRelease::follow);
    follow();
}

void StartupMemoryRelease::follow()
{
    if (m_following || !m_root || m_root->showsSplash())
        return;
    m_following = true;
    disconnect(m_root, nullptr, this, nullptr);
    // The render thread swaps the frames; the timer lives on this thread.
    connect(
        m_window,
        &QQuickWindow::frameSwapped,
        this,
        [this] {
            m_quiet.start();
        },
        Qt::QueuedConnection);
    m_quiet.start();
}

void StartupMemoryRelease::release()
{
    if (m_window)
        disconnect(m_window, nullptr, this, nullptr);
    // Every thread's heap, not only the main one: the pictures are decoded and the documents compiled on others.
    malloc_trim(0);
}

} // namespace zavelo
