#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

class QQuickWindow;

namespace zavelo
{

class RootModel;

/// Hands back, once, the memory start-up freed: the replies read, the pictures decoded and the documents compiled on
/// the way to the first content leave free pages in the C library's heaps, which it keeps for later allocations
/// rather than returning them. After the splash, once the window has drawn no frame for a moment, they go back to
/// the system.
class StartupMemoryRelease : public QObject
{
    Q_OBJECT

public:
    StartupMemoryRelease(RootModel &root, QQuickWindow &window, QObject *parent = nullptr);

private:
    void follow();
    void release();

    QPointer<RootModel> m_root;
    QPointer<QQuickWindow> m_window;
    /// Restarted by every frame after the splash: it runs out once the content has settled.
    QTimer m_quiet;
    bool m_following = false;
};

} // namespace zavelo
