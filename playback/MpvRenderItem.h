#pragma once

#include "playback/MpvPlayer.h"

#include <QPointer>
#include <QQuickFramebufferObject>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace zavelo
{

/// Shows a player's video in Qt Quick, rendered by mpv's OpenGL render API. The window must use OpenGL
/// (`QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL)` before the first window is made). The player's
/// picture comes on once this item's render context exists.
///
/// mpv gives a player one render context at a time, so an item that hands its player to another item tells when
/// it has let go of it (`released`). A window that is not drawing (minimised or hidden) would never let go in a
/// frame of its own: the item then has its window drop its scene graph, which frees the context on the render
/// thread, and the window builds it again when it shows.
class MpvRenderItem : public QQuickFramebufferObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zavelo::MpvPlayer *player READ player WRITE setPlayer NOTIFY playerChanged)

public:
    explicit MpvRenderItem(QQuickItem *parent = nullptr);
    ~MpvRenderItem() override;

    MpvPlayer *player() const;
    void setPlayer(MpvPlayer *player);

    Renderer *createRenderer() const override;

    /// mpv's frame callback may come from any thread and may outlive the item; it reaches the item through this.
    struct RepaintRelay;

Q_SIGNALS:
    void playerChanged();
    /// The item holds no render context any more since its player was taken away: another item may render that
    /// player now.
    void released();
    /// mpv could not render into this item's window.
    void failed();

private:
    void letGo();
    /// Frees the render context of a window that draws no frame.
    void releaseWithoutFrame();
    void windowStopped();

    QPointer<MpvPlayer> m_player;
    std::shared_ptr<RepaintRelay> m_relay;
};

} // namespace zavelo
