#pragma once

#include "platform/stores/WindowFrameStore.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QTimer>
#include <QWindow>
#include <memory>

namespace zavelo
{

/// Keeps the window where the user left it, as desktop windows are kept: it comes up with the frame it had, on
/// the screens present now, and full screen when it was left full screen. The frame and the full-screen state
/// are saved as they change, a moment after the last change, so that a drag writes the preferences once; what
/// is still waiting is saved when the application quits.
class WindowFrameKeeper : public QObject
{
    Q_OBJECT

public:
    /// `defaultSize` is the window's size when no frame was saved, or the saved one cannot be read.
    WindowFrameKeeper(std::shared_ptr<PreferenceFile> defaults, QSize defaultSize, QObject *parent = nullptr);
    ~WindowFrameKeeper() override;

    /// Places the window, shows it and follows it from then on.
    void show(QWindow *window);

private:
    void frameChanged();
    void visibilityChanged(QWindow::Visibility visibility);
    void save();

    WindowFrameStore m_store;
    QSize m_defaultSize;
    QPointer<QWindow> m_window;
    /// The frame outside full screen: leaving full screen returns to it, so it is what a restart restores.
    QRect m_frame;
    bool m_fullScreen = false;
    QTimer m_saving;
};

} // namespace zavelo
